// session/commands/display.cpp: DISPLAY (PCDISF) and PLOT (PCPLOT). An
// accepted display draws through the graph routines of the routine table
// and is remembered in the settings store ("DISPLAY ID <Ident>", "DISPLAY
// ACTION", "DISPLAY ORIGIN"); PLOT and Refresh put the remembered fields
// back into the data buffer and run the display again.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/txtlib.h"
#include "database/dalib.h"
#include "fatigue/efaccess.h"
#include "session/commands/pccmds.h"
#include "session/commands/pccommon.h"
#include "session/commands/pcroutines.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/binding.h"

namespace wr {

namespace {

// Data set from which bodies, specific points, speed-reduction curves and wave directions are
// taken, whichever data set is current.
constexpr int kCommon = 1;

// For "Froude" the key is "DISPLAY ID Froude". PCPLOT builds its keys here too, so a change of the
// prefix affects both storing and replaying.
std::string idKey(std::string_view ident) { return "DISPLAY ID " + std::string(ident); }

// Dialogs differ in their fields, so update, fill and accept ask this before touching a field that
// some displays do without.
bool has(std::string_view ident) { return XSTEST("IDENT", ident) == -1; }

// The fields of a display, in the order PLOT replays them, with the kind
// of value: T text, A alternative, I integer, R real, and vectors TV, IV,
// RV.
struct Field {
  std::string_view ident, kind;
};
// The kind picks the branch in PCPLOT that reads the setting and puts the field, so it has to
// agree with the way accept stores the value.
constexpr std::array<Field, 30> kFields{{
    {"Spec", "TV"},    {"RVar", "TV"},    {"Absc", "A"},     {"Prob", "R"},
    {"DoF", "I"},      {"LSeq", "I"},     {"USeq", "I"},     {"RCSp", "IV"},
    {"RSpec", "IV"},   {"STR", "IV"},     {"Froude", "RV"},  {"WavDir", "R"},
    {"Plane", "A"},    {"MBody", "TV"},   {"MWavDir", "RV"}, {"Body", "T"},
    {"Freq", "RV"},    {"Elem", "IV"},    {"RVaS", "T"},     {"RVaC", "T"},
    {"RVaG", "TV"},    {"WavDi1", "R"},   {"WavDi2", "R"},   {"WavDi3", "R"},
    {"WavDi4", "R"},   {"MWavDi5", "RV"}, {"MWavDi6", "RV"}, {"Fixval", "R"},
    {"Order", "A"},    {"2ndType", "A"},
}};

// Stored display identifications.
void storeNames(std::string_view ident, const std::vector<std::string>& v) {
  const std::string key = idKey(ident);
  // The old array is deleted first, so a shorter list leaves no tail of a longer earlier one.
  // Storing an empty list amounts to deleting the key.
  DADLTA(key);
  if (v.empty()) return;
  // Copied because TextArray is built over modifiable strings while v is const.
  std::vector<std::string> t(v);
  int st = 0;
  DAPUTA(key, static_cast<int>(t.size()), TextArray(std::span<std::string>(t)), 1, st);
}
void storeReals(std::string_view ident, std::span<const float> v) {
  const std::string key = idKey(ident);
  // Same order as in storeNames: delete, then put if there is anything to put.
  DADLRA(key);
  int st = 0;
  if (!v.empty()) DAPURA(key, static_cast<int>(v.size()), v, 1, st);
}
void storeInts(std::string_view ident, std::span<const int> v) {
  const std::string key = idKey(ident);
  DADLIA(key);
  int st = 0;
  if (!v.empty()) DAPUIA(key, static_cast<int>(v.size()), v, 1, st);
}

// Field reads: status of the read; the values in out (room of them
// offered, each starting as blank; none kept when the read fails).
template <class T>
int readVector(void (*get)(std::string_view, int, std::span<T>, int&, int&), std::string_view ident,
               int room, const T& blank, std::vector<T>& out) {
  // The vector gets its full size before the read because get writes through a span and cannot
  // grow it.
  out.assign(static_cast<std::size_t>(room), blank);
  int n = 0, st = 0;
  get(ident, room, out, n, st);
  // The count is clamped to the room offered. With room 50 and n 3 the result has 3 entries; after
  // a failed read it is empty, so callers can test status and emptiness separately.
  out.resize(static_cast<std::size_t>(st == 0 ? std::clamp(n, 0, room) : 0));
  return st;
}
// The width sets the length of each blank string the read fills: 17 for bodies and 72 for the
// other name lists here.
int readNames(std::string_view ident, int room, std::size_t width, std::vector<std::string>& out) {
  return readVector(XSGTVC, ident, room, std::string(width, ' '), out);
}
int readReals(std::string_view ident, int room, std::vector<float>& out) {
  return readVector(XSGRVC, ident, room, 0.0f, out);
}
int readInts(std::string_view ident, int room, std::vector<int>& out) {
  return readVector(XSGIVC, ident, room, 0, out);
}
// The text comes back with its trailing blanks, so callers trim it before storing; st has to be
// checked before the text is used.
std::string readText(std::string_view ident, std::size_t width, int& st) {
  std::string t(width, ' ');
  XSGTXT(ident, FText(t), st);
  return t;
}

// An alternative of the field matched case-insensitively, abbreviations
// allowed; 0 (reported) when it matches none.
int alternative(std::string_view ident, std::string_view code,
                std::initializer_list<std::string_view> list, std::string& text, int& st) {
  // The field's own text stays in text for the caller to store after a successful drawing.
  text.assign(50, ' ');
  XSGALT(ident, FText(text), st);
  if (st != 0) return 0;
  // The answer is the position in the list counted from 1: "Wave Direction" in {"Log-Q", "Wave
  // Direction"} gives 2. A failed read returned 0 above without a message, while a text that
  // matches nothing is reported.
  const int k = TXFIND(trimmedView(text), list, static_cast<int>(list.size()));
  if (k > 0) return k;
  MSGPUT("Programming error: PCDISF does not recognise");
  MSGPUT("the alternative:");
  MSGPUT(trimmedView(text));
  MSGPUT("Action code:");
  MSGPUT(code);
  MSGPUT("Ident:");
  MSGPUT(ident);
  MSGUSE(5);
  return 0;
}

// Worked out once per PCDISF call and handed to update, fill and accept, so they judge the dialog
// by the same settings.
struct Flags {
  bool matrix = false, several = false, forward = false, longTerm = false, speedReduct = false;
};

Flags flagsOf(std::string_view code) {
  Flags f;
  f.matrix = pc::contains(code, "+Mat");
  int multiple = 0, onPlot = 0;
  DAGEIC("MULTIPLE BODY", multiple);
  DAGEIC("BODY ON PLOT", onPlot);
  // Bodies can be chosen in a matrix display when MULTIPLE BODY is 1, and in any display when BODY
  // ON PLOT is 2.
  f.several = (f.matrix && multiple == 1) || onPlot == 2;
  // Forward speed is kept per data set, hence the index; a current data set below 1 is read as 1.
  const int d = std::max(pc::currentDataSet(), 1);
  int v = 0, n = 0, st = 0;
  DAGEIA("FORWARD SPEED", 1, d, n, std::span<int>(&v, 1), st);
  f.forward = n == 1 && v > 0;
  f.longTerm = code.starts_with("Dis+LTR");
  // Cleared because v still holds the forward speed, which a read without a result could leave in
  // place. SPEED_REDUCT is read from position 1 whatever data set is current.
  v = 0;
  DAGEIA("SPEED_REDUCT", 1, 1, n, std::span<int>(&v, 1), st);
  f.speedReduct = n == 1 && v == 1;
  return f;
}

// Sets which fields the dialog offers and clears earlier choices. Status is touched on a failure
// alone, and the first failure ends the work.
void update(std::string_view code, const Flags& f, int& status) {
  int st = 0;
  // Sets the caller's status and also answers whether to stop, so one call after each step is
  // enough.
  auto fail = [&] {
    if (st != 0) status = 1;
    return st != 0;
  };
  // The second-order alternative of the response-variable display: a
  // choice button, which puts nothing into the buffer under its Ident, so
  // the action code tells that the dialog has it.
  if (pc::contains(code, "+RVa") && !pc::contains(code, "+LTR")) {
    AIVALD("Second", EFEXIS("2TC.NAM", " ", " ") ? -1 : 0, st);
    if (fail()) return;
  }
  // A dialog may have the list field, the single field or neither. A body field that is offered is
  // also reset, so a choice from an earlier state does not linger.
  for (const char* b : {"MBody", "Body"}) {
    if (!has(b)) continue;
    AIVALD(b, f.several ? -1 : 0, st);
    if (st == 0 && f.several) AIUNDF(b, st);
    if (fail()) return;
  }
  for (const char* v : {"RVar", "RVaG", "MWavDir", "MWavDi5", "MWavDi6", "Spec", "RCSp", "RSpec",
                        "STR", "WavDir", "Freq", "Elem"}) {
    if (!has(v)) continue;
    AIUNDF(v, st);
    if (fail()) return;
  }
  if (has("Froude")) {
    // Not offered without forward speed, nor for long-term displays under speed reduction. accept
    // tests the same conditions before reading the field; if the two drift apart, it would demand
    // a value the user cannot enter.
    const bool offered = f.forward && !(f.longTerm && f.speedReduct);
    AIVALD("Froude", offered ? -1 : 0, st);
    if (st == 0 && offered) AIUNDF("Froude", st);
    fail();
  }
}

// The action code names one list. Status becomes 0 when it was put, 1 when it is empty or the put
// failed, and -2 for a code without a list here.
void fill(std::string_view code, const Flags& f, int& status) {
  int st = 0;
  auto names = [&](std::string_view key, std::string_view field, std::string_view filter, int dir,
                   std::string_view what) {
    // listNames leaves the names in the shared work area and putNames takes the first n from
    // there, so no other use of that area may come between them.
    const int n = pc::listNames(field, filter, dir);
    if (n == 0) {
      pc::noneExist(what, 2);
      status = 1;
      return;
    }
    status = pc::putNames(key, n) == 0 ? 0 : 1;
  };
  // Numbered objects are listed by name, but the field holds integers, so RGENUM derives a number
  // from the first 8 characters of each name.
  auto numbers = [&](std::string_view key, std::string_view type, std::string_view what) {
    const int n = pc::listNames("FUN.NAM", type);
    if (n == 0) {
      pc::noneExist(what, 2);
      status = 1;
      return;
    }
    auto& ints = pc::PCWORK().ints;
    for (int i = 0; i < n; ++i) {
      int num = 0, rs = 0;
      RGENUM(pc::PCWORK().names[static_cast<std::size_t>(i)].substr(0, 8), num, rs);
      ints[static_cast<std::size_t>(i)] = num;
    }
    int put = 0;
    XSPIVC(key, ints, n, put, st);
    status = st == 0 ? 0 : 1;
  };
  if (pc::contains(code, "+Bdy+Fil")) {
    // Without a choice of bodies there is nothing to list; the status stays 0, so this is not a
    // failure.
    if (!f.several) return;
    const std::string_view key = has("MBody") ? "MBody" : "Body";
    int n = pc::listNames("SUP.NAM", " ", kCommon);
    // The matrix list passes through RSLBPR before the count is tested, so a list that ends up
    // empty gets the same "Body" message.
    if (f.matrix) {
      int dropped = 0;
      RSLBPR(pc::kWorkRoom, pc::PCWORK().names, n, dropped);
    }
    if (n == 0) {
      pc::noneExist("Body", 2);
      status = 1;
      return;
    }
    status = pc::putNames(key, n) == 0 ? 0 : 1;
  } else if (pc::contains(code, "+RVa+Fil")) {
    const int n = pc::listNames("TRC.NAM", " ");
    // Having no first-order variables gets its own message when second-order ones exist, since the
    // user can still switch the order.
    if (n == 0) {
      if (EFEXIS("2TC.NAM", " ", " ")) {
        MSGPUT("No first order response variable exist");
        MSGUSE(1);
      } else {
        pc::noneExist("Response variable", 2);
      }
      status = 1;
      return;
    }
    status = pc::putNames("RVar", n) == 0 ? 0 : 1;
  } else if (pc::contains(code, "+RVS+Fil")) {
    names("RVaS", "2TC.NAM", " ", 0, "Second order response variable");
  } else if (pc::contains(code, "+RVC+Fil")) {
    names("RVaC", "2TC.NAM", " ", 0, "Second order response variable");
  } else if (pc::contains(code, "+RVG+Fil")) {
    names("RVaG", "2TC.NAM", " ", 0, "Second order response variable");
  } else if (pc::contains(code, "+RVL+Fil")) {
    names("RVar", "LTC.NAM", "RESPONSE", 0, "Response variable");
  } else if (pc::contains(code, "+SPL+Fil")) {
    names("Spec", "LTC.NAM", "SLAMMING", 0, "Slamming stations");
  } else if (pc::contains(code, "+SPP+Fil")) {
    names("Spec", "SPP.NAM", " ", kCommon, "Specific point");
  } else if (pc::contains(code, "+RCS+Fil")) {
    numbers("RCSp", "RES-SPC-CROSS", "Response Co spectrum");
  } else if (pc::contains(code, "+RSp+Fil")) {
    numbers("RSpec", "RES-SPC-AUTO", "Response spectrum");
  } else if (pc::contains(code, "+STR+Fil")) {
    numbers("STR", "SHO-TRM-RESP", "Short term response");
  } else if (pc::contains(code, "+SPC+Fil")) {
    names("SPC", "SPD.NAM", " ", kCommon, "Speed-reduction curve");
  } else if (pc::contains(code, "+Ele+Fil")) {
    // The 36 elements of a 6 by 6 matrix are coded as row times 10 plus column: 11 to 16, then 21
    // to 26, and so on up to 66. accept reads the field back with the same room of 36.
    std::vector<int> e;
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) e.push_back(10 * i + j);
    int put = 0;
    XSPIVC("Elem", e, 36, put, st);
    status = st == 0 ? 0 : 1;
  } else {
    // The direction lists: "+Dir+Fil" and "+Di1+Fil" to "+Di6+Fil".
    std::string_view dc;
    for (std::string_view c : {"Dir", "Di1", "Di2", "Di3", "Di4", "Di5", "Di6"})
      if (pc::contains(code, "+" + std::string(c) + "+Fil")) dc = c;
    if (dc.empty()) {
      status = -2;  // not a list this callback serves
      return;
    }
    // The target field follows from the code: "Dis+SFD+Dir+Fil" has "SFD+Dir" from position 5 and
    // fills "WavDir"; otherwise "+Dir+" fills "MWavDir", "+Di5+" fills "MWavDi5" and "+Di3+" fills
    // "WavDi3". The SFD case has to be tested first, or its single direction would be taken for
    // the list.
    std::string key;
    if (pc::part(code, 5, 7) == "SFD+Dir")
      key = "WavDir";
    else if (dc == "Dir" || dc == "Di5" || dc == "Di6")
      key = "MWav" + std::string(dc);
    else
      key = "Wav" + std::string(dc);
    // Constructed before the switch, so the data set current until now is the one it remembers.
    pc::KeepDataSet keep;
    pc::KeepDataSet::select(kCommon);
    auto& v = pc::PCWORK().reals;
    int n = 0, over = 0, put = 0;
    EFFWDL(pc::kWorkRoom, n, v, over);
    // Directions beyond the work room are counted and reported, and those that fitted are still
    // offered.
    if (over > 0) {
      MSGPUT("Internal storage restriction hit.");
      MSGAPI(1, over);
      MSGAPT(1, "wave directions not available.");
      MSGUSE(1);
    }
    if (n == 0) {
      pc::noneExist("Wave direction", 2);
      status = 1;
      return;
    }
    XSPRVC(key, v, n, put, st);
    status = st == 0 ? 0 : 1;
  }
}

// The drawing for an accepted display; status 0 drawn (or a warning), 1
// refused.
void accept(std::string_view code, const Flags& f, int& status) {
  PcRoutines& r = pcRoutines();
  int st = 0;
  r.DWKCUR(-1);
  r.DWKVEC(-1);
  r.DWIDIS("GRAPH", "WAVEREST GRAPH", st);
  r.DWSSET(st);

  // Bodies, directions, Froude numbers.
  std::vector<std::string> bodies;
  bool bodiesRead = false;
  if (f.several) {
    // The list field wins over the single one. A single body becomes a list of one, so the graph
    // routines are called the same way in both cases.
    const std::string_view key = has("MBody") ? "MBody" : "Body";
    if (key == "MBody") {
      st = readNames("MBody", 50, 17, bodies);
    } else {
      bodies.assign(1, readText("Body", 17, st));
      if (st != 0) bodies.clear();
    }
    if (st != 0 || bodies.empty()) {
      pc::noneSelected("Body", 2);
      status = 1;
      return;
    }
    bodiesRead = true;
  } else {
    // One blank name keeps bodies[0] valid for the surface and contour drawing, although nbody is
    // then 0.
    bodies.assign(1, std::string(17, ' '));
  }
  // No body list: the routines work on the current data set.
  const int nbody = bodiesRead ? static_cast<int>(bodies.size()) : 0;
  // The direction and Froude lists of a dialog belong to the displays of
  // first-order variables and of long-term responses by probability: a
  // second-order display, or long-term responses at one level, do without.
  auto chosen = [&](std::string_view ident, std::initializer_list<std::string_view> list) {
    // Unlike alternative(), this gives 0 silently for an absent, unread or unmatched field; the
    // branch that needs the value reads it again and handles the failure there.
    if (!has(ident)) return 0;
    std::string t(50, ' ');
    int as = 0;
    XSGALT(ident, FText(t), as);
    return as == 0 ? TXFIND(trimmedView(t), list, static_cast<int>(list.size())) : 0;
  };
  const bool secondOrder = pc::contains(code, "+RVa+Acc") && !f.longTerm &&
                           chosen("Order", {"First Order", "Second Order"}) == 2;
  const bool atLevel = f.longTerm && chosen("Absc", {"Log-Q", "Wave Direction"}) == 2;
  // Stays empty when the display takes no direction list, which gives nd = 0 in the calls below.
  std::vector<float> dirs;
  const bool hasDirs = has("MWavDir") && !secondOrder && !atLevel;
  if (hasDirs) {
    st = readReals("MWavDir", pc::kWorkRoom, dirs);
    if (st != 0 || dirs.empty()) {
      pc::noneSelected("Wave direction", 2);
      status = 1;
      return;
    }
  }
  std::vector<float> fws;
  // The condition of update, plus the exclusion of second-order displays, whose graph routines are
  // called without speeds.
  const bool froude = has("Froude") && f.forward && !(f.longTerm && f.speedReduct) && !secondOrder;
  if (froude) {
    st = readReals("Froude", 10, fws);
    if (st != 0 || fws.empty()) {
      pc::noneSelected("Froude number", 2);
      status = 1;
      return;
    }
  }
  const int nd = static_cast<int>(dirs.size()), nf = static_cast<int>(fws.size());

  // Bodies, directions and speeds are checked before this point, so their refusals return with no
  // drawing begun. Once the display has been started below, an early return has to call finish()
  // first.
  r.DWBDRW(st);
  if (st != 0) {
    // No plot file or no device: the drawing library said why.
    status = 1;
    return;
  }
  r.DWBDIS("GRAPH", "WAVEREST GRAPH", st);
  r.DWOGAD("PUT", "Adjust");

  int draw = 0;  // the graph routine's status
  bool drawn = false;
  std::string alt;
  // Closes in reverse order of opening, the display before the drawing. It uses its own status, so
  // closing does not overwrite st.
  auto finish = [&] {
    int es = 0;
    r.DWEDIS(es);
    r.DWEDRW(es);
  };
  // The long-term codes are tested first because "+LTR+RVa+Acc" also contains "+RVa+Acc" and
  // "LTR+SFD+Acc" also contains "SFD+Acc"; in another order they would reach the short branches.
  if (pc::contains(code, "LTR+RVa+Acc") || pc::contains(code, "LTR+Sla+Acc")) {
    const bool slam = pc::contains(code, "Sla");
    const std::string_view field = slam ? "Spec" : "RVar";
    std::vector<std::string> names;
    st = readNames(field, pc::kWorkRoom, 72, names);
    const int absc = st == 0 ? alternative("Absc", code, {"Log-Q", "Wave Direction"}, alt, st) : 0;
    if (st != 0 || absc == 0) {
      finish();
      status = 1;
      return;
    }
    float prob = 0.0f;
    // Prob belongs to the display over wave direction. For "Log-Q" it is neither read nor stored.
    if (absc == 2) XSGREA("Prob", prob, st);
    if (st != 0) {
      finish();
      status = 1;
      return;
    }
    const int n = static_cast<int>(names.size());
    // Over "Log-Q" the chosen directions are passed along; over wave direction the probability
    // level takes their place, in line with atLevel, which kept the list from being read.
    if (absc == 1)
      r.DISLTP(slam ? -1 : 0, nbody, bodies, n, names, nd, dirs, nf, fws, draw);
    else
      r.DISLTD(slam ? -1 : 0, nbody, bodies, n, names, prob, nf, fws, draw);
    // A negative status means the routine refused. The choices are stored after a drawing alone,
    // so a refused display does not overwrite those of the last good one.
    if (draw >= 0) {
      storeNames(field, names);
      DACHTC(idKey("Absc"), trimmedView(alt));
      if (absc == 2) DACHRC(idKey("Prob"), prob);
    }
  } else if (pc::contains(code, "LTR+SFD+Acc")) {
    int dof = 0, lo = 0, hi = 0;
    float prob = 0.0f;
    XSGINT("DoF", dof, st);
    // Each read runs only while st is 0, so the first failure is the one tested below and later
    // reads cannot hide it.
    if (st == 0) XSGREA("Prob", prob, st);
    if (st == 0) XSGINT("LSeq", lo, st);
    if (st == 0) XSGINT("USeq", hi, st);
    if (st != 0) {
      finish();
      status = 1;
      return;
    }
    r.DISLTS(nbody, bodies, dof, prob, nd, dirs, lo, hi, nf, fws, draw);
    if (draw >= 0) {
      DACHIC(idKey("DoF"), dof);
      DACHRC(idKey("Prob"), prob);
      DACHIC(idKey("LSeq"), lo);
      DACHIC(idKey("USeq"), hi);
    }
  } else if (f.matrix) {
    // Codes with neither "+AdM" nor "+Pot" fall through to damping, so a new matrix kind needs its
    // own test before that.
    const std::string kind = pc::contains(code, "+AdM") ? "ADDMASS"
                             : pc::contains(code, "+Pot") ? "POTENTIA"
                                                          : "DAMPING";
    std::vector<int> elems;
    st = readInts("Elem", 36, elems);
    if (st != 0 || elems.empty()) {
      pc::noneSelected("Matrix element", 2);
      finish();
      status = 1;
      return;
    }
    r.DISMAT(nbody, bodies, kind, static_cast<int>(elems.size()), elems, draw);
    if (draw >= 0) storeInts("Elem", elems);
  } else if (pc::contains(code, "+RCS+Acc") || pc::contains(code, "+RSp+Acc")) {
    // Both spectrum kinds share one routine; -1 selects the co spectra and 0 the others, and field
    // keeps their stored numbers apart.
    const bool co = pc::contains(code, "+RCS+Acc");
    const std::string_view field = co ? "RCSp" : "RSpec";
    std::vector<int> nums;
    st = readInts(field, pc::kWorkRoom, nums);
    if (st != 0 || nums.empty()) {
      pc::noneSelected(co ? "Response Co spectrum" : "Response spectrum", 2);
      finish();
      status = 1;
      return;
    }
    r.DISRSP(co ? -1 : 0, nbody, bodies, static_cast<int>(nums.size()), nums, draw);
    if (draw >= 0) storeInts(field, nums);
  } else if (pc::contains(code, "+STR+Acc")) {
    std::vector<int> nums;
    st = readInts("STR", pc::kWorkRoom, nums);
    if (st != 0 || nums.empty()) {
      pc::noneSelected("Short term response", 2);
      finish();
      status = 1;
      return;
    }
    r.DISSTR(nbody, bodies, static_cast<int>(nums.size()), nums, draw);
    if (draw >= 0) storeInts("STR", nums);
  } else if (pc::contains(code, "+SPC+Acc")) {
    std::vector<std::string> names;
    st = readNames("SPC", pc::kWorkRoom, 72, names);
    if (st != 0 || names.empty()) {
      pc::noneSelected("Speed-reduction curve", 2);
      finish();
      status = 1;
      return;
    }
    r.DISSPD(nbody, bodies, names, static_cast<int>(names.size()), draw);
  } else if (pc::contains(code, "+RVa+Acc")) {
    std::string order;
    const int o = alternative("Order", code, {"First Order", "Second Order"}, order, st);
    if (st != 0 || o == 0) {
      finish();
      status = 1;
      return;
    }
    // First order draws a list of variables over the chosen directions and speeds. Second order
    // splits again by "2ndType" into a graph of several variables or a surface or contour of one.
    if (o == 1) {
      std::vector<std::string> names;
      st = readNames("RVar", pc::kWorkRoom, 72, names);
      if (st != 0 || names.empty()) {
        pc::noneSelected("Response variable", 2);
        finish();
        status = 1;
        return;
      }
      r.DISRVA(nbody, bodies, static_cast<int>(names.size()), names, nd, dirs, nf, fws, draw);
      if (draw >= 0) storeNames("RVar", names);
    } else {
      std::string type(50, ' ');
      XSGALT("2ndType", FText(type), st);
      // Negative results are raised to 0, and whatever is neither Surface (2) nor Contour (3) is
      // drawn as a graph.
      const int t = st == 0 ? std::max(TXFIND(trimmedView(type), {"Graph", "Surface", "Contour"}, 3), 0) : 0;
      if (st != 0) {
        finish();
        status = 1;
        return;
      }
      if (t == 2 || t == 3) {
        // Surface and contour have separate fields in the dialog: RVaS with WavDi1 and WavDi2 for
        // the surface, RVaC with WavDi3 and WavDi4 for the contour. The flag has to pick the same
        // set for reading and for storing.
        const bool surface = t == 2;
        const std::string name = readText(surface ? "RVaS" : "RVaC", 72, st);
        float d1 = 0.0f, d2 = 0.0f;
        if (st == 0) XSGREA(surface ? "WavDi1" : "WavDi3", d1, st);
        if (st == 0) XSGREA(surface ? "WavDi2" : "WavDi4", d2, st);
        if (st != 0) {
          finish();
          status = 1;
          return;
        }
        // The contour levels come from the settings; a surface passes the three zeros.
        float lo = 0.0f, hi = 0.0f, step = 0.0f;
        if (!surface) {
          DAGERC("RVAR CONTOUR LOW", lo);
          DAGERC("RVAR CONTOUR HIGH", hi);
          DAGERC("RVAR CONTOUR STEP", step);
        }
        // One variable at one pair of directions is drawn, for the first body alone.
        r.DISRVC(surface ? "Surface" : "Contour", bodies[0], name, d1, d2, lo, hi, step, draw);
        if (draw >= 0) {
          DACHTC(surface ? "DISPLAY ID RVAS" : "DISPLAY ID RVAC", trimmedView(name));
          DACHRC(idKey(surface ? "WavDi1" : "WavDi3"), d1);
          DACHRC(idKey(surface ? "WavDi2" : "WavDi4"), d2);
        }
      } else {
        std::vector<std::string> names;
        std::vector<float> d5, d6;
        float fix = 0.0f;
        st = readNames("RVaG", pc::kWorkRoom, 72, names);
        if (st == 0) st = readReals("MWavDi5", 360, d5);
        if (st == 0) st = readReals("MWavDi6", 360, d6);
        if (st == 0) XSGREA("Fixval", fix, st);
        if (st != 0 || names.empty()) {
          // The message is for an empty selection. After a failed read the display is refused
          // without it.
          if (st == 0) pc::noneSelected("Second order response variable", 2);
          finish();
          status = 1;
          return;
        }
        int fixed = 0, sumx = 0, difx = 0;
        DAGEIC("SECOND ORDER FIXED", fixed);
        DAGEIC("SECOND ORDER SUMX", sumx);
        DAGEIC("SECOND ORDER DIFX", difx);
        // The abscissa follows from what is held fixed: 1 gives 2, 2 gives 1, 3 takes the DIFX
        // setting, and other values take SUMX.
        const int absc = fixed == 1 ? 2 : fixed == 2 ? 1 : fixed == 3 ? difx : sumx;
        r.DISRV2(nbody, bodies, static_cast<int>(names.size()), names,
                 static_cast<int>(d5.size()), d5, static_cast<int>(d6.size()), d6, fixed, fix,
                 absc, draw);
        if (draw >= 0) {
          storeNames("RVaG", names);
          storeReals("MWavDi5", d5);
          storeReals("MWavDi6", d6);
          DACHRC(idKey("Fixval"), fix);
        }
      }
      // Stored here once for graph, surface and contour alike, after the branch has set draw.
      if (draw >= 0) DACHTC(idKey("2ndType"), trimmedView(type));
    }
    if (draw >= 0) DACHTC(idKey("Order"), trimmedView(order));
  } else if (pc::contains(code, "SFD+Acc")) {
    int dof = 0, lo = 0, hi = 0;
    // This display takes a single direction from "WavDir" and a list of frequencies, whereas its
    // long-term counterpart above takes the direction list and a probability.
    float dir = 0.0f;
    std::vector<float> freq;
    XSGINT("DoF", dof, st);
    if (st == 0) XSGREA("WavDir", dir, st);
    if (st == 0) st = readReals("Freq", pc::kWorkRoom, freq);
    if (st == 0) XSGINT("LSeq", lo, st);
    if (st == 0) XSGINT("USeq", hi, st);
    if (st != 0) {
      finish();
      status = 1;
      return;
    }
    r.DISSFD(nbody, bodies, static_cast<int>(freq.size()), freq, dof, dir, lo, hi, nf, fws, draw);
    if (draw >= 0) {
      DACHIC(idKey("DoF"), dof);
      DACHRC(idKey("WavDir"), dir);
      storeReals("Freq", freq);
      DACHIC(idKey("LSeq"), lo);
      DACHIC(idKey("USeq"), hi);
    }
  } else if (pc::contains(code, "+SPP+Acc")) {
    std::vector<std::string> names;
    st = readNames("Spec", pc::kWorkRoom, 72, names);
    // Plane is read after the names succeeded, and alt keeps its text for the drawing call as well
    // as for the store.
    const int plane = st == 0 ? alternative("Plane", code, {"XY Plane", "XZ Plane", "YZ Plane"}, alt, st) : 0;
    if (st != 0 || names.empty() || plane == 0) {
      if (st == 0 && names.empty()) pc::noneSelected("Specific point", 2);
      finish();
      status = 1;
      return;
    }
    // The specific points are those of the common data set.
    pc::KeepDataSet::select(kCommon);
    r.DISSPP(static_cast<int>(names.size()), names, trimmedView(alt), draw);
    if (draw >= 0) {
      storeNames("Spec", names);
      DACHTC(idKey("Plane"), trimmedView(alt));
    }
  } else {
    // The display is already open when an unknown code gets here, so it has to be closed before
    // the refusal.
    finish();
    refuseActionCode("PCDISF", FText(const_cast<char*>(code.data()), code.size()), status);
    return;
  }
  drawn = draw >= 0;
  if (drawn) {
    // The body choice is stored both as a list and as a single name, so that a dialog with either
    // field can be replayed; the single one is the first of the list.
    if (bodiesRead) {
      storeNames("MBody", bodies);
      DACHTC(idKey("Body"), trimmedView(bodies[0]));
    }
    if (hasDirs) storeReals("MWavDir", dirs);
    if (froude) storeReals("Froude", fws);
    // Written for a successful drawing alone, so PCPLOT repeats the last display that was drawn
    // and not a refused attempt.
    DACHTC("DISPLAY ACTION", code);
    DACHTC("DISPLAY ORIGIN", "WAVEREST FREQ");
  }
  finish();
  // Nothing drawn: the display is not remembered nor journalled as done.
  status = drawn ? 0 : 1;
}

}  // namespace

