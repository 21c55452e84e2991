// ui/windows/printer/printer.h: the printer driver, the graphics kernel's
// driver of the device "WINDOWS-PRINTER" (device type 7, external number
// 6): the picture code drawn on the printer of the program's profile (a
// CUPS printer the user chose, or a PDF file), a page a frame, one job
// from the device's open to its release (the drawing library releases it
// at the end of each drawing).
//
// Statuses (the reply after the open and after the release): 234 when no
// printer is named or the job cannot start (the device is refused); 352
// (error 35 with severity 2) when a page or the job could not be
// completed, so that an unfinished print is never taken for a finished one.
//
// State block: the driver's state and the print layer's
// (resetPrinterForTest()).
#pragma once

#include "ui/windows/port.h"

namespace wr {

inline constexpr int kPrinterDeviceType = 7;
inline constexpr int kPrinterDevice = 6;
inline constexpr int kPrintFailed = 352;

void registerPrinterDriver();

// Where the last job went (the printer, or the file it printed into) and
// the reason it could not start or be completed; empty while none failed.
WiPrintOutput printerOutput();

void resetPrinterForTest();

}  // namespace wr
