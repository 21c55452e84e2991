// graphics/drivers/postscript/postscript.h: the PostScript driver PSDRV,
// which writes the kernel's picture code as one Encapsulated PostScript
// file: header comments and a prolog of procedures, one page per frame, a
// trailer with the bounding box of everything drawn.
//
// The driver serves the kernel's device type 58 (external device number
// 90), offered to users as the device "POSTSCRIPT" with plot files ending
// in ".PS". Its option words at the open: 1 the descriptor of the plot file
// (opened through OPNFIL), 2 no showpage when 1, 3 colour when 1, 4 the
// paper code (0 A4 landscape, 1 A4 portrait, 2 A3 landscape, 3 A3
// portrait), 5 the image resolution in dots per inch (0: 150), 6 and 7 the
// paper width and height in millimetres, 8 and 9 the margins in
// millimetres. The driver never closes the file.
//
// Control functions: 0 open, 1 describe, 3 status (the kept write error of
// the plot file, kPlotWriteError, else 0), 7 flush, 9 line escape (p1
// 2335 line cap, 2336 line join, from DRVBUF word 1, p4 > 0 also the miter
// limit from the real view's first real). The file is complete after a
// flush, a picture end or a page; the page with argument 255 writes the
// trailer, after which the driver writes nothing until it is opened again.
//
// State block: one per process (one PostScript device at a time).
#pragma once

#include "graphics/kernel/driver.h"

namespace wr {

inline constexpr int kPostscriptDeviceType = 58;
inline constexpr int kPostscriptDevice = 90;

extern const GraphicsDriver kPostscriptDriver;

// Installs PSDRV in the kernel's table of drivers.
void registerPostscriptDriver();

}  // namespace wr
