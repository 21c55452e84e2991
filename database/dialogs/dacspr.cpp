// database/dialogs/dacspr.cpp: the print page of the Set command: the print
// settings, and the print destinations set up from them at once.
//
// An accept that fails part way puts the stored destination code back to the
// one in force, so that "PRINT DESTIN" always names the print modules'
// current destination; after a print file was closed "FIL PRT STAT" says at
// once that no file is in use.
#include <array>
#include <string>
#include <string_view>

#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dalib.h"
#include "database/dialogs/dabridge.h"
#include "database/dialogs/dacset_pages.h"
#include "platform/fixed_text.h"
#include "print/destinations.h"

namespace wr {

using namespace dacset;

namespace {

constexpr std::array<std::string_view, 3> kDestinations{"Screen", "File", "Csv File"};
constexpr std::array<std::string_view, 3> kOrientations{"Landscape", "Portrait", "WideAndLong"};
const Options kDestinationOptions{kDestinations, 0};
const Options kOrientationOptions{kOrientations, 0};

const Field kDestination{Kind::Option, "Dest", "PRINT DESTIN", &kDestinationOptions};
const Field kOrientation{Kind::Option, "Page", "PRINT ORIENT", &kOrientationOptions};
const Field kPageHeight{Kind::Integer, "Pline", "PRINT PAG-HE"};
const Field kScreenHeight{Kind::Integer, "Nline", "PRINT SCR-HE"};
const Field kPrefix{Kind::Path, "Prfx", "FIL PRT PRFX"};
const Field kName{Kind::Path, "Name", "FIL PRT NAME"};

// The print modules' destination of each destination code (1 to 3).
struct Target {
  std::string_view name;
  int type;
};
constexpr std::array<Target, 3> kTargets{
    {{"SCREEN", kPtScreenType}, {"FILE", kPtFileType}, {"CSVFILE", kPtCsvType}}};

constexpr int kScreen = 1;
constexpr int kCsv = 3;
constexpr int kCsvLines = 100000;

// The file destination last made current (2 or 3), 0 at start.
struct PrintPageState {
  int inForce = 0;
};

PrintPageState& printPage() {
  static PrintPageState s;
  return s;
}

int charsPerLine(int orientation) {
  if (orientation == 1) return 131;
  return orientation == 3 ? 1310 : 79;
}

using Text80 = std::array<char, kDaTextLength>;

Text80 setting(std::string_view key) {
  Text80 t;
  t.fill(' ');
  DAGETC(key, FText(t));
  return t;
}

Text80 upper(Text80 t) {
  UPCASE(FText(t));
  return t;
}

// A failed call of the print modules: reported, and the accept refused.
int refused(std::string_view routine, int status) {
  MSGPUT("S/R DACSPR, Call to " + std::string(routine) + ", Status = $$$$$");
  MSGFIN(status);
  MSGUSE(2);
  return 1;
}

// The size of a destination defined at the session start (PTDDEF gives
// its number); 1 when the print modules refuse it.
int sizeOf(const Target& t, int lines, int chars) {
  int unit = t.type == kPtCsvType ? kPtCsvUnit : 6;
  if (t.type == kPtFileType) DAGEIC("FIL PRT UNIT", unit);
  int number = 0;
  int status = 0;
  PTDDEF(t.name, unit, t.type, number, status);
  if (status != 0 && status != 95) return refused("PTDDEF", status);
  PTDSIZ(number, lines, chars, status);
  return status != 0 ? refused("PTDSIZ", status) : 0;
}

// An option field's code: the position read, else the stored code.
int codeOf(const Field& f, int& status) {
  int position = 0;
  status = take(f, &position);
  if (status != -1) return position;
  int stored = 0;
  DAGEIC(f.key, stored);
  return stored;
}

// An integer field's value: the value read, else the stored value.
int valueOf(const Field& f, int& status) {
  int v = 0;
  DAGINT(f.ident, f.key, v, status);
  if (status == -1) DAGEIC(f.key, v);
  return v;
}

// The accept's steps; old is the destination code in force, which becomes
// the new code once the new destination is current. 1 when refused.
int accept(int& old) {
  PrintPageState& s = printPage();
  int status = 0;
  const int code = codeOf(kDestination, status);
  if (status >= 1) return 1;
  const int orientation = codeOf(kOrientation, status);
  if (status >= 1) return 1;
  const int screenLines = valueOf(kScreenHeight, status);
  if (status >= 1) return 1;
  const int pageLines = valueOf(kPageHeight, status);
  if (status >= 1) return 1;
  const int chars = charsPerLine(orientation);

  if (code >= 2 && code <= 3 && code == old) s.inForce = code;
  // The sizes first, so that a size the print modules refuse changes no
  // destination.
  if (sizeOf(kTargets[0], screenLines, chars) != 0) return 1;
  const int lines = code == kCsv ? kCsvLines : code == kScreen ? screenLines : pageLines;
  if (code >= 1 && code <= 3 && sizeOf(kTargets[static_cast<std::size_t>(code - 1)], lines, chars) != 0) return 1;

  const Text80 oldPrefix = setting(kPrefix.key);
  const Text80 oldName = setting(kName.key);
  if (takeAll({kPrefix, kName}) != 0) return 1;
  int inUse = 0;
  DAGEIC("FIL PRT STAT", inUse);
  // A code outside the list can only come from a damaged setting: no
  // destination is touched.
  if (code < 1 || code > 3) return 0;
  const Target& target = kTargets[static_cast<std::size_t>(code - 1)];
  int number = 0;

  if (code == kScreen) {
    PTDSEL(target.name, number, status);
    if (status != 0) return refused("PTDSEL", status);
  } else {
    const Text80 prefix = setting(kPrefix.key);
    const Text80 name = setting(kName.key);
    // A new file, or another file destination: the file in use is closed.
    const bool renewed = !(upper(oldPrefix) == upper(prefix) && upper(oldName) == upper(name)) ||
                         s.inForce != code;
    if (renewed && inUse > 0) {
      PTDCLS(0, inUse, status);
      if (status != 0) return refused("PTDCLS", status);
      inUse = 0;
      DACHIC("FIL PRT STAT", 0);
    }
    if (renewed || inUse == 0) {
      PTDFIL(target.name, view(prefix), view(name), status);
      if (status != 0) return refused("PTDFIL", status);
    }
    PTDSEL(target.name, number, status);
    if (status != 0) return refused("PTDSEL", status);
    DACHIC("FIL PRT STAT", number);
  }
  old = code;
  DACHIC(kDestination.key, code);
  if (code != kScreen) s.inForce = code;
  return 0;
}

}  // namespace

void DACSPR(std::string_view action, int& istat) {
  runPage("DACSPR", action, istat,
          {{"Set+Pri+Upd",
            [] { return putAll({kDestination, kOrientation, kPageHeight, kScreenHeight, kPrefix, kName}); }},
           {"Set+Pri+Acc", [] {
              int old = 0;
              DAGEIC(kDestination.key, old);
              const int status = accept(old);
              // The destination in force stays the stored one.
              if (status != 0) DACHIC(kDestination.key, old);
              return status;
            }}});
}

namespace dacset {
void resetPrintPageForTest() { printPage() = PrintPageState{}; }
}  // namespace dacset

}  // namespace wr
