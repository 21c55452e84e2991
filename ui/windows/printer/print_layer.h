// ui/windows/printer/print_layer.h: the print layer under the printer
// driver: one print job on the printer named in the program's profile
// (section "windows", entry "device": device, driver and port), its
// pages, the mapping of the drawing area to the page in one of three
// orientations, the colour table, and polylines, polygons, pixel runs and
// text on the page.
//
// Drawing-area coordinates are printer device units with x to the right
// and y upward from the lower left corner of the drawing area, a margin of
// one millimetre inside the page on every side.
//
// State block: one print layer state (resetPrintLayerForTest()).
#pragma once

#include <span>

#include "ui/windows/device_drawing.h"

namespace wr {

// What an open job offers: the drawing area's width and height in device
// units, the paper width in millimetres less 2, the highest colour index.
struct WpExtents {
  int width = 0;
  int height = 0;
  int paperMm = 0;
  int highestColour = 1;
};

void WPINIT();
// Opens a job: colour request (negative two colours, 0 as the printer
// has, n: n + 1 colours), orientation request (1 landscape, 2 portrait,
// else the page as it is). 0, or -1 when no printer is named or the job
// cannot start.
int WPOPEN(int colourRequest, int orientationRequest, WpExtents& extents);
// Ends the page and the job; false when the document could not be
// completed. A job already ended gives true.
bool WPENDJ();
// Where the last job opened went (the printer, or the file it printed
// into) and why it could not start, take a page or be completed (empty
// while nothing failed).
WiPrintOutput wpOutput();
// Ends the page; what is drawn next is on a new page. False on failure.
bool WPPAGE();
// A pen of a width code (0 the thinnest).
void WPPLIN(std::span<const int> x, std::span<const int> y, const WiIndexedPen& pen);
void WPFILL(std::span<const int> x, std::span<const int> y, int colour, int fillState);
void WPPROW(int x, int y, std::span<const int> colours);
void WPPALE(int first, std::span<const int> rgb, int count);
void WPDFTX();
// Writes (or only measures) the characters (Latin-1 codes); the width in
// device units.
// The text record's point is the text's start.
int WPTEXT(std::span<const int> characters, const WiTextRecord& text, int escapement, bool draw);

// The orientation of the open job: 0, 1 (a quarter turn counter-clockwise)
// or -1 (clockwise).
int wpOrientation();

void resetPrintLayerForTest();

}  // namespace wr
