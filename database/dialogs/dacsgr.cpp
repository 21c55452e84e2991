// database/dialogs/dacsgr.cpp: the graph pages of the Set command:
// histogram, line options, pie chart and the X, Y and Z axes.
#include <array>
#include <string>
#include <string_view>

#include "common/txtlib.h"
#include "database/dalib.h"
#include "database/dialogs/dabridge.h"
#include "database/dialogs/dacset_pages.h"
#include "platform/fixed_text.h"
#include "ui/framework/base/binding.h"

namespace wr {

using namespace dacset;

namespace {

// The order of the names in these lists is part of the stored data: a choice is saved as its
// position less the list's shift, so inserting or reordering names changes what existing settings
// mean.
constexpr std::array<std::string_view, 3> kFillings{"Hollow", "Solid", "Hatched"};
constexpr std::array<std::string_view, 2> kExplode{"Off", "Segment Name"};
constexpr std::array<std::string_view, 2> kVisibility{"Hide", "Show"};
constexpr std::array<std::string_view, 2> kOrientation{"Horizontal", "Rotated"};
constexpr std::array<std::string_view, 2> kValue{"Off", "On"};
constexpr std::array<std::string_view, 3> kPosition{"Outside", "Automatic", "Inside"};
constexpr std::array<std::string_view, 2> kLimits{"Free", "Fixed"};
constexpr std::array<std::string_view, 2> kSpacing{"Linear", "Logarithmic"};
constexpr std::array<std::string_view, 2> kTitleKind{"Default", "Specified"};
constexpr std::array<std::string_view, 4> kDecimals{"General", "Integer", "Fixed", "Exponential"};

// With shift 2 the positions 1 to 3 are stored as -1, 0 and 1: Hollow is -1, Solid 0, Hatched 1.
// The Field constants below point at these objects, which therefore have to live as long as the
// program.
const Options kFillOptions{kFillings, 2};
const Options kExplodeOptions{kExplode, 0};
const Options kVisibilityOptions{kVisibility, 0};
const Options kOrientationOptions{kOrientation, 0};
const Options kValueOptions{kValue, 0};
const Options kPositionOptions{kPosition, 0};
// Shift 1 makes the stored number start at 0: Free is 0 and Fixed 1. The accept step of an axis
// page tests the position, not this number, so it looks for 2.
const Options kLimitOptions{kLimits, 1};
const Options kSpacingOptions{kSpacing, 0};
const Options kTitleKindOptions{kTitleKind, 0};
// General is stored as 0, Integer as 1, Fixed as 2 and Exponential as 3.
const Options kDecimalOptions{kDecimals, 1};

// Line and marker types, matched by the page itself. A line type's code is
// its position - 2; a marker type's is its position - 1, except Default
// (-1) and Star (8).
constexpr std::array<std::string_view, 7> kLineTypes{"Default", "Blank",  "Solid",   "End Point",
                                                     "Dotted",  "Dashed", "Dash Dot"};
constexpr std::array<std::string_view, 8> kMarkerTypes{"Default", "Delta",  "Nabla",   "Plus",
                                                       "Cross",   "Square", "Diamond", "Star"};
// The longest name in either type list, "End Point", has exactly 9 characters. A longer name needs
// a larger value here, as both the text put into the field and the buffer read back use this
// length.
constexpr std::size_t kTypeLength = 9;

// Default gives -1, Blank 0, Solid 1 and Dash Dot, at position 7, gives 5.
int lineTypeCode(int position) { return position - 2; }
// Delta to Diamond, positions 2 to 7, give 1 to 6. The plain rule would give 0 for Default and 7
// for Star, hence the two special cases.
int markerTypeCode(int position) {
  if (position == 1) return -1;
  return position == 8 ? 8 : position - 1;
}

// The line-options page's choices of this run (not stored).
struct LinePageState {
  // Positions count from 1 and are changed only after a successful match, so position - 1 is a
  // valid index into the type lists when the page is shown.
  int lineNumber = 1;
  int linePosition = 1;
  int markerNumber = 1;
  int markerPosition = 1;
};

LinePageState& linePage() {
  static LinePageState s;
  return s;
}

const Field kHistColumns{Kind::Integer, "Col", "GRA HIS COLU"};
const Field kHistFill{Kind::Option, "Fill", "GRA HIS FILL", &kFillOptions};

const Field kMarker{Kind::Toggle, "Marker", "GRA LIN MARK"};
const Field kMarkerSize{Kind::Double, "MSiz", "GRA LIN M-SI"};

const Field kPieFill{Kind::Option, "Fill", "GRA PIE FILL", &kFillOptions};
const Field kPieExplode{Kind::Option, "Expl", "GRA PIE EXPL", &kExplodeOptions};
const Field kPieSegment{Kind::Text, "SegNam", "GRA PIE SEGM"};
const Field kPieVisibility{Kind::Option, "LabVis", "GRA PIE LAB VIS", &kVisibilityOptions};
const Field kPieOrientation{Kind::Option, "LabOri", "GRA PIE LAB ORI", &kOrientationOptions};
const Field kPieValue{Kind::Option, "LabVal", "GRA PIE LAB VAL", &kValueOptions};
const Field kPiePosition{Kind::Option, "LabPos", "GRA PIE LAB POS", &kPositionOptions};

// The remembered line number and type of one list into the fields.
int putLineChoice(std::string_view numberIdent, int number, std::string_view typeIdent,
                  std::string_view typeName) {
  int status = 0;
  if (holds(numberIdent)) {
    XSPINT(numberIdent, number, status);
    if (status != 0) return 1;
  }
  if (holds(typeIdent)) {
    XSPALT(typeIdent, padded(typeName, kTypeLength), status);
    if (status != 0) return 1;
  }
  return 0;
}

// The line number and type of one list from the fields; the type's code
// stored as element `number` of the integer array setting.
template <std::size_t N>
int takeLineChoice(std::string_view numberIdent, int& number, std::string_view typeIdent,
                   const std::array<std::string_view, N>& types, int& position,
                   std::string_view key, int (*code)(int)) {
  int status = 0;
  if (holds(numberIdent)) {
    int v = 0;
    XSGINT(numberIdent, v, status);
    if (status != 0) return 1;
    // Set before the type is handled, so the type goes to the line just entered. If the number
    // field is absent, the remembered number selects the element; if the type is then refused, the
    // new number stays remembered.
    number = v;
  }
  if (holds(typeIdent)) {
    std::string text(kTypeLength, ' ');
    XSGALT(typeIdent, FText(text), status);
    if (status != 0) return 1;
    const int p = TXFIND(trimmedView(text), types, static_cast<int>(N));
    // No match gives 0 and an ambiguous abbreviation a negative count: "Dash" fits both Dashed and
    // Dash Dot. Either refuses the accept and keeps the old position.
    if (p <= 0) return 1;
    position = p;
    const std::array<int, 1> value{code(p)};
    DAPUIA(key, 1, value, number, status);
  }
  return 0;
}

// A double setting taken from the field, and the real setting of the same
// key set to it.
int takeDoubleAndReal(const Field& f) {
  double v = 0;
  int status = 0;
  DAGDBL(f.ident, f.key, v, status);
  // Only after a successful read: otherwise v is still 0 and would overwrite the real setting. A
  // field the buffer does not hold (-1) changes neither setting and counts as success.
  if (status == 0) DACHRC(f.key, static_cast<float>(v));
  return status >= 1 ? 1 : 0;
}

// One axis page: "GRA X" ... with the limit fields "Xmin", "Xmax" and so
// on, by the axis letter.
void axisPage(char axis, std::string_view routine, std::string_view action, int& istat) {
  // For 'X' this gives keys such as "GRA X MIN", Idents "Xmin" and "Xmax", and the action code
  // "Set+Gra+Xax+Upd". The strings are named locals because the Fields and Events below only view
  // them; they must outlive the runPage call, which runs the chosen step before it returns.
  const std::string base = std::string("GRA ") + axis;
  const std::string page = std::string("Set+Gra+") + axis + "ax+";
  const std::string fixKey = base + " FIX/FR", minKey = base + " MIN", maxKey = base + " MAX",
                    spaceKey = base + " LOGLIN", titleKey = base + " TITLE",
                    decKey = base + " DEC-FO";
  const std::string minIdent = std::string(1, axis) + "min", maxIdent = std::string(1, axis) + "max";
  const Field limit{Kind::Option, "Limit", fixKey, &kLimitOptions};
  const Field low{Kind::Double, minIdent, minKey};
  const Field high{Kind::Double, maxIdent, maxKey};
  const Field spacing{Kind::Option, "Spac", spaceKey, &kSpacingOptions};
  // The title kind and the title text share one key but go through different bridges, the kind as
  // an integer setting and the text as a text setting.
  const Field titleKind{Kind::Option, "TitTyp", titleKey, &kTitleKindOptions};
  const Field title{Kind::Text, "Title", titleKey};
  const Field decimals{Kind::Option, "Format", decKey, &kDecimalOptions};

  const std::string show = page + "Upd";
  const std::string accept = page + "Acc";
  runPage(routine, action, istat,
          {{show, [&] { return putAll({limit, low, high, spacing, titleKind, title, decimals}); }},
           {accept, [&] {
              int position = 0;
              // Stored before the limits are read, so a refused limit leaves the new choice in
              // place. If the field is absent, position is 0 and the limits are left alone.
              if (take(limit, &position) >= 1) return 1;
              // The limits only with "Fixed", the title text only with "Specified".
              if (position == 2 && (takeDoubleAndReal(low) != 0 || takeDoubleAndReal(high) != 0)) return 1;
              // take writes position on each call that passes it, so the 2 of a "Fixed" limit
              // cannot carry over into the title test.
              if (take(spacing) >= 1 || take(titleKind, &position) >= 1) return 1;
              if (position == 2 && take(title) >= 1) return 1;
              return take(decimals) >= 1 ? 1 : 0;
            }}});
}

}  // namespace

void DACSGH(std::string_view action, int& istat) {
  runPage("DACSGH", action, istat,
          {{"Set+Gra+His+Upd", [] { return putAll({kHistColumns, kHistFill}); }},
           {"Set+Gra+His+Acc", [] { return takeAll({kHistColumns, kHistFill}); }}});
}

void DACSGL(std::string_view action, int& istat) {
  LinePageState& s = linePage();
  runPage("DACSGL", action, istat,
          {{"Set+Gra+LOp+Upd",
            [&] {
              // The marker size is shown from its double setting; the accept step writes the real
              // one alongside it.
              if (putAll({kMarker, kMarkerSize}) != 0) return 1;
              if (putLineChoice("LLiNo", s.lineNumber, "LType",
                                kLineTypes[static_cast<std::size_t>(s.linePosition - 1)]) != 0)
                return 1;
              return putLineChoice("MLiNo", s.markerNumber, "MType",
                                   kMarkerTypes[static_cast<std::size_t>(s.markerPosition - 1)]);
            }},
           {"Set+Gra+LOp+Acc", [&] {
              // The marker size is taken apart from the toggle because takeAll would store only
              // the double setting.
              if (takeAll({kMarker}) != 0 || takeDoubleAndReal(kMarkerSize) != 0) return 1;
              if (takeLineChoice("LLiNo", s.lineNumber, "LType", kLineTypes, s.linePosition, "GRA LIN L-TY",
                                 &lineTypeCode) != 0)
                return 1;
              return takeLineChoice("MLiNo", s.markerNumber, "MType", kMarkerTypes, s.markerPosition,
                                    "GRA LIN M-TY", &markerTypeCode);
            }}});
}

void DACSGP(std::string_view action, int& istat) {
  runPage("DACSGP", action, istat,
          {{"Set+Gra+Pie+Upd",
            [] {
              return putAll({kPieFill, kPieExplode, kPieSegment, kPieVisibility, kPieOrientation, kPieValue,
                             kPiePosition});
            }},
           {"Set+Gra+Pie+Acc", [] {
              int position = 0;
              // With "Off", or with no such field in the buffer, the segment name in the field is
              // ignored and the stored one stays.
              if (take(kPieFill) >= 1 || take(kPieExplode, &position) >= 1) return 1;
              // The segment name only with "Segment Name".
              if (position == 2 && take(kPieSegment) >= 1) return 1;
              return takeAll({kPieVisibility, kPieOrientation, kPieValue, kPiePosition});
            }}});
}

// The letter must be a capital, since it forms the setting keys, the Idents and the action codes
// alike.
void DACSGX(std::string_view action, int& istat) { axisPage('X', "DACSGX", action, istat); }
void DACSGY(std::string_view action, int& istat) { axisPage('Y', "DACSGY", action, istat); }
void DACSGZ(std::string_view action, int& istat) { axisPage('Z', "DACSGZ", action, istat); }

namespace dacset {
// Assigns into the one static object, so references obtained from linePage() stay valid and see
// the starting values.
void resetGraphPagesForTest() { linePage() = LinePageState{}; }
}  // namespace dacset

}  // namespace wr
