// waves/objects/wseval.cpp: the evaluators of the parametric spectrum
// types, shared by creation and change: each fills TFWORD on the grid in
// TFWFRQ and gives the row's parameters.
#include <cmath>
#include <string>

#include "waves/gammom.h"
#include "waves/objects/wscommon.h"
#include "waves/ochi_gamma.h"
#include "waves/rows/tfwork.h"
#include "waves/wavesp.h"

namespace wr::wsobj {

namespace {

// A WAVESP code given (Hs, period) or, for code 12, (alpha, peak
// frequency); false when the evaluator refused its arguments.
bool wavesp(int code, float& hs, float& period, float& alpha, float& wp, float gam, float sa,
            float sb) {
  // The grid and the ordinates live in one shared TFWORK, so TFWFRQ must be filled (fillGrid)
  // before an evaluator runs, and each evaluation replaces the ordinates of the one before.
  TfWork& w = TFWORK();
  int ierr = 0;
  // hs, period, alpha and wp go in by reference: callers set the known ones, start the others at 0
  // and read them back afterwards for the row's parameters.
  WAVESP(code, kGridPoints, w.TFWFRQ, w.TFWORD, hs, period, alpha, wp, 0.0f, gam, sa, sb, gravity(),
         ierr);
  return ierr == 0;
}

}  // namespace

float gravity() { return realSetting("GRAVITY", 9.81f); }

Evaluate gammaEval(float l, float n) {
  return [l, n](float hs, float tz, std::vector<float>& par) {
    // Written as a negated comparison so that a NaN height is refused along with a negative one.
    // GGASPC reports no status and would just give zero ordinates, so the parameters are checked
    // here first.
    if (!(hs >= 0.0f) || !generalGammaValid(tz, l, n)) return false;
    TfWork& w = TFWORK();
    GGASPC(kGridPoints, w.TFWFRQ, hs, tz, l, n, w.TFWORD);
    par = {0.0f, hs, tz, 0.0f, l, n};
    return true;
  };
}

Evaluate pmEval() {
  return [](float hs, float tz, std::vector<float>& par) {
    float alpha = 0.0f, wp = 0.0f;
    if (!wavesp(kWsPmTz, hs, tz, alpha, wp, 0.0f, 0.0f, 0.0f)) return false;
    par = {1001.0f, hs, tz, wp};
    return true;
  };
}

Evaluate isscEval() {
  return [](float hs, float t1, std::vector<float>& par) {
    float alpha = 0.0f, wp = 0.0f;
    if (!wavesp(kWsIssc, hs, t1, alpha, wp, 0.0f, 0.0f, 0.0f)) return false;
    par = {1001.0f, hs, t1, wp};
    return true;
  };
}

Evaluate jonswapTzEval(float gam, float sa, float sb, float kind) {
  return [=](float hs, float tz, std::vector<float>& par) {
    float alpha = 0.0f, wp = 0.0f;
    if (!wavesp(kWsJonswapTz, hs, tz, alpha, wp, gam, sa, sb)) return false;
    // Both Jonswap evaluators store the same order, so a reader of the row need not know which
    // pair was given; here wp and alpha come from WAVESP.
    par = {1001.0f, hs, tz, wp, alpha, gam, sa, sb, kind};
    return true;
  };
}

Evaluate jonswapAlphaEval(float gam, float sa, float sb, float kind) {
  return [=](float alpha, float wp, std::vector<float>& par) {
    float hs = 0.0f, tz = 0.0f;
    // The alpha test comes first and short-circuits, so a zero, negative or NaN alpha leaves
    // TFWORD untouched; wp is left to WAVESP's own status.
    if (!(alpha > 0.0f) || !wavesp(kWsJonswapAlpha, hs, tz, alpha, wp, gam, sa, sb)) return false;
    par = {1001.0f, hs, tz, wp, alpha, gam, sa, sb, kind};
    return true;
  };
}

float jonswapTzPerTp(float gam, float sa, float sb) {
  float hs = 1.0f, period = 10.0f, alpha = 0.0f, wp = 0.0f;
  // Tp = 10 goes in as period and Tz comes back in the same variable, so a returned 7.5 gives
  // 0.75. TFWORD is handed over as work space: call this before evaluating ordinates that are to
  // be kept.
  if (!wavesp(kWsJonswapTp, hs, period, alpha, wp, gam, sa, sb)) return 0.0f;
  return period / 10.0f;
}

Evaluate torsethaugenEval(int code) {
  return [code](float hs, float tp, std::vector<float>& par) {
    // Refuses zero, negative and NaN before the division; Tp = 10 then gives wp = 0.628.
    if (!(tp > 0.0f)) return false;
    float wp = kTwoPi / tp;
    float period = 0.0f, alpha = 0.0f;
    if (!wavesp(code, hs, period, alpha, wp, 0.0f, 0.0f, 0.0f)) return false;
    par = {1001.0f, hs, period, wp, tp, static_cast<float>(code)};
    return true;
  };
}

int torsethaugenCode(bool& ok) {
  std::string version;
  ok = readText("Version", 10, version);
  // A code is returned even when the read failed, so callers must look at ok first.
  return version.substr(0, 4) == "Full" ? kWsTorsethaugen : kWsTorsethaugenSimple;
}

Evaluate ochiEval(std::array<float, 6> v) {
  return [v](float, float, std::vector<float>& par) {
    const auto [h1, t1, s1, h2, t2, s2] = v;
    // Periods and shapes at or below 0 pass, because OCHSPC treats such a component as absent.
    if (!finite({h1, t1, s1, h2, t2, s2}) || h1 < 0.0f || h2 < 0.0f) return false;
    TfWork& w = TFWORK();
    float hs = 0.0f, tz = 0.0f;
    OCHSPC(kGridPoints, w.TFWFRQ, h1, t1, s1, h2, t2, s2, hs, tz, w.TFWORD);
    // Two absent components, or two zero heights, add up to hs = 0 and are refused here, after
    // TFWORD has been overwritten.
    if (!(hs > 0.0f) || !std::isfinite(hs) || !std::isfinite(tz)) return false;
    par = {1001.0f, hs, tz, h1, t1, s1, h2, t2, s2};
    return true;
  };
}

}  // namespace wr::wsobj
