// graphics/drivers/neutral/neutral.h: the neutral plot file and its driver
// (external device number 13, "OMBRA-NEUTRAL").
//
// The file is a pen-plotter stream of items (x, y, code) in plot units,
// packed three words to an item into unformatted sequential records of
// exactly 200 single-precision reals; an item may cross a record
// boundary. Codes: 2 draw to the point, 3 move to it, 6 start of the file
// (0, unit), 12 select pen x, 16 new frame, 999 end of the plot (the rest
// of its record 0.0, then two end records of -1.0 .. -200.0, the second
// written over by a further plot on the same unit), 0 padding.
//
// The driver maps window coordinates to plot units (80 by 80 for the full
// viewport), clips to the plot strip, draws solid, dotted, dashed and
// dash-dotted lines, and draws markers and text itself as strokes (text
// from the kernel's stroke font). The writer stays on its unit for the
// run, so a device opened again on the same unit adds a plot to the file.
// A unit not connected when the first record is written is connected to
// "fort.<unit>". The first failed write is kept and answered at the
// status function as kNeutralWriteError, so that an incomplete file is
// never taken for a complete one; the end of the plot is written by the
// final clear of the release, before the status is asked.
//
// State: one writer and one driver state per process
// (resetNeutralDriverForTest()). Units: the plot unit (13 unless the
// options say otherwise); the message line goes to unit 6.
#pragma once

namespace wr {

// The status answer after a failed write: error 35, severity 2.
inline constexpr int kNeutralWriteError = 352;

// The record writer.
void NEUOPN(float first, int unit);
void NEUITM(float x, float y, int code);
void NEUFRM();
void NEUPEN(int pen);
// The first I/O status of the writer other than 0 (0 none).
int neutralWriteError();

void registerNeutralDriver();
void resetNeutralDriverForTest();

}  // namespace wr
