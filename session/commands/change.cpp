// session/commands/change.cpp: CHANGE (PCCHAF): Change Matrix, Change
// Response Variable, Change Specific Point and Change Wave Spectrum.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/messag.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "session/commands/pccmds.h"
#include "session/commands/pccommon.h"
#include "session/commands/pcroutines.h"
#include "ui/framework/base/binding.h"
#include "waves/user_rows.h"

namespace wr {

namespace {

// Directory 1 holds the specific points, the wave spectra and the body names (SUP.NAM) this
// command looks up; the response-variable rows of kNameLists pass 0 instead.
constexpr int kCommon = 1;

// What CHANGE remembers between calls: the response variable shown, its
// current direction and Froude number, the spectrum shown.
struct ChangeState {
  // Always eight characters, blank-padded, as TRC.NAM is stored. Set when the command opens and
  // when a new name is chosen; the table and the direction list are read for it.
  std::string variable = std::string(8, ' ');
  float direction = 0.0f;
  float froude = 0.0f;
  // Set by updateSpectrum and read by parameterNames, so the parameter list belongs to the
  // spectrum last shown.
  std::string spectrum = std::string(8, ' ');
};
// One function-local instance serves the whole process, which is how a choice made in one call of
// PCCHAF is still known in the next.
ChangeState& PCCHST() {
  static ChangeState s;
  return s;
}

// One row per name list: code is compared with the whole action code, key is the input field that
// receives the names, and field, filter and dir go to pc::listNames. The text in empty is printed
// when that finds nothing.
struct NameList {
  std::string_view code, key, field, filter;
  int dir;
  std::string_view empty;
};
constexpr std::array<NameList, 4> kNameLists{{
    {"Cha+RVa+Nam+Fil", "Name", "TRC.NAM", "", 0, "No response variables exist"},
    {"Cha+RVa+Nms+Fil", "Names", "TRC.NAM", "BASIC", 0, "No response variables exist"},
    {"Cha+SPP+Nam+Fil", "Name", "SPP.NAM", "", kCommon, "No specific points exist"},
    {"Cha+WSP+Nam+Fil", "Name", "FUN.NAM", "WAV-SPC", kCommon, "No wave spectra exist"},
}};

// Ends the command with two message lines and status 1. It returns void so that callers can write
// "return terminated(...)" and leave in one step.
void terminated(std::string_view what, int& status) {
  MSGPUT(what);
  MSGPUT("The CHANGE command is terminated");
  MSGUSE(2);
  AINTRY(1);
  status = 1;
}

// The directions and Froude numbers of the shown variable.
struct Cases {
  // Both arrays are sized for the largest case count up front, so callers must go by ndir and
  // nfws, never by size().
  std::vector<float> dirs = std::vector<float>(kRsMaxCases);
  std::vector<float> fws = std::vector<float>(kRsMaxCases);
  int ndir = 0, nfws = 0;
};
Cases casesOf(std::string_view name) {
  Cases c;
  int st = 0;
  RSTRCW(name, c.ndir, c.dirs, c.nfws, c.fws, st);
  // Only a negative status empties the lists; with a positive one the counts stay as RSTRCW set
  // them.
  if (st < 0) c.ndir = c.nfws = 0;
  return c;
}

// The data step: the shown variable's text and table at the current case.
void dataStep(std::string_view field, int& status) {
  ChangeState& s = PCCHST();
  std::string type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  int cpx = 0, st = 0;
  float depth = 0.0f;
  RSTRCC("GET", s.variable, FText(type), TextArray(std::span<std::string>(text)), cpx, depth, st);
  std::vector<float> f(kRsMaxFrequencies), re(kRsMaxFrequencies), im(kRsMaxFrequencies);
  int n = 0;
  RSTRCD(s.variable, s.direction, s.froude, n, f, re, im, st);
  // A variable with no data at this direction and Froude number shows an empty table; the status
  // is then cleared, so only a failed put makes the step fail.
  if (st != 0) n = 0;
  st = 0;
  // The description depends on the variable alone, so it is put when the command opens ("Upd") or
  // the name changes ("Nam"), not when only the direction or Froude number does.
  if (field == "Upd" || field == "Nam") XSPTXT("Descr", text[0], st);
  int put = 0;
  if (st == 0) XSPRVC("Freq", f, n, put, st);
  if (st == 0) XSPRVC("RPart", re, n, put, st);
  if (st == 0) XSPRVC("IPart", im, n, put, st);
  if (st != 0) status = 1;
}

// Each branch first brings the remembered variable, Froude number and direction up to date; the
// shared dataStep at the end then reads the table for that state. A failed get or put leaves
// before the table is touched.
void updateVariable(std::string_view code, std::string_view field, int& status) {
  ChangeState& s = PCCHST();
  int st = 0;
  if (!EFEXIS("TRC.NAM", " ", " ")) return terminated("No response variables exist", status);
  if (code == "Cha+RVa+Upd") {
    // The first listed name becomes the shown variable; with an empty list the remembered one
    // stays.
    if (pc::listNames("TRC.NAM", " ") > 0) s.variable = pc::PCWORK().names[0].substr(0, 8);
    const Cases c = casesOf(s.variable);
    XSPTXT("Name", s.variable, st);
    s.direction = c.ndir > 0 ? c.dirs[0] : 0.0f;
    s.froude = c.nfws > 0 ? c.fws[0] : 0.0f;
    // A lone Froude number of zero offers nothing to choose, so it gives 0; a lone 0.2, or two or
    // more numbers, gives -1.
    const bool several = c.nfws >= 2 || (c.nfws == 1 && c.fws[0] != 0.0f);
    if (st == 0) AIVALD("Froud", several ? -1 : 0, st);
  } else if (code == "Cha+RVa+Nam+Upd") {
    std::string name(8, ' ');
    XSGTXT("Name", FText(name), st);
    if (st == 0) {
      s.variable = name;
      // The old Froude number and direction may not exist for the new variable, so both go back to
      // its first cases before the table is read.
      const Cases c = casesOf(s.variable);
      s.froude = c.nfws > 0 ? c.fws[0] : 0.0f;
      XSPREA("Froud", s.froude, st);
      if (st == 0) AIVALD("Froud", c.nfws >= 2 ? -1 : 0, st);
      s.direction = c.ndir > 0 ? c.dirs[0] : 0.0f;
      if (st == 0) XSPREA("WavDir", s.direction, st);
    }
  } else if (code == "Cha+RVa+Fro+Upd") {
    float fr = 0.0f;
    XSGREA("Froud", fr, st);
    if (st == 0) {
      s.froude = fr;
      const Cases c = casesOf(s.variable);
      s.direction = c.ndir > 0 ? c.dirs[0] : 0.0f;
      XSPREA("WavDir", s.direction, st);
    }
  } else if (code == "Cha+RVa+Dir+Upd") {
    // The table shown is the one of the current Froude number.
    float d = 0.0f;
    XSGREA("WavDir", d, st);
    if (st == 0) s.direction = d;
  } else if (code == "Cha+RVa+Nms+Upd") {
    // Only the multiple-name field is cleared here; the table of the remembered variable is still
    // put afterwards, without its description.
    AIUNDF("Names", st);
  }
  if (st != 0) {
    status = 1;
    return;
  }
  dataStep(field, status);
}


void updateMatrix(std::string_view code, std::string_view field, bool multiple, int& status) {
  int st = 0;
  if (code == "Cha+Mat+Upd") {
    if (multiple) {
      AIVALD("Body", -1, st);
      // The same two calls fill the Body list in PCCHAF, so the default put here is the first name
      // of that list.
      int n = pc::listNames("SUP.NAM", " ", kCommon), dropped = 0;
      RSLBPR(pc::kWorkRoom, pc::PCWORK().names, n, dropped);
      if (st == 0 && n > 0) XSPTXT("Body", pc::PCWORK().names[0], st);
    } else {
      AIVALD("Body", 0, st);
    }
    for (const char* f : {"BElem", "RElem", "BVal", "RVal"})
      if (st == 0) AIUNDF(f, st);
    if (st == 0) XSPALT("MatTyp", "Body Matrix", st);
    if (st != 0) status = 1;
    return;
  }
  // Only the two element fields have a value to show; an update from any other matrix field ends
  // here with the status unchanged.
  if (field != "BEl" && field != "REl") return;
  const bool mass = field == "BEl";
  const std::string prefix = mass ? "B" : "R";
  std::string body;
  if (!pc::matrixBody(multiple, body, false, status)) return;
  int ij = 0;
  XSGINT(prefix + "Elem", ij, st);
  if (st != 0) {
    status = 1;
    return;
  }
  std::array<float, 36> m{};
  int rows = 6, cols = 6;
  RSMACD(body, mass ? "BODYMASS" : "RESTORIN", 0.0f, rows, cols, m, st);
  // The element code holds the row in the tens and the column in the units: 35 is row 3, column 5.
  // The range test refuses codes such as 30 or 71, which would index outside the 6 x 6 matrix.
  const int i = ij / 10, j = ij % 10;
  if (st != 0 || i < 1 || i > 6 || j < 1 || j > 6) {
    status = 1;
    return;
  }
  XSPINT(prefix + "Elem", ij, st);
  // The matrix is stored column by column: element 35 is at (5 - 1) x 6 + (3 - 1) = 26.
  if (st == 0) XSPREA(prefix + "Val", m[static_cast<std::size_t>((j - 1) * 6 + (i - 1))], st);
  // Accept chooses between the B and R fields by MatTyp, so it is set here to the matrix whose
  // element was shown last.
  if (st == 0) XSPALT("MatTyp", mass ? "Body Matrix" : "Restoring", st);
  if (st != 0) status = 1;
}

// The row of a specific point of the common data set, JNOADR when none.
int pointRow(std::string_view name, int& idtab) {
  int idnam = 0, kind = 0, st = 0;
  DEDIGT("SPP.NAM", idtab, idnam, kind, st);
  // An unknown SPP.NAM field gives the same result as a missing row, so the caller has one value
  // to test.
  if (st != 0) return JNOADR;
  int ix = 0, row = JNOADR;
  DSKCH1(idtab, idnam, padded(name, 8), ix, row);
  return row;
}

void updatePoint(std::string_view code, int& status) {
  pc::KeepDataSet::select(kCommon);
  int st = 0;
  if (!EFEXIS("SPP.NAM", " ", " ")) return terminated("No specific points exist", status);
  if (code == "Cha+SPP+Upd") {
    // No point is chosen when the command opens, so its fields are cleared; they are filled once a
    // name is given.
    for (const char* f : {"Descr", "XCoor", "YCoor", "ZCoor"})
      if (st == 0) AIUNDF(f, st);
    if (st != 0) status = 1;
    return;
  }
  std::string name(8, ' ');
  XSGTXT("Name", FText(name), st);
  if (st != 0) {
    status = 1;
    return;
  }
  int idtab = 0;
  const int row = pointRow(name, idtab);
  if (row == JNOADR) {
    // Never read a missing row.
    MSGPUT("Specific point named $$$$$$$$ does not exist");
    MSGFTX(name);
    MSGUSE(2);
    status = 1;
    return;
  }
  std::string text(72, ' ');
  std::array<float, 3> xyz{};
  RSSPPC(name, FText(text), xyz, st);
  if (st != 0) {
    status = 1;
    return;
  }
  XSPTXT("Descr", text, st);
  if (st == 0) XSPREA("XCoor", xyz[0], st);
  if (st == 0) XSPREA("YCoor", xyz[1], st);
  if (st == 0) XSPREA("ZCoor", xyz[2], st);
  if (st != 0) status = 1;
}

// The type of a wave spectrum of the common data set (directional first).
std::string spectrumType(std::string_view name, std::array<float, 9>& par) {
  // Returns the type without trailing blanks, ready to compare with the plain type names, or an
  // empty string when neither table has the spectrum. par receives the parameters.
  std::string type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  std::array<int, 2> scl{};
  int npar = 9, st = 0;
  EFDWCD("GET", name, FText(type), TextArray(std::span<std::string>(text)), scl, npar, par, st);
  if (st != 0) {
    // npar is passed by reference and the first call may have changed it, so the room in par is
    // stated again before the second table is tried.
    npar = 9;
    EFFUND("GET", name, FText(type), TextArray(std::span<std::string>(text)), scl, npar, par, st);
  }
  return st == 0 ? std::string(trimmedView(type)) : std::string();
}

// On opening, the first listed spectrum is shown; otherwise the name comes from the input field.
// Either way it is remembered before CHWFIL fills the other fields.
void updateSpectrum(std::string_view code, int& status) {
  pc::KeepDataSet::select(kCommon);
  int st = 0;
  if (!EFEXIS("FUN.NAM", "WAV-SPC", " ")) return terminated("No wave spectra exist", status);
  std::string name(8, ' ');
  if (code == "Cha+WSP+Upd") {
    std::vector<std::string> names(pc::kWorkRoom < 1000 ? pc::kWorkRoom : 1000,
                                   std::string(8, ' '));
    int n = 0;
    EFFLNA("FUN.NAM", "WAV-SPC", static_cast<int>(names.size()), n,
           TextArray(std::span<std::string>(names)), false);
    if (n > 0) name = names[0];
    XSPTXT("Name", name, st);
    // The most points the spectrum routines read from the tables.
    int lst = 0;
    // The limits report into lst, apart from st, so a limit that can't be set does not fail the
    // command.
    for (const char* f : {"Freq", "Dens"}) XSPLIM(f, kUserSpectrumPoints, lst);
    for (const char* f : {"Head", "Freq-2D", "Dens-2D"}) XSPLIM(f, kUser2dSpectrumRows, lst);
  } else {
    XSGTXT("Name", FText(name), st);
  }
  if (st != 0) {
    status = 1;
    return;
  }
  PCCHST().spectrum = name;
  // FText needs a string it can refer to, and code is only a view, hence the copy.
  std::string action(code);
  pcRoutines().CHWFIL(FText(action), st);
  status = st == 0 ? 0 : 1;
}

// Works on the remembered spectrum, not on the name field, so an update of the spectrum must have
// come before.
void parameterNames(int& status) {
  pc::KeepDataSet::select(kCommon);
  std::array<float, 9> par{};
  const std::string type = spectrumType(PCCHST().spectrum, par);
  std::vector<std::string> names;
  if (type == "WAV-SPC-PM" || type == "WAV-SPC-US2D")
    names = {"Hs", "Tz"};
  else if (type == "WAV-SPC-ISSC")
    names = {"Hs", "T1"};
  else if (type == "WAV-SPC-JONSWAP") {
    // The ninth parameter is a flag kept as a real; adding 0.5 before truncation makes 0.9999
    // count as 1. It decides which pair of names comes first.
    if (static_cast<int>(par[8] + 0.5f) == 1)
      names = {"Hs", "Tz"};
    else
      names = {"Alpha", "Omega-p"};
    // The three shape parameters follow either pair, so a JONSWAP list has five names, for example
    // Hs, Tz, Gamma, Sigma-A, Sigma-B.
    for (const char* n : {"Gamma", "Sigma-A", "Sigma-B"}) names.emplace_back(n);
  } else if (type == "WAV-SPC-GAMMA")
    names = {"Hs", "Tz", "L", "N"};
  else if (type == "WAV-SPC-TH")
    names = {"Hs", "Tp"};
  else if (type == "WAV-SPC-OCHIHUBB")
    names = {"HsS", "TpS", "GamS", "HsW", "TpW", "GamW"};
  // Any other type has no parameter list: an empty one is put.
  int put = 0, st = 0;
  XSPTVC("Param", names, static_cast<int>(names.size()), put, st);
  if (st == 0) XSPREA("Rot", 0.0f, st);
  if (st != 0) status = 1;
}

// Carries out the change from what the input fields hold now, not from the remembered state. The
// statuses of the routines called are folded into 0 or 1 at the end.
void accept(std::string_view obj, bool multiple, int& status) {
  PcRoutines& r = pcRoutines();
  int st = 0;
  if (obj == "Cha+RVa") {
    std::string type(20, ' ');
    XSGALT("Type", FText(type), st);
    if (st != 0) {
      status = 1;
      return;
    }
    if (trimmedView(type) == "Mirror") {
      auto& names = pc::PCWORK().names;
      int n = 0;
      XSGTVC("Names", pc::kWorkRoom, names, n, st);
      // Only the first n entries of the shared name array were filled by this read; the rest may
      // hold names from earlier lists.
      if (st == 0) r.MIRRVA(n, std::span<std::string>(names).first(static_cast<std::size_t>(n)), st);
    } else {
      std::string name(8, ' '), text(72, ' ');
      XSGTXT("Name", FText(name), st);
      if (st == 0) XSGTXT("Descr", FText(text), st);
      if (st == 0) r.CHRVAL(name, text, st);
    }
  } else if (obj == "Cha+Mat") {
    std::string body;
    if (!pc::matrixBody(multiple, body, true, status)) return;
    // With a single body the accessors get this fixed name, blank-padded to eight, whatever
    // matrixBody left in body.
    if (!multiple) body = padded("DUMMY", 8);
    std::string type(20, ' ');
    XSGALT("MatTyp", FText(type), st);
    if (st != 0) {
      status = 1;
      return;
    }
    const bool mass = trimmedView(type) == "Body Matrix";
    const std::string prefix = mass ? "B" : "R";
    int ij = 0;
    float value = 0.0f;
    XSGINT(prefix + "Elem", ij, st);
    if (st == 0) XSGREA(prefix + "Val", value, st);
    const int i = ij / 10, j = ij % 10;
    if (st != 0 || i < 1 || i > 6 || j < 1 || j > 6) {
      status = 1;
      return;
    }
    const std::string kind = mass ? "BODYMASS" : "RESTORIN";
    std::array<float, 36> m{};
    int rows = 6, cols = 6;
    // The accessors read and write whole matrices, so the stored one is read, one element replaced
    // and all 36 written back. If the read fails nothing is written, as the zeros in m would wipe
    // out the other elements. Changing 35 does not change 53.
    RSMACD(body, kind, 0.0f, rows, cols, m, st);
    if (st == 0) {
      m[static_cast<std::size_t>((j - 1) * 6 + (i - 1))] = value;
      RSMACP(body, kind, 0.0f, 6, 6, m, st);
    }
  } else if (obj == "Cha+SPP") {
    pc::PointFields p;
    st = pc::readPoint(p);
    if (st == 0) {
      pc::KeepDataSet::select(kCommon);
      r.DEFSPP(2, p.name, p.text, p.xyz, st);
    }
  } else if (obj == "Cha+WSP") {
    std::string name(8, ' ');
    XSGTXT("Name", FText(name), st);
    if (st != 0) {
      status = 1;
      return;
    }
    pc::KeepDataSet::select(kCommon);
    std::array<float, 9> par{};
    // The stored type, not an input field, picks the routine, so a spectrum is changed as the type
    // it already has. A name found in neither table gives an empty type and ends with status 1.
    const std::string type = spectrumType(name, par);
    if (type == "WAV-SPC-GAMMA") r.CHWGAM(st);
    else if (type == "WAV-SPC-JONSWAP") r.CHWJON(st);
    else if (type == "WAV-SPC-PM") r.CHWPMO(st);
    else if (type == "WAV-SPC-TH") r.CHWTOR(st);
    else if (type == "WAV-SPC-OCHIHUBB") r.CHWOCH(st);
    else if (type == "WAV-SPC-USER") r.CHWUSR(st);
    else if (type == "WAV-SPC-US2D") r.CHWU2D(st);
    else if (type == "WAV-SPC-ISSC") r.CHWISS(st);
    else st = 1;
  }
  status = st == 0 ? 0 : 1;
}

}  // namespace

// Names go back to eight blanks, direction and Froude number to zero.
void pc::resetChangeState() { PCCHST() = ChangeState{}; }

// Tries the name lists first, then the other list codes, the updates by their ending and the
// accepts by their third part; a code that fits none is refused.
void PCCHAF(FText action, int& status) {
  status = 0;
  const std::string code = pc::actionOf(action);
  int multipleBody = 0;
  DAGEIC("MULTIPLE BODY", multipleBody);
  const bool multiple = multipleBody == 1;
  pc::KeepDataSet keep;
  // Codes are parts of three letters joined by "+", counted from 1: "Cha+RVa+Nam+Upd" gives
  // "Cha+RVa" and "Nam", while the shorter "Cha+RVa+Acc" gives "Acc" as its field.
  const std::string obj = pc::part(code, 1, 7);
  const std::string field = pc::part(code, 9, 3);
  int st = 0;
  for (const NameList& l : kNameLists) {
    if (code != l.code) continue;
    const int n = pc::listNames(l.field, l.filter, l.dir);
    if (n > 0) {
      status = pc::putNames(l.key, n) == 0 ? 0 : 1;
      return;
    }
    MSGPUT(l.empty);
    MSGUSE(2);
    AINTRY(1);
    status = 1;
    return;
  }
  if (code == "Cha+Mat+Bdy+Fil") {
    int n = pc::listNames("SUP.NAM", " ", kCommon), dropped = 0;
    if (multiple) RSLBPR(pc::kWorkRoom, pc::PCWORK().names, n, dropped);
    status = pc::putNames("Body", n) == 0 ? 0 : 1;
  } else if (code == "Cha+Mat+BEl+Fil" || code == "Cha+Mat+REl+Fil") {
    std::vector<int> elems;
    // Offers 11 to 16, 21 to 26 and so on up to 66, the 36 codes that updateMatrix and accept
    // split back into row and column.
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) elems.push_back(10 * i + j);
    int put = 0;
    XSPIVC(field == "BEl" ? "BElem" : "RElem", elems, 36, put, st);
    status = st == 0 ? 0 : 1;
  } else if (pc::endsWith(code, "Upd")) {
    if (obj == "Cha+RVa")
      updateVariable(code, field, status);
    else if (obj == "Cha+Mat")
      updateMatrix(code, field, multiple, status);
    else if (obj == "Cha+SPP")
      updatePoint(code, status);
    else if (obj == "Cha+WSP")
      updateSpectrum(code, status);
  } else if (code == "Cha+RVa+Dir+Fil") {
    // The directions offered are those of the variable last shown; if its cases can't be read, the
    // list put is empty.
    const Cases c = casesOf(PCCHST().variable);
    int put = 0;
    XSPRVC("WavDir", c.dirs, c.ndir, put, st);
    status = st == 0 ? 0 : 1;
  } else if (code == "Cha+WSP+Par+Fil") {
    parameterNames(status);
  } else if (field == "Acc") {
    accept(obj, multiple, status);
  } else {
    refuseActionCode("PCCHAF", action, status);
  }
}

}  // namespace wr
