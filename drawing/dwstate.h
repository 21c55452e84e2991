// drawing/dwstate.h: the drawing library's state block, for the library's
// own sources (the public routines are in drawing/drawing.h).
//
// One block per process, reached through dwState(); DWINIT sets it up,
// resetDrawingForTest() puts it back to program start. Arrays of the system
// that count from 1 (display numbers, curve ids, curve slots) keep their
// numbers as indices here: element 0 is unused.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/kernel/transform.h"

namespace wr::dw {

// ---- display kinds ----
inline constexpr int kGraph = 1, k2D = 2, k3D = 3;
inline constexpr std::array<int, 4> kKindLimit{0, 6, 4, 4};
inline constexpr int kMaxDisplays = 6;  // the largest limit of a kind

// ---- limits ----
inline constexpr int kMaxVectors = 100;
inline constexpr int kPoolSize = 20000;       // reals of the numeric pool
inline constexpr int kCharPoolSize = 60000;   // characters of the label pool
inline constexpr int kMaxCurves = 100;
inline constexpr int kMaxSlots = 50;          // curves of one graph
inline constexpr int kLegendLength = 60;
inline constexpr int kTitleLength = 60;
inline constexpr int kGraphTextLength = 26;
inline constexpr int kMaxGraphTexts = 20;
inline constexpr int kTitleLines = 8;
inline constexpr int kMaxDevices = 10;
inline constexpr int kColourTableSize = 256;
inline constexpr int kNameLength = 40;        // display names
inline constexpr int kFileTextLength = 72;    // plot-file prefix, name and joined name

using Window = std::array<float, 6>;  // Xlo, Xhi, Ylo, Yhi, Zlo, Zhi
using Viewport = std::array<float, 4>;  // Xlo, Xhi, Ylo, Yhi
using Point = std::array<float, 3>;

// ---- graph options ----
// Curve types as stored.
inline constexpr int kPoints = 1, kHistogram = 2, kBar2D = 3, kBar3D = 4, kPie2D = 5, kSurface = 11,
                     kContour = 12;
// Fill types.
inline constexpr int kFillDefault = -1, kFillHollow = 0, kFillHatched = 1, kFillSolid = 2;
inline constexpr int kDefault = -1;  // a DEFAULT line, marker, fill or colour

struct CurveSlot {
  int curve = 0;          // curve id
  bool drawable = true;   // cleared when a drawing refuses the curve
  int colour = kDefault;  // kernel colour index, or DEFAULT
  int lineType = kDefault;
  int marker = kDefault;
  int fill = kDefault;
  int type = kPoints;
  float levelMin = 0.0f, levelMax = 0.2f, levelStep = 1.0f;  // contour levels
};

struct AxisOptions {
  std::string title;  // 60 characters
  bool locked = false;
  bool fixed = false;
  float min = 0.0f, max = 0.0f, step = 0.0f;
  bool log = false;
  int labelStyle = 0;
};

struct PieOptions {
  bool labels = true;
  bool values = false;
  bool percent = true;
  std::string prefix = std::string(kGraphTextLength, ' ');
  std::string explode = std::string(kLegendLength, ' ');  // label of the exploded segment
  int inside = 1;
  int rotate = 0;
};

struct GraphOptions {
  std::array<CurveSlot, kMaxSlots + 1> slots{};  // 1..count in use
  int count = 0;
  std::array<AxisOptions, 3> axes;  // X, Y, Z
  std::string legendTitle = std::string(kTitleLength, ' ');
  std::array<std::string, kMaxGraphTexts> texts;
  int textCount = 0;
  int adjust = 1;  // 1 Adjust, 0 Fixed
  int grid = 3;
  bool markers = true;
  float markerSize = 2.0f;  // millimetres
  int legendPosition = 0;   // 0 automatic
  float legendX = 0.0f, legendY = 0.0f;  // legend origin, written by the graph drawing
  PieOptions pie;
};

// ---- displays ----
struct Display {
  bool exists = false;
  std::string name = std::string(kNameLength, ' ');
  Viewport viewport{0, 1, 0, 1};
  Window initial{}, frame{}, current{};
  Mat4 view{};
  Point centre{};
  float charFactor = 1.0f;
  int font = 0;      // text font 1 to 5, 0 until set
  int lineType = 1;  // the display's own line type
  std::array<float, 2> element{1.0f, 1.0f};
  GraphOptions graph;  // GRAPH displays
};

// Colours of one display number (shared by the displays of the three kinds
// that have that number): stored colours by object kind 1 to 8 (index 4 is
// the first of the ten polygon edges in `edges`), and the object kind each
// of the five primitives takes its colour from (0 its own kind).
struct ColourRecord {
  std::array<int, 9> object{};
  std::array<int, 11> edges{};     // 1..10
  std::array<int, 6> source{};     // primitives 1..5: 0 DEFAULT, else 5, 6, 7
};

// Object kinds and primitives.
inline constexpr int kObjPoint = 1, kObjLine = 2, kObjSurface = 3, kObjEdge = 4, kObjCentroid = 5,
                     kObjNode = 6, kObjElementEdge = 7, kObjText = 8, kObjCurve = 9;
inline constexpr int kPrimPoint = 1, kPrimLine = 2, kPrimSurface = 3, kPrimEdge = 4, kPrimText = 5;

struct NamedColour {
  std::string name;  // 20 characters, upper case
  float hue = 0, lightness = 0, saturation = 0;  // degrees, percent, percent
};

struct ColourTable {
  std::vector<NamedColour> entries;  // kernel index = position
  int logo1 = -1, logo2 = -1;
};

// ---- devices and plot file ----
struct DeviceEntry {
  int number = 0;
  bool initialised = false;
};

struct PlotFile {
  std::string name = std::string(kFileTextLength, ' ');  // blank: none open
  // The name joined from the settings: the name itself, or for a device
  // that keeps one picture per file the first name of its series.
  std::string joined = std::string(kFileTextLength, ' ');
  int device = 0;
  bool drawn = false;   // a picture was begun in it
  bool unchecked = false;  // a picture was begun since DWWPLF last asked
  bool opened = false;  // a file was opened (not the printer)
  bool connected = false;  // the printer's device was opened
  bool record = false;  // a record file on the library's unit
  int descriptor = 0;   // byte file
  // Of the drawing in hand: the file was opened for it (it holds nothing
  // else), or its device took a mark of the output before it.
  bool fresh = false;
  bool marked = false;
};

// ---- the bounding-box control ----
struct BoxControl {
  bool enabled = true;
  int overallCount = -1, visibleCount = -1;
  Window overall{}, visible{};  // as lo/hi pairs per axis
};

// ---- vector store and curve table ----
struct VectorEntry {
  int id = 0;
  int length = 0;
  int elementLength = 0;  // characters per element; 0 numeric
  int cls = 1;            // 1 numeric, 2 label
  int start = 1;          // 1-based position in its pool
};

struct Curve {
  int x = -1, y = -1, z = -1, label = -1, width = -1;
  std::string legend = std::string(kLegendLength, ' ');
};

struct VectorStore {
  std::vector<float> values = std::vector<float>(kPoolSize);
  int valuesUsed = 0;
  std::string chars = std::string(kCharPoolSize, ' ');
  int charsUsed = 0;
  std::vector<VectorEntry> entries;  // in the order stored
  int nextId = 1;
};

struct CurveTable {
  std::array<Curve, kMaxCurves + 1> curves{};
  int nextId = 1;
  int current = 0;
};

// ---- the state block ----
struct DwState {
  bool initialised = false;
  bool kernelReset = false;  // VIMB done once in the process
  int drawing = -1;          // -1 none, 0 a drawing, 1..3 the kind being drawn
  int selKind = 0, selNumber = 0;
  std::array<int, 4> next{0, 1, 1, 1};
  // Every member of Display has its initial value, so no {} here: clang 14
  // crashes value-initialising this nested array.
  std::array<std::array<Display, kMaxDisplays + 1>, 4> displays;
  int reserved = 1;
  float scaleX = 1.0f, scaleY = 0.97f;
  // Eye directions of the 2D and 3D displays 1..4, with their flags.
  std::array<std::array<Point, 5>, 4> eye{};
  std::array<std::array<bool, 5>, 4> eyePending{};

