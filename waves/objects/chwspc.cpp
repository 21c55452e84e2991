// waves/objects/chwspc.cpp: CHANGE WAVE-SPECTRUM: the fill of the change
// dialog for a stored spectrum and the change routines of the types kept
// as FUN rows. A change reads and evaluates everything before it writes:
// a refused change leaves the stored row as it was.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/messag.h"
#include "fatigue/efaccess.h"
#include "ui/framework/base/binding.h"
#include "waves/objects/wscommon.h"
#include "waves/objects/wsobjects.h"
#include "waves/rows/funrow.h"
#include "waves/rows/tfwork.h"

namespace wr {
namespace {

using namespace wsobj;

constexpr int kTypeLength = 16;
constexpr int kSpcTypLength = 20;
constexpr int kStateLength = 18;
constexpr int kStateCount = 10;
constexpr int kMostParameters = 9;

// The panel of a type: its application state and its "SpcTyp" text, in the
// order of the change dialog's type index.
struct Panel {
  std::string_view type, state, spcTyp;
};
constexpr std::array<Panel, 8> kPanels{{{"WAV-SPC-GAMMA", "SpcGamma", "General Gamma"},
                                        {"WAV-SPC-JONSWAP", "SpcJonswap", "JONSWAP"},
                                        {"WAV-SPC-PM", "SpcPM", "Pierson Moskowitz"},
                                        {"WAV-SPC-USER", "SpcUser", "User Specified"},
                                        {"WAV-SPC-US2D", "SpcUS2D", "2D User Specified"},
                                        {"WAV-SPC-TH", "SpcTh", "Torsethaugen"},
                                        {"WAV-SPC-OCHIHUBB", "SpcOcciHubb", "Ochi Hubble"},
                                        {"WAV-SPC-ISSC", "SpcISSC", "ISSC"}}};
constexpr std::string_view kJonHsTz = "JonHsTz";
constexpr std::string_view kJonOmega = "JonOmega";

// A stored row as a change reads and rewrites it.
struct Row {
  std::string name;
  std::string type = std::string(kTypeLength, ' ');
  std::vector<std::string> txt = std::vector<std::string>(3, std::string(kDescrLength, ' '));
  std::array<int, 2> scl{1, 1};
  std::vector<float> par;
  // P(k), k from 1; 0 beyond the stored parameters.
  float p(int k) const {
    return k >= 1 && k <= static_cast<int>(par.size()) ? par[static_cast<std::size_t>(k - 1)] : 0.0f;
  }
};

// The control data of a FUN (or, with dwc, DWC) row; false when it is
// missing (the FUN accessor reports that itself).
bool getRow(bool dwc, std::string_view name, int npar, Row& r) {
  r.name = padded(name, kNameLength);
  r.par.assign(static_cast<std::size_t>(npar), 0.0f);
  int n = npar, st = 0;
  TextArray txt(std::span<std::string>(r.txt));
  if (dwc) {
    EFDWCD("GET", r.name, FText(r.type), txt, r.scl, n, r.par, st);
  } else {
    EFFUND("GET", r.name, FText(r.type), txt, r.scl, n, r.par, st);
  }
  if (st != 0) return false;
  r.par.resize(static_cast<std::size_t>(std::clamp(n, 0, npar)));
  return true;
}

const Panel* panelOf(std::string_view type) {
  for (const Panel& p : kPanels)
    if (trimmedView(type) == p.type) return &p;
  return nullptr;
}

bool putReals(std::initializer_list<std::pair<std::string_view, float>> fields) {
  for (const auto& [ident, value] : fields) {
    int st = 0;
    XSPREA(ident, value, st);
    if (st != 0) return false;
  }
  return true;
}

bool putText(std::string_view ident, std::string_view text, int length) {
  int st = 0;
  XSPTXT(ident, padded(text, static_cast<std::size_t>(length)), st);
  return st == 0;
}

// The application states of the panel: the type's own (and for Jonswap
// the parameter form's) set, the others cleared.
bool putStates(const Panel& panel, bool hsTz) {
  const bool jonswap = panel.type == "WAV-SPC-JONSWAP";
  std::vector<std::string> set(kStateCount, std::string(kStateLength, ' '));
  std::vector<std::string> clr = set;
  std::size_t ns = 0, nc = 0;
  const auto add = [](std::vector<std::string>& list, std::size_t& n, std::string_view state) {
    list[n++] = padded(state, kStateLength);
  };
  add(set, ns, panel.state);
  if (jonswap) {
    add(set, ns, hsTz ? kJonHsTz : kJonOmega);
  } else {
    add(set, ns, kJonHsTz);
    add(set, ns, kJonOmega);
  }
  for (const Panel& p : kPanels)
    if (&p != &panel) add(clr, nc, p.state);
  if (jonswap) add(clr, nc, hsTz ? kJonOmega : kJonHsTz);
  int put = 0, st1 = 0, st2 = 0;
  XSPTVC("SetAppState", set, kStateCount, put, st1);
  XSPTVC("ClrAppState", clr, kStateCount, put, st2);
  return st1 == 0 && st2 == 0;
}

// The stored points of a user spectrum into "Freq" and "Dens" (at most
// P(1) of them).
bool putUserPoints(const Row& r) {
  const int n = static_cast<int>(r.p(1));  // truncated
  if (n < 1) return true;
  std::vector<float> x(kFunMaxValues), y(kFunMaxValues);
  int m = 0, st = 0;
  EFFUNG(r.name, m, x, y, st);
  if (st != 0) return false;
  const int k = std::min(n, m);
  int put = 0;
  XSPRVC("Freq", x, k, put, st);
  if (st != 0) return false;
  XSPRVC("Dens", y, k, put, st);
  return st == 0;
}

bool fillPanel(const Panel& panel, const Row& r) {
  const std::string_view t = panel.type;
  if (t == "WAV-SPC-GAMMA")
    return putReals({{"GHs", r.p(2)}, {"GTz", r.p(3)}, {"GSL", r.p(5)}, {"GSN", r.p(6)}});
  if (t == "WAV-SPC-JONSWAP") {
    if (std::lround(r.p(9)) == 1)
      return putText("SHsAl", "Hs Tz", kSpcTypLength) &&
             putReals({{"JHs", r.p(2)}, {"JTz", r.p(3)}, {"JSHGam", r.p(6)}, {"JSHSiA", r.p(7)},
                       {"JSHSiB", r.p(8)}});
    return putText("SHsAl", "Alpha OmegaP", kSpcTypLength) &&
           putReals({{"JAlp", r.p(5)}, {"JOmP", r.p(4)}, {"JSAGam", r.p(6)}, {"JSASiA", r.p(7)},
                     {"JSASiB", r.p(8)}});
  }
  if (t == "WAV-SPC-PM") return putReals({{"PHs", r.p(2)}, {"PTz", r.p(3)}});
  if (t == "WAV-SPC-USER") return putUserPoints(r);
  if (t == "WAV-SPC-US2D") return putReals({{"Rot", 0.0f}});
  if (t == "WAV-SPC-TH")
    return putReals({{"THs", r.p(2)}, {"TTp", r.p(5)}}) &&
           putText("Version", std::lround(r.p(6)) == 3 ? "Full" : "Simplified", 10);
  if (t == "WAV-SPC-OCHIHUBB")
    return putReals({{"OHHss", r.p(4)}, {"OHTps", r.p(5)}, {"OHShs", r.p(6)}, {"OHHsw", r.p(7)},
                     {"OHTpw", r.p(8)}, {"OHShw", r.p(9)}});
  return putReals({{"IHs", r.p(2)}, {"IT1", r.p(3)}});  // ISSC
}

// ---- change routines ----

// The row named in "Name", which must be of the type, with its
// description replaced by "Descr" (text lines 2 and 3, type and scales
// stay); false (status 1) when it cannot be read.
bool loadRow(std::string_view type, int npar, Row& r, int& status) {
  status = 1;
  std::string name;
  if (!readText("Name", kNameLength, name)) return false;
  if (!getRow(false, name, npar, r)) {
    MSGPUT("Wave spectrum $$$$$$$$ does not exist");
    MSGFTX(name);
    MSGUSE(2);
    return false;
  }
  if (trimmedView(r.type) != type) {
    MSGPUT("Wave spectrum $$$$$$$$ is of type $$$$$$$$$$$$$$$$");
    MSGPUT("The wave spectrum is not changed");
    MSGFTX(name);
    MSGFTX(r.type);
    MSGUSE(2);
    return false;
  }
  std::string descr;
  if (!readText("Descr", kDescrLength, descr)) return false;
  r.txt[0] = descr;
  status = 0;
  return true;
}

// Rewrites the row's control data and its curve; false when the database
// refused the row.
bool storeRow(Row& r, std::vector<float>& par, int n, std::span<const float> x,
              std::span<const float> y) {
  int npar = static_cast<int>(par.size()), st = 0;
  EFFUND("PUT", r.name, FText(r.type), TextArray(std::span<std::string>(r.txt)), r.scl, npar, par,
         st);
  if (st != 0) return false;
  EFFUNP(r.name, n, x, y, st);
  return st == 0;
}

void reportNotChanged(std::string_view name, std::string_view reason = "its parameters do not define a spectrum.") {
  MSGPUT("Wave spectrum $$$$$$$$ is not changed:");
  MSGAPT(1, reason);
  MSGFTX(name);
  MSGUSE(2);
}

// Reads the panel's fields: the evaluator and its two arguments.
using ReadPanel = std::function<bool(const Row& r, Evaluate& eval, float& a, float& b)>;

// A parametric change: the row, the panel read and evaluated on the 1001
// frequencies of the data set current when the command started, then
// stored.
void changeParametric(std::string_view type, int nget, const ReadPanel& read, int& status) {
  status = 0;
  InCommon common;
  Row r;
  if (!loadRow(type, nget, r, status)) return;
  fillGrid(common.remembered());
  Evaluate eval;
  float a = 0.0f, b = 0.0f;
  if (!read(r, eval, a, b)) return void(status = 1);
  std::vector<float> par;
  if (!eval(a, b, par)) {
    reportNotChanged(r.name);
    return void(status = 1);
  }
  const TfWork& w = TFWORK();
  if (!momentsFinite(kGridPoints, w.TFWFRQ, w.TFWORD)) {
    reportNotChanged(r.name, "its spectral moments are not finite numbers.");
    return void(status = 1);
  }
  if (!storeRow(r, par, kGridPoints, w.TFWFRQ, w.TFWORD)) status = 1;
}

bool readReals(std::initializer_list<std::pair<std::string_view, float*>> fields) {
  for (const auto& [ident, value] : fields)
    if (!readReal(ident, *value)) return false;
  return true;
}

}  // namespace

void CHWFIL(FText action, int& status) {
  status = 0;
  InCommon common;
  if (XSTEST("Upd", view(action)) == 0) return;
  std::string name;
  if (!readText("Name", kNameLength, name)) return void(status = 1);
  Row r;
  const Panel* panel = nullptr;
  if (getRow(true, name, kMostParameters, r)) {
    panel = trimmedView(r.type) == "WAV-SPC-US2D" ? panelOf(r.type) : nullptr;
  } else if (funExists(name) && getRow(false, name, kMostParameters, r)) {
    panel = panelOf(r.type);
    if (panel != nullptr && panel->type == "WAV-SPC-US2D") panel = nullptr;
  }
  if (panel == nullptr) {
    MSGPUT("Change wave spectrum: Wave spectrum");
    MSGAPT(1, name);
    MSGAPT(1, "does not exists or is not supported by the");
    MSGAPT(1, "command.");
    MSGUSE(2);
    AINTRY(1);
    return void(status = 1);
  }
  const bool hsTz = std::lround(r.p(9)) == 1;
  if (!putStates(*panel, hsTz) || !putText("Descr", r.txt[0], kDescrLength) ||
      !putText("SpcTyp", panel->spcTyp, kSpcTypLength) || !fillPanel(*panel, r))
    status = 1;
}

void CHWGAM(int& status) {
  changeParametric("WAV-SPC-GAMMA", 6, [](const Row&, Evaluate& eval, float& hs, float& tz) {
    float l = 0, n = 0;
    if (!readReals({{"GHs", &hs}, {"GTz", &tz}, {"GSL", &l}, {"GSN", &n}})) return false;
    eval = gammaEval(l, n);
    return true;
  }, status);
}

void CHWJON(int& status) {
  changeParametric("WAV-SPC-JONSWAP", 9, [](const Row& r, Evaluate& eval, float& a, float& b) {
    const long kind = std::lround(r.p(9));
    float gam = 0, sa = 0, sb = 0;
    if (kind == 1) {
      if (!readReals({{"JHs", &a}, {"JTz", &b}, {"JSHGam", &gam}, {"JSHSiA", &sa}, {"JSHSiB", &sb}}))
        return false;
      eval = jonswapTzEval(gam, sa, sb, 1.0f);
    } else {
      if (!readReals({{"JAlp", &a}, {"JOmP", &b}, {"JSAGam", &gam}, {"JSASiA", &sa}, {"JSASiB", &sb}}))
        return false;
      eval = jonswapAlphaEval(gam, sa, sb, static_cast<float>(kind));
    }
    return true;
  }, status);
}

void CHWPMO(int& status) {
  changeParametric("WAV-SPC-PM", 4, [](const Row&, Evaluate& eval, float& hs, float& tz) {
    if (!readReals({{"PHs", &hs}, {"PTz", &tz}})) return false;
    eval = pmEval();
    return true;
  }, status);
}

void CHWISS(int& status) {
  changeParametric("WAV-SPC-ISSC", 4, [](const Row&, Evaluate& eval, float& hs, float& t1) {
    if (!readReals({{"IHs", &hs}, {"IT1", &t1}})) return false;
    eval = isscEval();
    return true;
  }, status);
}

void CHWTOR(int& status) {
  changeParametric("WAV-SPC-TH", 6, [](const Row&, Evaluate& eval, float& hs, float& tp) {
    if (!readReals({{"THs", &hs}, {"TTp", &tp}})) return false;
    bool ok = false;
    const int code = torsethaugenCode(ok);
    if (!ok) return false;
    eval = torsethaugenEval(code);
    return true;
  }, status);
}

void CHWOCH(int& status) {
  changeParametric("WAV-SPC-OCHIHUBB", 6, [](const Row&, Evaluate& eval, float&, float&) {
    std::array<float, 6> v{};
    if (!readReals({{"OHHss", &v[0]}, {"OHTps", &v[1]}, {"OHShs", &v[2]}, {"OHHsw", &v[3]},
                    {"OHTpw", &v[4]}, {"OHShw", &v[5]}}))
      return false;
    gravity();  // read as the other types do; the shape does not use it
    eval = ochiEval(v);
    return true;
  }, status);
}

void CHWUSR(int& status) {
  status = 0;
  InCommon common;
  Row r;
  if (!loadRow("WAV-SPC-USER", 3, r, status)) return;
  clearUserWork();
  TfWork& w = TFWORK();
  int n = 0;
  const int problem = readUserPoints(n);
  if (problem == -4) {
    MSGPUT("Maximum number of frequencies is: $$$$");
    MSGPUT("This number has been exceeded. Change of");
    MSGPUT("wave spectrum $$$$$$$$ is terminated");
    MSGFIN(kGridPoints);
    MSGFTX(r.name);
    MSGUSE(2);
    return void(status = 1);
  }
  if (problem == -1) return void(status = 1);
  if (problem == 0 && n == 0) {
    MSGPUT("All wave frequencies removed");
    MSGPUT("The wave spectrum is not changed");
    MSGUSE(2);
    return void(status = 1);
  }
  if (problem != 0) {
    reportUserPoints(problem, "The wave spectrum is not changed");
    return void(status = 1);
  }
  float hs = 0, tz = 0;
  if (!userSpectrum(n, w.TFWFRQ, w.TFWORD, hs, tz)) {
    MSGPUT("The spectral moments of the densities are not finite numbers");
    MSGPUT("The wave spectrum is not changed");
    MSGUSE(2);
    return void(status = 1);
  }
  std::vector<float> par{static_cast<float>(n), hs, tz};
  if (!storeRow(r, par, n, w.TFWFRQ, w.TFWORD)) status = 1;
}

}  // namespace wr
