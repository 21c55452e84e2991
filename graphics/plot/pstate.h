// graphics/plot/pstate.h: PSTATE, the plotting layer's state block, shared
// by the 2-D and the 3-D plotting routines: the routine stack of the
// routines in progress, the four coordinate systems (PLO data values, PAG
// page coordinates = the kernel's user coordinates, WIN, NDC) with the
// plot-to-page transformation, the axes and the current axis CURAX, the
// character attributes the label routines read, the pie definition and
// options, the hatch repeats, the data channels and the blanked-area
// store.
//
// Axes are numbered 1 (x), 2 (y) and 3 (the 3-D layer's third axis); the
// arrays below are indexed by axis - 1. Sides are 1 (below an x axis, left
// of a y axis) and 2 (the opposite side).
//
// Started flags: they live in the kernel's control group (g1ControlWords(),
// cleared by VIMB), so that a reset of the kernel starts the layer afresh:
// word 1 is 2 once PLINIT has set the frame up, word 2 is 1 once a 2-D
// routine (or the 3-D layer) has run PLINIT, word 3 is the 3-D layer's own.
#pragma once

#include <array>
#include <string>

#include "graphics/kernel/transform.h"

namespace wr {

// Routine numbers of the public 2-D plotting routines.
namespace prno {
inline constexpr int DEFPAG = 600, DEFAX = 601, SELAX = 603, AXANOT = 605, AXIS = 610, AXLAB = 611,
                     AXGLAB = 613, AXTIT = 614, AXGRD = 617, AXGGRD = 618, PLOTAB = 621,
                     PLOMAR = 624, PLOBAR = 626, HACBAR = 627, TABLEG = 631, BARLEG = 632,
                     FILLEG = 635, MIMATB = 640, NICLAB = 642, NIGLAB = 643, NICFMT = 644,
                     NIGFMT = 645, UNDEF = 646, PLOPAG = 650, PAGPLO = 651, DEFPIE = 660,
                     PIEDEF = 665, PIESET = 666, HACSEG = 667, FILSEG = 668, DEFAXA = 670,
                     DEFAXX = 671, AXALAB = 672, AXXLAB = 673, PLOREC = 676, FILBAR = 682,
                     HACREP = 689, PLARRW = 694, MMLENG = 699;
}

// Words of g1ControlWords() that the plotting layers own.
namespace plword {
inline constexpr int kFrame = 1;    // 2 once the frame is set up
inline constexpr int kEntered = 2;  // 1 once PLINIT has run for the layers
inline constexpr int k3D = 3;       // the 3-D layer's started flag
}  // namespace plword

inline constexpr float kUndefined = 1.0e30f;
inline constexpr int kMaxDepth = 5;

// The current-axis record: filled by SELAX (2-D axes) or by the 3-D
// layer's axis routine, read by the label, grid and title routines.
struct CurAx {
  int axis = 0;         // 1 x, 2 y, 3 a 3-D axis; 0 no axis selected
  int side = 0;         // 1 ordinary, 2 opposite, 0 through the current point
  float outward = 0;    // +1 or -1: where ticks, labels and titles grow
  float offset = 0;     // outward distance from the axis line, PAG units
  float dataStart = 0, dataEnd = 0, step = 0;
  float firstTick = 0;
  int tickCount = 0;
  float length = 0;     // page end minus page start
  float firstTickOffset = 0, pageStep = 0;
  int is2d = 0;         // 1 when SELAX filled the record
  Mat4 frame{};         // local (u along, v across) to page coordinates
};

// The ten character values of DATCHR, in its order.
struct CharAttr {
  float w = 0, h = 0, c3 = 0, c4 = 0, sn = 0, cn = 1, shear = 0, angle = 0, jx = 0, jy = 0;
};

// PIEDAT, the pie definition.
struct PieDat {
  float xc = 0, yc = 0, radius = 0;
  int n = 0;                   // segments, 0 no pie
  float scale = 0;             // value per radian
  std::array<float, 31> a{};   // boundary angles a(0..n), signed by the values
  std::array<float, 30> p{};   // percentages of the segments
  std::array<int, 3> format{}; // kind, width, decimals of the data values
};

// PIEOPT, the pie options set by PIESET.
struct PieOpt {
  int inside = 1;           // INS: 0 beside, 1 inside when it fits, 2 inside only
  bool rotate = false;      // ROT
  float explode = 0;        // EXP
  float boxMargin = 0.5f;   // BOXDI, character heights
  int arrow = 1;            // ARROW: 0 none, 1 filled head, 2 outlined head
  int angleMode = 1;        // ANG mode
  float startAngle = 0;     // ANG, radians
  bool justify = false;     // JUS
  float justifyDistance = 0;
  bool showData = false;    // DAT
  std::string dataText;
  bool showPercent = true;  // PER
  std::string percentText = "%";
  std::string prefix;       // PRE
  int textColour = -1, boxColour = 0, frameColour = -1;
  bool textBox = true, frameBox = true, sum = false;
  int outline = -1;
  float d1 = 1.0f, d2 = 1.0f;  // PIEDI, character heights
  int arrowColour = -1;
  bool segmentBlanking = true;
  std::array<int, 3> dataFormat{};          // DFORM; kind 0 automatic
  std::array<int, 3> percentFormat{2, 3, 1};  // PFORM
  int textJustification = 2;  // TEXTJU
  int arrowMode = 0;          // ARRLEN mode 0 radial leg, 1 second leg, 2 both given
  float arrowLength1 = 0, arrowLength2 = 0;
  int boxWidthMode = 0;       // BOXWI
  float boxWidth = 0;
  float arrowSize = 0.3f;     // ARRSIZ, character heights
  int boxPosition = 0;        // BOXPOS
};

// The state word of the pie options.
namespace pieopt {
inline constexpr int kNever = 0, kDefaults = 1, kReset = 2;
}

// The hatch-repeat settings of HACREP.
struct HatchRepeat {
  int groupCount = 1;
  float groupSpacing = 0;
  int crossCount = 0;
  float crossSpacing = 0;
};

// A data channel: how the plotting routines fetch their values.
struct DataChannel {
  int mode = 1;          // 1: the i-th value is element i of the caller's array
  float increment = 0;
  int axis = 0;          // the axis it converts with, 0 none
  float last = 0;        // the last value fetched, unconverted
};

// The blanked-area store.
struct BlankStore {
  static constexpr int kAreas = 100, kPoints = 1000;
  struct Area {
    int kind = 0, first = 0, count = 0;
    bool active = false;
  };
  std::array<Area, kAreas> area{};
  std::array<float, kPoints> x{}, y{};
  int areas = 0, points = 0;
  bool warned = false;
};

struct PState {
  // routine stack
  std::array<int, kMaxDepth> stack{};
  std::array<int, kMaxDepth> status{};  // status of each routine in progress
  int depth = 0;
  int outerCall = 0;

