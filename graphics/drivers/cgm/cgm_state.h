// graphics/drivers/cgm/cgm_state.h: the CGM driver's state block and the
// element writers its sources share; not for use outside the driver (the
// driver's tests use it to reach the writers directly).
//
// One driver body writes three encodings of a Computer Graphics Metafile:
// the character encoding, the binary encoding and the clear-text encoding.
// Every element goes through the same operations: beginElement (header),
// its parameters (putInts, putReal, putPoint, putColour, putString,
// putKeyword) and endElement, each of which writes in the encoding chosen
// at the open.
//
// Output: the character and binary encodings gather bytes in `buf` and
// hand them to the plot file (`out`) at the element boundaries that the
// format fixes; the binary element lengths are patched in place in `buf`,
// which therefore always holds an element whose length is not yet known.
// The clear-text encoding writes one record per parameter on its unit.
//
// Units: virtual device coordinates (VDC) are reals; the plot is `plw` by
// `plh` (centimetres for a metric plot), the kernel's normalised square is
// `uns` on its side.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/drivers/plotfile/plot_output.h"
#include "graphics/kernel/driver.h"

namespace wr::cgm {

enum Variant { kCharacter = 2, kBinary = 3, kClearText = 4 };

// Write the buffered bytes out once more than this many are held.
inline constexpr std::size_t kFlushAt = 288;
// Points a polyline element holds at most.
inline constexpr int kPolylinePoints = 128;
// Parameter bytes of one partition of a binary element too long for one
// (a multiple of 8, so that no point straddles two partitions).
inline constexpr std::size_t kPartitionBytes = 32760;
// The device's answer to the status function when the plot file could not
// be written (the one of every plot-file driver).
inline constexpr int kWriteError = kPlotWriteError;

struct Point {
  double x = 0;
  double y = 0;
};

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

// The value of each attribute element as last written in the picture.
struct AttributeCache {
  int lineType = 1;
  double lineWidth = 1.0;
  int lineColour = 1;
  int markerType = 3;
  double markerSize = -1.0;
  int markerColour = 1;
  int font = 1;
  int charSet = 2;
  int textColour = 1;
  int interiorStyle = 1;  // the CGM code + 1 (1 HOLLOW)
  int fillColour = 1;
  int hatch = 1;
  int pattern = 1;
  // text geometry
  double charHeight = -1.0;
  double charSpacing = 0.0;
  double charExpansion = 1.0;
  std::array<double, 4> orientation{0.0, 1.0, 1.0, 0.0};  // up x, up y, base x, base y
};

struct State {
  // ---- output ----
  bool open = false;
  Variant variant = kCharacter;
  int channel = 0;                 // descriptor (2, 3) or record unit (4); 0 none
  PlotOutput out;                  // the plot file of the byte encodings
  int recordError = 0;             // first failed record write of the clear text
  std::vector<unsigned char> buf;  // bytes not yet handed to the file
  std::size_t written = 0;         // bytes handed to the file before them
  // binary framing
  std::size_t mark = 0;            // header of the current element in buf
  std::size_t paramStart = 0;      // its first parameter byte
  bool lengthDone = true;          // its length is in its header
  std::size_t savedMark = 0;       // METAFILE DEFAULTS REPLACEMENT's header
  std::size_t savedParamStart = 0;
  bool defaults = false;           // inside METAFILE DEFAULTS REPLACEMENT

  // ---- plot geometry ----
  bool metric = false;
  double plw = 1.42;
  double plh = 1.0;
  double uns = 1.0;
  bool vdcExtent = true;
  int rsx = 512;
  int rsy = 512;
  double stepX = 1.0 / 512;  // one raster step in VDC
  double stepY = 1.0 / 512;
  int charSetIndex = 2;      // from the open

  // ---- transformation ----
  std::array<double, 4> viewport{1, 0.5, 1, 0.5};  // width, centre x, height, centre y
  std::array<double, 4> window{1, 0.5, 1, 0.5};
  double sx = 1, sy = 1, ox = 0, oy = 0;
  bool mappingValid = false;
  Point current;
  Point textEnd;     // coordinate type 5
  Point textAnchor;  // coordinate type 9

  // ---- primitives ----
  std::vector<Point> points;    // the buffered polyline
  bool newPolyline = false;
  bool polygon = false;         // a fill area is open
  std::vector<Point> vertices;  // its vertices, all of them
  double bodyWidth = 0.7;       // the text factors E and F
  double bodyHeight = 0.5;

  // ---- requested attributes (they live for the whole run) ----
  int colour = 0;
  int lineCode = 0;     // the kernel's line-type code
  int cgmLineType = 0;
  double lineWidth = 0.0;
  double markerSize = 0.0;
  int charSet = 0;
  int font = 0;
  int fillExtension = 0;
  int fillMode = 0;
  int patternNx = -1;  // the remembered pattern size
  int patternNy = -1;
  std::array<std::array<int, 2>, 8> userPatternSize{};
  std::array<int, 24> patternKey{};  // colour pair last written per built-in pattern
  bool patternOpen = false;

  // ---- pictures ----
  bool pictureOpen = false;
  bool ended = false;  // END METAFILE written
  int pictureNumber = 0;
  Rgb background;
  std::array<Rgb, 8> defaultTable{};

  AttributeCache cache;
};

State& state();

// ---- writers (every element of the frame goes through them) ----
void beginElement(int cls, int element);
void endElement();
void putInts(std::span<const int> values);
void putInt(int value);
void putReal(double value);
void putPoint(Point p);
// A point list: in the character encoding the first point absolute and each
// further one as its difference from the one before. In the byte encodings
// the buffer is written out before a point when it is full.
void putPointList(std::span<const Point> points);
void putColour(Rgb c);
void putString(std::string_view text);
// An enumerated parameter: its code, or the keyword in the clear text.
void putKeyword(std::string_view keyword, int code);
// Binary encoding: the element's parameter length, set before its first
// parameter byte so that the element may leave the buffer in pieces.
void setLength(std::size_t length);
// Hands every byte that may leave to the file.
void writeOut();
// The same, only when more than kFlushAt bytes are held.
void writeOutIfFull();
// Everything written so far onto the file: the buffer written out, the
// clear-text unit flushed.
void completeFile();
// The encodings' number formats, for one value.
void appendBasicInteger(std::vector<unsigned char>& to, long value, int groups);
void appendCharReal(std::vector<unsigned char>& to, double value);
void appendFixedReal(std::vector<unsigned char>& to, double value);

// ---- the metafile header, pictures, primitives and attributes ----
void writeMetafileHeader(int scheme);
void writeColourTable(int start, std::span<const Rgb> colours);
void beginPicture(int argument);  // 255 ends the metafile
void resetPictureCaches();

void flushPolyline();               // the buffered points, when two or more
void writePolyline();               // the buffered points whatever their number
void drawTo(Point p);
void startFillArea(int style);
void endFillArea();
void marker(int kernelMarker);
void text(std::span<const int> words, int count);
void arc(int sense);
void cellRow(int column, int row, std::span<const int> colours);

// Writes the attribute element named when it is due; true when written.
bool setAttribute(std::string_view name, int value);
void selectColour(int index);
void setLineType(int code);
void setLineWidthCode(int w);
void setLineWidthTenths(int w);
void setMarkerSize(double r);
void setFillParameters(int word);
void colourTableCommand(std::span<const int> words);
void patternTableCommand(std::span<const int> words);

}  // namespace wr::cgm
