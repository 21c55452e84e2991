// database/dadflt.cpp: DAINCD, the program's own default settings for a new
// database (presentation, file names and units, identification).
#include <array>
#include <string>
#include <string_view>

#include "common/callit.h"
#include "common/machcon.h"
#include "common/text_helpers.h"
#include "database/dalib.h"

namespace wr {
namespace {

// The define routines set a record's RES field to 1 for this text alone. The reset walk DARSRE
// then returns such a setting to its default.
constexpr std::string_view kReset = "RESET";
// Any text other than "RESET" gives RES 0, and the reset walk leaves the setting's current value
// alone.
constexpr std::string_view kKeep = " ";

// The definitions are made one by one; the first that fails ends DAINCD
// with its status. Each helper returns true when the status is 0.
struct Definer {
  // Bound to the status argument of DAINCD, so a failing helper has already delivered its code to
  // the caller.
  int& status;
  bool i(std::string_view key, int value, std::string_view reset = kKeep) {
    // A key that exists keeps its stored value and still gives status 0, so defining it again
    // changes nothing.
    DADFIC(key, value, reset, status);
    return status == 0;
  }
  bool r(std::string_view key, float value) {
    DADFRC(key, value, kKeep, status);
    return status == 0;
  }
  bool d(std::string_view key, double value) {
    DADFDC(key, value, kKeep, status);
    return status == 0;
  }
  bool t(std::string_view key, std::string_view value, std::string_view reset = kKeep) {
    DADFTC(key, padded(value, kDaTextLength), reset, status);
    return status == 0;
  }
  // A double and a real setting of the same key and value.
  bool dr(std::string_view key, double value) {
    // The two values live in separate tables, DDC and DRC, so the shared key does not clash. The
    // real one is defined only when the double one succeeded.
    return d(key, value) && r(key, static_cast<float>(value));
  }
  bool ia20(std::string_view key, int value) {
    std::array<int, 20> values;
    values.fill(value);
    // Unlike the single definitions, a put with start 1 overwrites elements 1 to 20 of an array
    // that already exists.
    DAPUIA(key, 20, values, 1, status);
    return status == 0;
  }
};

// The device number of "DISP DEVICE": 72 when the device list knows device
// 72, else the default display device (0 when there is none).
int displayDevice() {
  std::array<std::string, 1> names{std::string(20, ' ')};
  // The array carries the number asked about into the first query and the answer out of the
  // second.
  std::array<int, 1> numbers{72};
  int n = 0;
  int istat = 0;
  GRDVCE("DEVICE-NAME", names, numbers, 1, n, istat);
  if (istat >= 0) return 72;
  // Cleared so that the 72 of the first query cannot come back as the default device.
  numbers[0] = 0;
  GRDVCE("DISPLAY-DEFAULT", names, numbers, 1, n, istat);
  return istat == -2 ? 0 : numbers[0];
}

// The device number of "PLOT DEVICE": the default hardcopy device (0 when
// there is none).
int plotDevice() {
  std::array<std::string, 1> names{std::string(20, ' ')};
  std::array<int, 1> numbers{0};
  int n = 0;
  int istat = 0;
  GRDVCE("HARDCOPY-DEFAULT", names, numbers, 1, n, istat);
  return istat == -2 ? 0 : numbers[0];
}

// The seven settings of one graph axis ("GRA X", "GRA Y", "GRA Z").
bool axis(Definer& def, std::string_view name) {
  // For "GRA X" this builds keys such as "GRA X MIN". TITLE is both an integer and a text setting,
  // and MIN and MAX are each double and real, so one axis makes nine records.
  const std::string a(name);
  return def.i(a + " DEC-FO", 0) && def.i(a + " FIX/FR", 0) && def.i(a + " LOGLIN", 1) &&
         def.dr(a + " MIN", 0.0) && def.dr(a + " MAX", 1.0) && def.i(a + " TITLE", 1) &&
         def.t(a + " TITLE", "");
}

// The && chains stop at the first failure. Definitions made before it stay in the database, and
// nothing is rolled back here. The keys used here have at most 16 characters, so they are stored
// in full; a longer one would be cut to 13 characters plus a three-letter tag.
bool define(Definer& def, std::string_view prefix, std::string_view model,
            std::string_view program, std::string_view version, std::string_view date,
            int dbuni) {
  if (!(def.t("COMPANY NAME", "") && def.i("DISP COLOUR", 1) &&
        def.i("DISP DESTINA", 1, kReset) && def.i("DISP WI LEFT", 60) &&
        def.i("DISP WI RIGH", 120) && def.i("DISP WI BOTT", 40) && def.i("DISP WI TOP", 100)))
    return false;
  // The existence test comes first so that the device list is queried only when the setting is
  // missing.
  if (!DAEXKY("IC", "DISP DEVICE") && !def.i("DISP DEVICE", displayDevice())) return false;
  if (!(def.t("DISPLAY ACTION", "") && def.t("DISPLAY GRAPHNAM", "GRAPH COMMON") &&
        def.t("DISPLAY ORIGIN", "") && def.r("DRAW EYE X", 0.6f) && def.r("DRAW EYE Y", -1.0f) &&
        def.r("DRAW EYE Z", 0.5f) && def.i("DRAW CHARACT", 1) && def.i("DRAW FONT", 0) &&
        def.i("DRAW FONT SZ", 2) && def.r("DRAW FONT MM", 2.0f) && def.r("DRAW FONT FA", 1.0f) &&
        def.i("DRAW FRAME", 0) && def.i("DRAW GRID", 1)))
    return false;
  // The plot, print, RIF and THD entries share the caller's prefix. Three of them also take the
  // model name, while RIF has the fixed name "R1".
  if (!(def.i("FIL DBS UNIT", dbuni) && def.i("FIL DMP UNIT", I1MACH(3)) &&
        def.t("FIL JNL EXT", ".jnl") && def.i("FIL JNL UNIT", 9) &&
        def.t("FIL PLO PRFX", prefix) && def.t("FIL PLO NAME", model) &&
        def.t("FIL PRT PRFX", prefix) && def.t("FIL PRT NAME", model) &&
        def.i("FIL PRT STAT", 0, kReset) && def.i("FIL PRT UNIT", 4) &&
        def.t("FIL PRT EXT", ".lis") && def.t("FIL RIF PRFX", prefix) &&
        def.t("FIL RIF NAME", "R1") && def.t("FIL RIF EXT", ".oin") &&
        def.i("FIL THD FRST", 0) && def.t("FIL THD PRFX", prefix) &&
        def.t("FIL THD NAME", model) && def.t("FIL THD EXT1", "OIN Direct Access") &&
        def.t("FIL THD EXT2", "XML Formatted")))
    return false;
  if (!(def.i("GRA BAR 3D-O", 1) && def.i("GRA BAR ABSC", 1) && def.i("GRA BAR ANNO", 1) &&
        def.i("GRA BAR FILL", -1) && def.dr("GRA BAR WIDT", 0.8) && def.i("GRA HIS COLU", 20) &&
        def.i("GRA HIS FILL", 0) && def.ia20("GRA LIN L-TY", -1) && def.i("GRA LIN MARK", 1) &&
        def.dr("GRA LIN M-SI", 2.0) && def.ia20("GRA LIN M-TY", -1) &&
        def.i("GRA PIE FILL", 0) && def.i("GRA PIE EXPL", 1) && def.t("GRA PIE SEGM", "") &&
        def.i("GRA PIE LAB VIS", 2) && def.i("GRA PIE LAB ORI", 1) &&
        def.i("GRA PIE LAB VAL", 2) && def.i("GRA PIE LAB POS", 2)))
    return false;
  if (!(axis(def, "GRA X") && axis(def, "GRA Y") && axis(def, "GRA Z"))) return false;
  // "KEEP" is not "RESET", so it has the same effect as kKeep.
  if (!def.i("PLOT COLOUR", 0, "KEEP")) return false;
  if (!DAEXKY("IC", "PLOT DEVICE") && !def.i("PLOT DEVICE", plotDevice())) return false;
  // A line count of 0 from SCRLIN is replaced by 24. The result becomes the default of "PRINT
  // SCR-HE", which is marked for reset, so a changed height returns to the value found when the
  // setting was defined.
  int lines = 0;
  SCRLIN(lines);
  if (lines == 0) lines = 24;
  if (!(def.i("PLOT PAGE-SI", 4) && def.i("PLOT ORIENT", 2) && def.i("PRINT DEC-FO", 1) &&
        def.i("PRINT DESTIN", 1, kReset) && def.i("PRINT ORIENT", 2) &&
        def.i("PRINT SCR-HE", lines, kReset) && def.i("PRINT PAG-HE", 60, kReset)))
    return false;
  if (!(def.t("PROGRAM NAME", program) && def.t("SYSTEM NAME", "OMBRA") &&
        def.t("VERSION DATE", date) && def.t("VERSION ID", version)))
    return false;
  // The program titles go back to blank at a reset walk, whereas the user titles below keep their
  // current text.
  for (std::string_view k : {"TITLE PROG 1", "TITLE PROG 2", "TITLE PROG 3", "TITLE PROG 4"})
    if (!def.t(k, "", kReset)) return false;
  for (std::string_view k : {"TITLE USER 1", "TITLE USER 2", "TITLE USER 3", "TITLE USER 4"})
    if (!def.t(k, "")) return false;
  for (std::string_view k :
       {"VLD SET CMPNAM", "VLD SET DISPLAY", "VLD SET DRAWING", "VLD SET GRA BAR",
        "VLD SET GRA HIS", "VLD SET GRA LIN", "VLD SET GRA PIE", "VLD SET GRA X", "VLD SET GRA Y",
        "VLD SET GRA Z", "VLD SET GRAPH", "VLD SET PLOT", "VLD SET PRINT", "VLD SET TITLE"})
    if (!def.i(k, 0)) return false;
  return true;
}

}  // namespace

// The settings tables must exist already (DADCTB), otherwise the first definition ends the run
// with status -1. The result of define is not needed, because status is the variable the Definer
// writes to.
void DAINCD(std::string_view prefix, std::string_view model, std::string_view program,
            std::string_view version, std::string_view date, int /*unused*/, int dbuni,
            int& status) {
  status = 0;
  Definer def{status};
  define(def, prefix, model, program, version, date, dbuni);
}

}  // namespace wr