  // coordinate systems, per axis 1..3
  std::array<float, 3> pageStart{}, pageEnd{}, dataStart{}, dataEnd{}, step{};
  std::array<int, 3> kind{}, changed{}, defined{}, pageChanged{};
  int transformValid = 0;
  Mat4 plotToPage{};  // (1,1) x scale, (2,2) y scale, (1,4) and (2,4) offsets
  std::array<float, 2> firstTick{}, firstTickOffset{}, pageStep{};
  std::array<int, 2> tickCount{};
  float undefined = 0;
  float small = 0;
  // The code of a refused axis definition (DEFPAG, DEFAX, DEFAXA, DEFAXX)
  // until the next one succeeds: the axes it left undefined then fail
  // without a second report.
  int axisRefusal = 0;

  // axes
  std::array<int, 3> endLabelMode{}, titlePosition{};
  int axisLineType = 0;
  std::array<std::array<int, 2>, 2> sideUsed{};        // [axis - 1][side - 1]
  std::array<std::array<float, 2>, 2> sideOffset{};
  CurAx cur;
  CharAttr chr;
  int lastStepExponent = 0;  // NICFMT: the step's decimal exponent of the last call

  // bars, legends, markers, hatching
  float hatchSpacingMm = 0;
  int barsPerGroup = 0;
  float barGap = 0;
  int legendMode = 0;
  int legendTextColour = 0;
  int boxOutlineColour = 0;
  HatchRepeat repeat;
  std::array<DataChannel, 4> channel{};

  // pies
  PieDat pie;
  PieOpt opt;
  int pieState = pieopt::kNever;
  int pieRefusal = 0;  // as axisRefusal, for PIEDEF

  BlankStore blank;
};

// The one block of the run.
PState& pstate();

// For tests: the block as at program start (the kernel's reset clears the
// started flags).
void resetPlottingLayerForTest();

}  // namespace wr
