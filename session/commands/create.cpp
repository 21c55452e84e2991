// session/commands/create.cpp: CREATE (PCCREF): the name checks, name and
// direction lists and the preparation of the Create dialogs, and their
// OK/Apply through the creating routines of the routine table.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/messag.h"
#include "common/txtlib.h"
#include "fatigue/efaccess.h"
#include "session/commands/pccmds.h"
#include "session/commands/pccommon.h"
#include "session/commands/pcroutines.h"
#include "ui/framework/base/binding.h"
#include "waves/user_rows.h"

namespace wr {

namespace {

// Serves the action codes of the Create dialogs, and the Cha+ codes that share their handling,
// through the single entry PCCREF. It cuts a code into an object (characters 1 to 7) and a field
// (9 to 11), then tries name checks, list fills, Upd and Acc in that order and refuses what is
// left. Tables drive the name checks and list fills, while prepare and create branch on the
// object. List fills pass their data through the shared PCWORK buffers. Lookups in the current
// data set rely on an earlier COMMON lookup having put the selection back. A status of 0 means
// success and 1 a refusal.
constexpr int kCommon = 1;

// One row per dialog that checks a name as it is entered. The code is compared whole, and the
// message is used when the name is found in the given directory field.
struct NameCheck {
  std::string_view code, field;
  int dir;  // 0 current, 1 COMMON
  // The eight $ match the eight-character name that PCCREF hands to MSGFTX straight after MSGPUT.
  std::string_view message;
};
constexpr std::array<NameCheck, 5> kNameChecks{{
    {"Cre+RVa+Nam+Acc", "TRC.NAM", 0, "Response variable $$$$$$$$ already exists"},
    {"Cre+SPP+Nam+Acc", "SPP.NAM", kCommon, "Specific point $$$$$$$$ already exists"},
    {"Cre+SPR+Nam+Acc", "SPD.NAM", kCommon, "Curve $$$$$$$$ already exists"},
    {"Cre+WSP+Nam+Acc", "FUN.NAM", kCommon, "The name $$$$$$$$ is already in use"},
    {"Cre+Wor+Nam+Acc", "WAC.NAM", 0, "Workability analysis named $$$$$$$$ already exists"},
}};

// One row per list that a dialog can ask to have filled. PCCREF compares the code without its +Fil
// ending, so Cre+RCS+Spc+Fil finds the row Cre+RCS+Spc.
struct NameList {
  std::string_view code;  // characters 1 to 11
  // The names come from the database field, narrowed by filter, and go into the dialog list called
  // key.
  std::string_view key, field, filter;
  int dir;
  std::string_view empty;  // message when empty; blank: an empty list is put
};
constexpr std::array<NameList, 23> kNameLists{{
    {"Cha+LTF+RNm", "ResNam", "TRC.NAM", "", 0, "No Fatigue-computation is created"},
    {"Cre+LTF+RNm", "ResNam", "TRC.NAM", "", 0, "No Fatigue-computation is created"},
    {"Cha+LTR+RNm", "ResNam", "TRC.NAM", "", 0, "No response variables exist"},
    {"Cre+LTR+RNm", "ResNam", "TRC.NAM", "", 0, "No response variables exist"},
    {"Cre+LTR+RNW", "ResNamNW", "TRC.NAM", "", 0, "No response variables exist"},
    {"Cha+LTR+PNm", "PoiNam", "SPP.NAM", "", kCommon, "No specific points exist"},
    {"Cre+LTR+PNm", "PoiNam", "SPP.NAM", "", kCommon, "No specific points exist"},
    {"Cre+RCS+R1N", "Resp1", "TRC.NAM", "", 0, "No response variables exist"},
    {"Cre+RCS+R2N", "Resp2", "TRC.NAM", "", 0, "No response variables exist"},
    {"Cre+RCS+Spc", "WavSpc", "FUN.NAM", "WAV-SPC", kCommon, "No wave spectra exist"},
    {"Cre+RCS+Spr", "WavSpr", "FUN.NAM", "WAV-SPR", kCommon, ""},
    {"Cre+RSp+Spr", "WavSpr", "FUN.NAM", "WAV-SPR", kCommon, ""},
    {"Cre+RSM+Spr", "WavSpr", "FUN.NAM", "WAV-SPR", kCommon, ""},
    {"Cre+STR+Spr", "WavSpr", "FUN.NAM", "WAV-SPR", kCommon, ""},
    {"Cre+RSp+RNm", "ResNam", "TRC.NAM", "", 0, "No response variables exist"},
    {"Cre+RSM+RNm", "ResNam", "TRC.NAM", "", 0, "No response variables exist"},
    {"Cre+STR+RNm", "ResNam", "TRC.NAM", "", 0, "No response variables exist"},
    {"Cre+RVa+PNm", "PoiNam", "SPP.NAM", "", kCommon, "No specfic points exist"},
    {"Cre+RVa+RCN", "ResNam", "TRC.NAM", "RIGID-MOTION", 0, "No motion response variables exist"},
    {"Cre+RVa+RNd", "ResNamd", "2TC.NAM", "MOTION-DIF", 0, ""},
    {"Cre+RVa+RNs", "ResNams", "2TC.NAM", "MOTION-SUM", 0, ""},
    {"Cre+RVa+RFN", "FirNam", "TRC.NAM", "", 0, "No motion response variables exist"},
    {"Cre+RVa+RSN", "SecNam", "TRC.NAM", "", 0, "No response variables exist"},
}};

// These codes are held whole, with +Fil, unlike those in kNameLists. No dialog field is stored
// with them because PCCREF derives it from characters 9 to 11.
constexpr std::array<std::string_view, 11> kDirectionLists{
    "Cha+LTR+Di1+Fil", "Cha+LTR+Di2+Fil", "Cha+LTF+Di1+Fil", "Cre+LTF+Di1+Fil",
    "Cre+LTR+Di1+Fil", "Cre+LTR+Di2+Fil", "Cre+RCS+Dir+Fil", "Cre+RSp+Dir+Fil",
    "Cre+RSM+Dir+Fil", "Cre+STR+Dir+Fil", "Cre+Wor+Dir+Fil"};

// Asks whether an entry exists in a data set without disturbing the caller's selection. A blank
// type or name leaves that part open, so existsIn(0, "TRC.NAM", " ", " ") asks whether there is a
// response variable at all.
bool existsIn(int dir, std::string_view field, std::string_view type, std::string_view name) {
  pc::KeepDataSet keep;
  // With dir 0 the selection stays as it is, which makes the lookup use the current data set.
  if (dir > 0) pc::KeepDataSet::select(dir);
  return EFEXIS(field, type, name);
}

// The dialog-field steps of a preparation: the first that fails stops it.
struct Steps {
  // Refers to the caller's status, so a failed step is reported without a return value. It must be
  // 0 when the steps begin, or each of them is skipped.
  int& status;
  bool ok() const { return status == 0; }
  // Turns a non-zero result into 1 and never resets status to 0, so a later step cannot hide an
  // earlier failure.
  void check(int st) {
    if (st != 0) status = 1;
  }
  void undef(std::string_view ident) {
    if (!ok()) return;
    int st = 0;
    AIUNDF(ident, st);
    check(st);
  }
  // The most rows the routine behind the dialog reads from the list field.
  void limit(std::string_view ident, int rows) {
    if (!ok()) return;
    int st = 0;
    XSPLIM(ident, rows, st);
    check(st);
  }
  // Passes -1 to AIVALD when the item may be used and the caller's own value, 0 or 1, when it may
  // not. The value for "not" differs between items, so it is given with each call.
  void valid(std::string_view ident, bool yes, int no) {
    if (!ok()) return;
    int st = 0;
    AIVALD(ident, yes ? -1 : no, st);
    check(st);
  }
  void alt(std::string_view ident, std::string_view text) {
    if (!ok()) return;
    int st = 0;
    XSPALT(ident, text, st);
    check(st);
  }
  void text(std::string_view ident, std::string_view t) {
    if (!ok()) return;
    int st = 0;
    XSPTXT(ident, t, st);
    check(st);
  }
  void real(std::string_view ident, float v) {
    if (!ok()) return;
    int st = 0;
    XSPREA(ident, v, st);
    check(st);
  }
};

// Reports a refusal in two lines and sets status. It returns void so that prepare can report and
// leave in one return statement.
void refuse2(std::string_view a, std::string_view b, int& status) {
  MSGPUT(a);
  MSGPUT(b);
  MSGUSE(2);
  status = 1;
}

// Sets the start state of the dialog named by obj, looking in the database first to see which
// choices can be offered. Objects without a branch, such as Cre+SPP and Cre+SPR, need no steps
// here and leave status as it came in.
void prepare(std::string_view obj, int& status) {
  Steps s{status};
  if (obj == "Cha+LTF" || obj == "Cre+LTF") {
    // Checked before the first field is touched, so a refused dialog keeps its fields unchanged.
    if (!existsIn(0, "TRC.NAM", " ", " "))
      return refuse2("No response variable exist.", "Cannot create long term fatigue.", status);
    s.undef("ResNam");
    s.undef("WavDi1");
  } else if (obj == "Cha+LTR" || obj == "Cre+LTR") {
    const bool points = existsIn(kCommon, "SPP.NAM", " ", " ");
    const bool vars = existsIn(0, "TRC.NAM", " ", " ");
    // Either kind is enough to open the dialog; the buttons below then offer just the kinds that
    // exist. With points but no variables, SlamBtn gets -1 and both RVar buttons get 1.
    if (!points && !vars)
      return refuse2("No response variable or specific point exist.",
                     "Cannot create long term response.", status);
    s.valid("RVarBtn", vars, 1);
    s.valid("RVNWBtn", vars, 1);
    s.valid("SlamBtn", points, 1);
    s.alt("LTRTyp", "Response Variable");
    for (const char* f : {"ResNam", "ResNamNW", "WavDi1", "WavDi1NW"}) s.undef(f);
    s.real("Slam", 1.0f);
    s.real("Thres", 0.15f);
    s.undef("WavDi2");
  } else if (obj == "Cre+RCS") {
    s.undef("WavDir");
    s.undef("WavSpc");
    s.text("WavSpr", "NONE");
  } else if (obj == "Cre+RSp" || obj == "Cre+RSM") {
    for (const char* f : {"ResNam", "WavDir", "WavSpc"}) s.undef(f);
    s.text("WavSpr", "NONE");
    if (obj == "Cre+RSM")
      for (const char* f : {"WavDO", "WavSO", "WaveSFO"}) s.undef(f);
  } else if (obj == "Cre+STR") {
    s.undef("ResNam");
    s.undef("WavDir");
    s.text("WavSpr", "NONE");
  } else if (obj == "Cre+RVa") {
    for (const char* f : {"SFronu", "SUDir", "SUFreq", "SReal", "SImag", "UDir", "UFreq", "Real", "Imag"})
      s.limit(f, kUserVariableRows);
    const bool p = existsIn(kCommon, "SPP.NAM", " ", " ");
    const bool v = existsIn(0, "TRC.NAM", " ", " ");
    const bool m = existsIn(0, "TRC.NAM", "RIGID-MOTION", " ");
    // A combined motion needs both a specific point and a variable of type RIGID-MOTION, so having
    // one of them is not enough.
    const bool pm = p && m;
    // Starts on the first kind the database can support. With points and response variables but no
    // RIGID-MOTION variable, pm is false and v true, which gives "General Combination"; with no
    // variables at all it is "User Specified".
    s.alt("RType", pm ? "Combined Motion" : (v ? "General Combination" : "User Specified"));
    s.valid("CombMot", pm, 1);
    for (const char* f : {"FirstDer", "GenComb", "SecondDer"}) s.valid(f, v, 1);
    s.valid("PoiNam", pm, 0);
    // ResNam is cleared only when it can be used; otherwise it is just made unavailable. GResp and
    // Fact follow the same pattern below, depending on v.
    if (pm) {
      s.valid("ResNam", true, 0);
      s.undef("ResNam");
    } else {
      s.valid("ResNam", false, 0);
    }
    s.alt("MType", "Displacement");
    s.alt("RelAbs", "Absolute");
    for (const char* f : {"RMode", "AMode", "AModes", "AModed"}) s.alt(f, "Z");
    s.valid("FirNam", v, 0);
    if (v) {
      s.valid("GResp", true, 0);
      s.undef("GResp");
      s.valid("Fact", true, 0);
      s.undef("Fact");
    } else {
      s.valid("GResp", false, 0);
      s.valid("Fact", false, 0);
    }
    s.valid("SecNam", v, 0);
    for (const char* f : {"Fronu", "UDir", "UFreq", "Real", "Imag"}) s.undef(f);
  } else if (obj == "Cre+WSP") {
    s.alt("SpcTyp", "Pierson Moskowitz");
    s.alt("GSFR", "Single");
    // The first element spells out std::pair so that the element type of the list can be deduced;
    // the bare braces after it could not supply it.
    for (auto [f, v] : {std::pair{"GFL", 5.0f}, {"GFN", 4.0f}, {"GSDL", 5.0f}, {"GSDN", 4.0f},
                        {"GSL", 5.0f}, {"GSN", 4.0f}})
      s.real(f, v);
    s.alt("JSFR", "Single");
    s.alt("FHsAl", "Hs Tz");
    for (auto [f, v] : {std::pair{"JFHGam", 3.3f}, {"JFHSiA", 0.07f}, {"JFHSiB", 0.09f},
                        {"JFAGam", 3.3f}, {"JFASiA", 0.07f}, {"JFASiB", 0.09f}})
      s.real(f, v);
    // The scatter choices depend on a SCATTER entry in COMMON, and the JSD fields get their start
    // values only when one exists.
    const bool scatter = existsIn(kCommon, "WST.NAM", "SCATTER", " ");
    for (const char* f : {"GSDVal", "JSDVal", "PSDVal"}) s.valid(f, scatter, 1);
    if (scatter)
      for (auto [f, v] : {std::pair{"JSDGam", 3.3f}, {"JSDSiA", 0.07f}, {"JSDSiB", 0.09f}})
        s.real(f, v);
    s.alt("SHsAl", "Hs Tz");
    for (auto [f, v] : {std::pair{"JSHGam", 3.3f}, {"JSHSiA", 0.07f}, {"JSHSiB", 0.09f},
                        {"JSAGam", 3.3f}, {"JSASiA", 0.07f}, {"JSASiB", 0.09f}})
      s.real(f, v);
    for (const char* f : {"PSFR", "TSFR", "ISFR"}) s.alt(f, "Single");
    for (const char* f : {"Freq", "Dens", "Head", "Freq-2D", "Dens-2D"}) s.undef(f);
    for (const char* f : {"Freq", "Dens"}) s.limit(f, kUserSpectrumPoints);
    for (const char* f : {"Head", "Freq-2D", "Dens-2D"}) s.limit(f, kUser2dSpectrumRows);
  } else if (obj == "Cre+Wor") {
    for (const char* f : {"Resp", "Allow", "WavDir"}) s.undef(f);
  }
}

// Position of the field's text in the list (1-based), 0 when not found
// or the field cannot be read (readOk false).
int choice(std::string_view ident, std::initializer_list<std::string_view> list, bool& readOk) {
  // Twenty characters just hold the longest text compared here, "ISSC Scatter Diagram". A longer
  // choice needs a longer buffer.
  std::string t(20, ' ');
  int st = 0;
  XSGALT(ident, FText(t), st);
  // Keeps a field that cannot be read apart from a text that is not in the list, since both return
  // 0.
  readOk = st == 0;
  if (!readOk) return 0;
  const int k = TXFIND(trimmedView(t), list, static_cast<int>(list.size()));
  return k > 0 ? k : 0;
}

// Reads the spectrum type, then the range and form fields that belong to it, and calls the
// matching creating routine. The positions in the choice lists are the numbers used in the switch
// and passed on, so the order of the lists matters.
void createWaveSpectrum(int& status) {
  bool ok = true;
  const int type = choice("SpcTyp",
                          {"General Gamma", "JONSWAP", "Pierson Moskowitz", "User Specified",
                           "Torsethaugen", "Ochi Hubble", "2D User Specified", "ISSC"},
                          ok);
  if (!ok || type == 0) {
    status = 1;
    return;
  }
  // Indexed by type, so slot 0 is a filler. The blanks at 4 and 7 are the two user-specified
  // types, which have no range field.
  constexpr std::array<std::string_view, 9> kRange{"", "GSFR", "JSFR", "PSFR", "", "TSFR", "OHFR",
                                                   "", "ISFR"};
  // Becomes 1 for the full range, 2 for a scatter diagram and 3 for single. It stays 0 for the
  // user-specified types, whose routines take no range.
  int range = 0;
  if (!kRange[static_cast<std::size_t>(type)].empty()) {
    // The ISSC dialog labels its scatter-diagram option "ISSC Scatter
    // Diagram"; it is the same range.
    range = type == 8 ? choice("ISFR", {"Full Range", "ISSC Scatter Diagram", "Single"}, ok)
                      : choice(kRange[static_cast<std::size_t>(type)],
                               {"Full Range", "Scatter Diagram", "Single"}, ok);
    if (!ok) {
      status = 1;
      return;
    }
  }
  PcRoutines& r = pcRoutines();
  int st = 0;
  switch (type) {
    case 1: r.CRWGAM(range, st); break;
    case 2: {
      int form = 0;
      // The form is asked for with a full range or a single spectrum, each from its own field.
      // JONSWAP with "Single" and "Alpha OmegaP" reads SHsAl and calls CRWJON with range 3 and
      // form 2; with a scatter diagram form stays 0.
      if (range == 1 || range == 3) {
        form = choice(range == 1 ? "FHsAl" : "SHsAl", {"Hs Tz", "Alpha OmegaP"}, ok);
        if (!ok) {
          status = 1;
          return;
        }
      }
      r.CRWJON(range, form, st);
      break;
    }
    case 3: r.CRWPMO(range, st); break;
    case 4: r.CRWUSR(st); break;
    case 5: r.CRWTOR(range, st); break;
    case 6: r.CRWOCH(range, st); break;
    case 7: r.CRWU2D(st); break;
    default: r.CRWISS(range, st); break;
  }
  status = st == 0 ? 0 : 1;
}

// Hands an accepted dialog to the creating routine of its object. Some routines get the action
// code as well, because one routine can serve several objects: CRERSP handles Cre+RCS, Cre+RSM and
// Cre+RSp.
void create(std::string_view obj, std::string_view code, int& status) {
  PcRoutines& r = pcRoutines();
  int st = 0;
  if (obj == "Cha+LTF" || obj == "Cre+LTF") {
    r.CRELTF(code, st);
  } else if (obj == "Cha+LTR" || obj == "Cre+LTR") {
    r.CRELTR(code, st);
  } else if (obj == "Cre+RCS" || obj == "Cre+RSM" || obj == "Cre+RSp") {
    r.CRERSP(code, st);
  } else if (obj == "Cre+RVa") {
    r.CRERVA(st);
  } else if (obj == "Cre+STR") {
    r.CRESTR(code, st);
  } else if (obj == "Cre+SPP") {
    pc::PointFields p;
    st = pc::readPoint(p);
    if (st == 0) {
      // The point is defined in COMMON, where the name check for Cre+SPP also looks. The
      // KeepDataSet object in PCCREF spans this change of selection.
      pc::KeepDataSet::select(kCommon);
      r.DEFSPP(1, p.name, p.text, p.xyz, st);
    }
  } else if (obj == "Cre+SPR") {
    std::string name(8, ' '), text(72, ' ');
    // Each step runs only if the one before it succeeded, so CRESPD is not called with a name or
    // description that could not be read.
    XSGTXT("Name", FText(name), st);
    if (st == 0) XSGTXT("Descr", FText(text), st);
    if (st == 0) r.CRESPD(name, text, st);
  } else if (obj == "Cre+WSP") {
    // This call sets status itself. Leaving at once keeps the last line from overwriting a
    // refusal, since st is still 0 here.
    createWaveSpectrum(status);
    return;
  } else if (obj == "Cre+Wor") {
    r.CREWOR(code, st);
  }
  // A refusal of the creating routine refuses the dialog: nothing is
  // journalled as created.
  status = st == 0 ? 0 : 1;
}

}  // namespace

void PCCREF(FText action, int& status) {
  status = 0;
  const std::string code = pc::actionOf(action);
  pc::KeepDataSet keep;
  const std::string obj = pc::part(code, 1, 7);
  // For Cre+RVa+Nam+Acc this gives Nam, not Acc, so a name check is caught by the first branch and
  // never reaches create.
  const std::string field = pc::part(code, 9, 3);
  int st = 0;
  if (field == "Nam") {
    std::string name(8, ' ');
    XSGTXT("Name", FText(name), st);
    if (st != 0) {
      status = 1;
      return;
    }
    for (const NameCheck& c : kNameChecks) {
      if (code != c.code) continue;
      // A name not yet in use is accepted, with status still 0.
      if (!existsIn(c.dir, c.field, " ", name)) return;
      MSGPUT(c.message);
      MSGFTX(name);
      MSGUSE(2);
      AINTRY(1);
      status = 1;
      return;
    }
    refuseActionCode("PCCREF", action, status);
    return;
  }
  if (code.size() == 15 && pc::endsWith(code, "+Fil")) {
    for (const NameList& l : kNameLists) {
      if (code.substr(0, 11) != l.code) continue;
      int n = pc::listNames(l.field, l.filter, l.dir);
      const bool spreading = l.key == "WavSpr";
      // NONE is added behind the names already in the shared buffer, and n grows with it. The list
      // is therefore not empty even without a stored spreading function. The test against
      // kWorkRoom keeps the write inside the buffer.
      if (spreading && n < pc::kWorkRoom) pc::PCWORK().names[static_cast<std::size_t>(n++)] = padded("NONE", 72);
      if (n > 0 || l.empty.empty()) {
        status = pc::putNames(l.key, n) == 0 ? 0 : 1;
        return;
      }
      MSGPUT(l.empty);
      MSGUSE(2);
      AINTRY(1);
      status = 1;
      return;
    }
    for (std::string_view d : kDirectionLists) {
      if (code != d) continue;
      // Cre+LTR+Di2+Fil fills WavDi2, while codes with Dir fill WavDir.
      const std::string key = field == "Di1" ? "WavDi1" : (field == "Di2" ? "WavDi2" : "WavDir");
      pc::KeepDataSet::select(kCommon);
      auto& v = pc::PCWORK().reals;
      int n = 0, over = 0, put = 0;
      EFFWDL(pc::kWorkRoom, n, v, over);
      XSPRVC(key, v, n, put, st);
      status = st == 0 ? 0 : 1;
      return;
    }
  }
  // The two fill codes that name no list.
  if (code == "Cre+RSp+ +Fil" || code == "Cre+RSM+ +Fil") return;
  if (field == "Upd") {
    prepare(obj, status);
    return;
  }
  if (field == "Acc") {
    create(obj, code, status);
    return;
  }
  refuseActionCode("PCCREF", action, status);
}

}  // namespace wr