  // devices
  int device = 21;
  // "DISP DEVICE" the session cannot offer, and the device used instead.
  int displayStored = 0, displayUsed = 0;
  // The session was told that nothing is drawn on the null device.
  bool nullDeviceSaid = false;
  std::vector<DeviceEntry> devices;
  bool hardcopy = false;
  int unit = 0;
  std::string filePrefix = std::string(kFileTextLength, ' ');
  std::string fileName = std::string(kFileTextLength, ' ');
  PlotFile plot;
  // A file of a one-picture series removed with its refused drawing: the
  // next drawing of the series (same device and joined name) takes its
  // name, so that no file of the series is written twice.
  struct SeriesGap {
    std::string name, joined;
    int device = 0;
  } seriesGap;
  // The code with which the kernel refused a display of the drawing in
  // hand (0 none), and whether that refusal has been reported.
  int refused = 0;
  bool refusalSaid = false;
  // A plot file closed incomplete, its device's status and the reason the
  // device gave (the printer), not yet given by DWWPLF.
  std::string unwrittenClosed;
  int unwrittenStatus = 0;
  std::string unwrittenReason;
  int fileUnitOrDescriptor = 0;  // for the option list
  std::array<int, 4> wsWindow{50, 120, 30, 100};
  int pageIndex = 4;
  std::array<std::array<int, 2>, 6> pageArea{};  // A0..A5, long side first, mm
  Viewport deviceViewport{0, 1, 0, 1};
  Viewport kernelViewport{0, 1, 0, 1};
  Window kernelWindow{0, 1, 0, 1, 0, 1};

