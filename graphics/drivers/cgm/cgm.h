// graphics/drivers/cgm/cgm.h: the driver that writes the kernel's picture
// code as one Computer Graphics Metafile in the character, binary or
// clear-text encoding (device type 56, external device number 35; the
// device numbers 235, 335 and 435 select the three encodings).
//
// The open reads the device option words: 1 the output channel (the plot
// file's descriptor for the character and binary encodings, the record
// unit of the clear text), 2 metric sizes when 1 or more, 3 the encoding
// (2 character, 3 binary, 4 clear text), 4 and 5 the raster counts, 6 and
// 7 the plot width and height (centimetres when metric, else hundredths of
// a unit), 8 the colour scheme of the default colour table. The open
// writes the metafile header and begins the first picture; the clear with
// 255 (the device's release) ends the metafile. The driver never closes
// its channel. A write that failed is kept and answered by the status
// function as kPlotWriteError.
//
// State: one state block, one CGM device at a time (resetCgmDriverForTest).
#pragma once

#include "graphics/kernel/driver.h"

namespace wr {

inline constexpr int kCgmDeviceType = 56;
inline constexpr int kCgmDevice = 35;  // the external device number

// The driver's entry in the kernel's table.
extern const GraphicsDriver kCgmDriver;

// The driver entry: opcode 2 interprets the command in the buffer, opcode 4
// performs the control function of the block; other opcodes do nothing.
void CGMDRV(int opcode, DrvBuf& buffer, DevCtl& control);

// Installs the driver for its device type.
void registerCgmDriver();

// For tests: the state block as at program start.
void resetCgmDriverForTest();

}  // namespace wr
