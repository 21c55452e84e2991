// graphics/drivers/hpgl2/hpgl2.h: the HP-GL/2 driver HP2DRV, which writes the
// kernel's picture code as an HP-GL/2 byte stream, by default wrapped in a
// PCL job so that a PCL printer prints it, one page per frame.
//
// The driver serves the kernel's device type 62 (external device number
// 93), offered to users as the device "HPGL-2" with plot files ending in
// ".HPG2". Its option words at the open: 1 the descriptor of the plot file
// (opened through OPNFIL), 2 paper source 2 when not 0, 3 bare HP-GL/2
// (no PCL job) when not 0, 4 the paper code (1, 2, 3, 10, else the smallest
// area), 5 the colour mode 0 to 3 (0 grey shading, 1 and 3 a 256-pen
// palette, 2 eight fixed pens), 6 and 7 the paper width and height in
// millimetres, 8 a quarter turn when positive. The driver never closes the
// file.
//
// Control functions: 0 open, 1 describe, 3 status (the kept write error of
// the plot file, kPlotWriteError, else 0), 7 flush, 9 end of picture (with
// p1 2324 and a byte count in p2 it also passes the low bytes of DRVBUF
// words 1 on to the file unchanged). The file is complete after a flush, a
// picture end or a frame; a frame with argument 255 ends the PCL job.
//
// Units: plotter units of 0.025 mm; the kernel's normalised unit is the
// shorter side of the plot area. State block: one per process (one HP-GL/2
// device at a time).
#pragma once

#include "graphics/kernel/driver.h"

namespace wr {

inline constexpr int kHpgl2DeviceType = 62;
inline constexpr int kHpgl2Device = 93;

extern const GraphicsDriver kHpgl2Driver;

// Installs HP2DRV in the kernel's table of drivers.
void registerHpgl2Driver();

}  // namespace wr