void PCDISF(FText action, int& status) {
  status = 0;
  const std::string code = pc::actionOf(action);
  // Remembers the data set on entry, before accept can select the common one for specific points.
  pc::KeepDataSet keep;
  const Flags f = flagsOf(code);
  if (pc::endsWith(code, "Upd")) {
    update(code, f, status);
  } else if (pc::endsWith(code, "Fil")) {
    fill(code, f, status);
    // fill reports an unknown list as -2 because it has no access to the original action text; the
    // refusal is made here, where action is at hand.
    if (status == -2) refuseActionCode("PCDISF", action, status);
  } else if (pc::endsWith(code, "Acc")) {
    accept(code, f, status);
  } else {
    refuseActionCode("PCDISF", action, status);
  }
}

void PCPLOT(FText action, int& status) {
  status = 0;
  const std::string code = pc::actionOf(action);
  // Read before anything changes it, because plotting switches the destination for the run and the
  // old value has to be put back.
  int destination = 0;
  DAGEIC("DISP DESTINA", destination);
  if (code != "Plo+Acc" && code != "Fil+Plo+Acc" && code != "Dis+Ref+Acc") {
    refuseActionCode("PCPLOT", action, status);
    return;
  }
  std::string origin(20, ' '), last(60, ' ');
  DAGETC("DISPLAY ORIGIN", FText(origin));
  // Displays with this origin have their own plot routine and do not depend on the action and
  // fields remembered here, so the test comes before the check for a last display.
  if (trimmedView(origin) == "EFLIB") {
    int st = 0;
    pcRoutines().EFCPLO(code, st);
    status = st == 0 ? 0 : 1;
    return;
  }
  DAGETC("DISPLAY ACTION", FText(last));
  if (trimmedView(last).empty()) {
    MSGPUT("No display has been performed");
    MSGUSE(2);
    status = 1;
    return;
  }
  // Refresh redraws on the destination already set; the two plot codes switch it to 2 for the
  // length of the replay.
  if (code != "Dis+Ref+Acc") DACHIC("DISP DESTINA", 2);
  // Emptied before the remembered fields go in: a field left from another dialog would make has()
  // answer yes and change what accept reads.
  VkAiClear();
  int st = 0;
  for (const Field& fl : kFields) {
    const std::string key = idKey(fl.ident);
    int put = 0;
    if (fl.kind == "T" || fl.kind == "A") {
      std::string t(80, ' ');
      DAGETC(key, FText(t));
      XSPTXT(fl.ident, trimmedView(t), st);
    } else if (fl.kind == "I") {
      int v = 0;
      DAGEIC(key, v);
      XSPINT(fl.ident, v, st);
    } else if (fl.kind == "R") {
      float v = 0.0f;
      DAGERC(key, v);
      XSPREA(fl.ident, v, st);
    } else {
      int n = 0, gs = 0;
      // For vectors the count n decides whether the field is put; the status of the settings read
      // is not consulted. The values pass through the shared work area, one field at a time.
      if (fl.kind == "IV") {
        auto& v = pc::PCWORK().ints;
        DAGEIA(key, pc::kWorkRoom, 1, n, v, gs);
        if (n > 0) XSPIVC(fl.ident, v, n, put, st);
      } else if (fl.kind == "RV") {
        auto& v = pc::PCWORK().reals;
        DAGERA(key, pc::kWorkRoom, 1, n, v, gs);
        if (n > 0) XSPRVC(fl.ident, v, n, put, st);
      } else {
        auto& v = pc::PCWORK().names;
        DAGETA(key, pc::kWorkRoom, 1, n, TextArray(std::span<std::string>(v)), gs);
        if (n > 0) st = pc::putNames(fl.ident, n);
      }
      // An empty stored vector is left out: the replayed display then
      // asks only for the fields its own dialog has.
    }
    // Failing to put a field ends the replay before anything is drawn, and the destination is
    // restored on this path too.
    if (st != 0) {
      status = 1;
      DACHIC("DISP DESTINA", destination);
      return;
    }
  }
  // A trimmed copy gives PCDISF text of the exact length in modifiable storage. The stored code is
  // that of an accepted display, so the call goes to accept and reads the fields just put.
  std::string stored(trimmedView(last));
  PCDISF(FText(stored.data(), stored.size()), status);
  // Restored whatever status PCDISF returned, so a refused replay does not leave later displays
  // going to the plot destination.
  DACHIC("DISP DESTINA", destination);
}

}  // namespace wr
