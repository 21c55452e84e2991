// graphics/drivers/svg/svg.h: the SVG driver (external device number 95):
// the kernel's picture code as SVG 1.1 documents, one per picture.
//
// The driver opens the file named by the first device option text with
// ".svg" appended (the second text is the title), or writes to the
// descriptor of option word 1 when one is given, or to standard output.
// Each picture is one standalone document: the header with the paper's
// size in millimetres and a viewBox of 8191 units along the shorter side,
// the title, an optional background rectangle, the picture's group, and
// "</svg>". Further pictures of a file the driver opened go to files of
// their own, the character before ".svg" stepped: plot1.svg, plot2.svg ...
// 9, A ... Z, a ... z, 0. Drawing: paths in batches of 100 points, arcs,
// markers, solid, pattern and gradient fills, texts in fixed font families
// with their national characters and the XML special characters (also in
// the title) written as character references.
//
// Statuses: a file that cannot be opened is answered at the status after
// the open with 133 (the device is refused); a failed write, or a further
// document whose file cannot be opened, with kSvgWriteError at the next
// status (the release asks it after the final clear, which ends the last
// document).
//
// State: one SVG device at a time (resetSvgDriverForTest()).
#pragma once

namespace wr {

inline constexpr int kSvgWriteError = 352;

void registerSvgDriver();
void resetSvgDriverForTest();

}  // namespace wr