  // colours
  int colourScreen = 1, colourHardcopy = 0;
  bool colourInUse = true;
  ColourTable colours;
  int foreground = 1;
  int honoured = 0;
  std::array<ColourRecord, kMaxDisplays + 1> colourRecords{};

  // text
  int software = 1;
  int sizeMode = 2;
  float sizeFactor = 1.0f;
  float sizeMm = 2.0f;
  int escape = 64;
  bool rotation = false;
  float angle = 0.0f;
  bool stacked = false;
  float charWidth = 0.0f, charHeight = 0.0f;
  int font = 0;  // "DRAW FONT"

  // fill styles of histograms, bars and pies
  int fillHistogram = -1, fillBar = -1, fillPie = -1;

  // frame texts
  std::string program = std::string(50, ' ');
  std::string version = std::string(50, ' ');
  std::string items = std::string(60, ' ');
  std::string company = std::string(60, ' ');

  std::array<std::string, kTitleLines + 1> titles{};  // 1..8

  BoxControl box;
  VectorStore vectors;
  CurveTable curves;
};

DwState& dwState();

// ---- shared helpers of the library's sources ----
// The selected display (nullptr when none is selected).
Display* selectedDisplay();
// The graph options of the selected GRAPH display (nullptr otherwise).
GraphOptions* selectedGraph();
// The display being drawn (nullptr when none).
Display* drawnDisplay();
// The slot (1..count) of the first slot of the selected graph holding the
// curve, 0 when none.
int slotOf(const GraphOptions& g, int curve);
// The stored entry of a vector, nullptr when no vector has that id.
const VectorEntry* vectorEntry(int id);
// Colours of a display number back to DEFAULT (with the element kinds for
// 2D and 3D displays), the colour sources to DEFAULT.
void resetDisplayColours(int number, bool elements);
// The kernel colour index the primitive (kPrim...) of the selected display
// takes.
int primitiveColour(int primitive);
// The plot frame of the drawing, in the reserved display being drawn.
void drawPlotFrame();
// The end of a drawing on the current device: the printer's job ends with
// it (its plot closed, its device released), so that what it printed is
// complete now and a job that failed is said with the command that drew
// it. Other devices go on in their open plot file.
void endDrawingOnDevice();
// What a drawing the kernel refused left in its plot file, taken away: a
// file opened for it is removed, a file with earlier pages is taken back
// to them. False when the drawing went to no plot file or neither could
// be done (it then ends as any other).
bool dropRefusedDrawing();
// The external device number, variant and hardcopy flag of a device number.
inline int externalOf(int device) { return device % 100; }
bool isHardcopy(int device);

// ---- shared by the drawing of graphs and curves ----
// The curve of an id (nullptr when no curve has it).
const Curve* curveOf(int id);
// The values of a numeric vector (empty, status non-zero, when it cannot
// be read).
std::vector<float> readValues(int id, int& status);
// Centre and width of bar i (0-based) of a histogram over x: from the width
// vector when there is one (its last width for bars beyond it), else from
// the neighbours; a single bar without widths is kDefaultBarWidth wide.
struct BarGeometry {
  float centre = 0, width = 0;
};
inline constexpr float kDefaultBarWidth = 1.0f;
BarGeometry barGeometry(std::span<const float> x, std::span<const float> width, std::size_t i);
// Reports that the curve (what: "Curve", "Graph", "Pie") of the slot will
// not be drawn, with its legend, and clears the slot's drawable mark.
void refuseCurve(std::string_view what, int slot, std::string_view legend);

}  // namespace wr::dw
