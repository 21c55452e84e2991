// commands/present/display/disrva.cpp: first-order response variables
// against angular frequency, period, wave length, frequency of encounter or
// frequency in Hz: the amplitude of every combination of body, variable,
// direction and Froude number; or, for the first combination with data,
// the phase above the amplitude, or the real and imaginary parts.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "commands/present/display/discommon.h"
#include "commands/present/display/displays.h"
#include "common/machcon.h"
#include "common/messag.h"
#include "database/dalib.h"
#include "common/numfmt.h"
#include "drawing/drawing.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "waves/abscissa.h"
#include "waves/encfrq.h"

namespace wr {

namespace {

constexpr float kPi = 3.14159265f;
// Codes compared with the ORDINATE VALUES setting. The two later ones show a single case and need
// complex data, while kAmplitude gathers curves from all combinations.
constexpr int kAmplitude = 1, kPhaseAmplitude = 2, kRealImaginary = 3;

// One case of a transfer function, converted in place.
struct Case {
  // Set to the array capacity before each read and holds the number of frequencies found
  // afterwards. The vectors keep their full size, so only their first n entries belong to the
  // current case.
  int n = 0;
  std::vector<float> w = std::vector<float>(kRsMaxFrequencies), re = std::vector<float>(kRsMaxFrequencies),
                     im = std::vector<float>(kRsMaxFrequencies), amp = std::vector<float>(kRsMaxFrequencies),
                     phase = std::vector<float>(kRsMaxFrequencies);
};

// Turns round the first n entries only; reversing the whole vector would bring leftovers from
// behind the valid range to the front.
void reverse(std::vector<float>& v, int n) { std::reverse(v.begin(), v.begin() + n); }

// The variables that ORDINATE UNITS 2 turns from radians into degrees; all others keep their
// stored unit.
bool inDegrees(std::string_view name) { return name == "ROLL" || name == "PITCH" || name == "YAW"; }

// Builds one message piece by piece. The fill calls must follow the text holding their $ fields
// and keep its order: name first, then direction. Froude number and body are added only where they
// tell combinations apart.
void tooManyCurves(std::string_view name, float dir, bool withFroude, float froude, std::string_view body) {
  MSGPUT("Too many curves. Display of $$$$$$$$ $$$.$");
  MSGFTX(name);
  MSGFRE(dir);
  if (withFroude) {
    MSGAPT(1, "$$.$$");
    MSGFRE(froude);
  }
  if (!body.empty()) {
    MSGAPT(1, "in body $$$$$$$$");
    MSGFTX(body);
  }
  MSGAPT(1, "ignored");
  MSGUSE(1);
}

// The default case hands back a view of the caller's line2, so call this after the last case has
// been read and leave that string unchanged while the title is in use.
std::string_view xTitleOf(int abscissa, std::string_view line2) {
  switch (abscissa) {
    case 2: return "Wave period (seconds)";
    case 3: return "Wave length (m)";
    case 4: return "Angular Frequency of Encounter (rad/s)";
    case 5: return "Frequency (Hz)";
    default: return line2;
  }
}

}  // namespace

// On return status counts the combinations that could not be stored as curves, or is -1 when
// setting up or drawing a graph fails. Combinations without data are passed over and do not raise
// it.
void DISRVA(int nbody, DisNames bodies, int nname, DisNames names, int ndir, DisReals dirs, int nfws,
            DisReals fws, int& status) {
  status = 0;
  const float tiny = RMACHC(1);
  dsp::KeepDirectory keep;
  std::array<std::string, 7> titles;  // 1..6
  // The lines get their full width first because DWOTIT writes into the storage of the string that
  // FText wraps.
  titles.fill(std::string(60, ' '));
  const int abscissa = daInt("ABSCISSA AXIS", 1);
  const int ordinate = daInt("ORDINATE VALUES", kAmplitude);
  const int units = daInt("ORDINATE UNITS", 1);
  int userTitles = 0;
  if (ordinate == kPhaseAmplitude) {
    // The amplitude below, the phase above it: the user's title lines go
    // with the phase.
    for (int l = 1; l <= 4; ++l) {
      // Keeps the user's line before the title lines are blanked further down; it is put back once
      // the phase graph is current.
      DWOTIT("GET", l, FText(titles[static_cast<std::size_t>(l)]));
      if (!trimmedView(titles[static_cast<std::size_t>(l)]).empty()) ++userTitles;
    }
    int st = 0;
    DWEDIS(st);
    // Left, right, bottom and top as fractions of the display. Each user title line lowers the top
    // by 0.05 to give the phase graph more room: no lines give 0.6, two give 0.5. The phase
    // viewport must use the same expression or the graphs overlap or part.
    const std::array<float, 4> lower{0, 1, 0, 0.6f - 0.05f * static_cast<float>(userTitles)};
    if (st == 0) DWSVPT("GRAPH", "WAVEREST GRAPH", lower, st);
    if (st == 0) DWBDIS("GRAPH", "WAVEREST GRAPH", st);
    if (st != 0) {
      status = -1;
      return;
    }
    // Title lines of another display are not left over the amplitude.
    for (int l = 1; l <= 6; ++l) dsp::titleLine(l, " ");
  }

  const std::vector<float> froude = dsp::froudeList(nfws, fws);
  const bool withFroude = nfws > 0;
  Case c;
  int shown = 0, phaseCurve = -1;
  float largest = 0;
  std::string line2(46, ' ');
  // Returning true goes on with the next body and name; returning false ends the walk, which the
  // phase and real/imaginary displays do after their first case with data.
  dsp::forEachBodyName(nbody, bodies, nname, names, [&](std::string_view body, const std::string& name) {
    dsp::TransferControl control;
    int st = 0;
    {
      dsp::Quiet quiet;
      st = dsp::readControl(dsp::Order::First, name, control);
    }
    // A variable without complex data has no phase and no separate parts, so it is passed over in
    // those two modes but can still show its amplitude.
    if (st != 0 || ((ordinate == kPhaseAmplitude || ordinate == kRealImaginary) && control.complex == 0)) return true;
    const bool general = trimmedView(control.type) == "GENERAL-RESPONSE";
    const std::string shownName = body.empty() && general ? dsp::cut(control.text[0], 72) : name;
    for (int d = 0; d < ndir && d < static_cast<int>(dirs.size()); ++d) {
      const float dir = dirs[static_cast<std::size_t>(d)];
      for (const float fn : froude) {
        // The previous read left its own count here, so the capacity is set again before every
        // read.
        c.n = kRsMaxFrequencies;
        {
          dsp::Quiet quiet;
          RSTRCD(name, dir, fn, c.n, c.w, c.re, c.im, st);
        }
        if (st != 0 || c.n <= 0) continue;
        const int n = std::min(c.n, kRsMaxFrequencies);
        // Scaling both parts before the amplitude is formed puts the amplitude in degrees too and
        // leaves the phase as it was: 0.1 rad becomes 5.73 degrees.
        if (units == 2 && inDegrees(name)) {
          for (int i = 0; i < n; ++i) {
            c.re[static_cast<std::size_t>(i)] *= 180 / kPi;
            c.im[static_cast<std::size_t>(i)] *= 180 / kPi;
          }
        }
        for (int i = 0; i < n; ++i) {
          const std::size_t j = static_cast<std::size_t>(i);
          c.amp[j] = std::sqrt(c.re[j] * c.re[j] + c.im[j] * c.im[j]);
          // For parts 3 and 4 the amplitude is 5 and the phase 53.13 degrees. At or below tiny the
          // angle would only reflect rounding noise, so it is set to 0.
          c.phase[j] = c.amp[j] > tiny ? std::atan2(c.im[j], c.re[j]) * 180 / kPi : 0.0f;
        }
        if (abscissa == 4) {
          // The direction goes in as radians, and c.w must still hold the angular wave frequencies
          // at this point.
          ENCFRQ(n, fn, dir * kPi / 180, c.w);
        } else if (abscissa == 5) {
          for (int i = 0; i < n; ++i) c.w[static_cast<std::size_t>(i)] /= 2 * kPi;
        } else if (abscissa >= 1 && abscissa <= 3) {
          ABSCNV(abscissa, control.depth, n, c.w, c.amp);
          // Period and wave length fall as frequency rises: 0.5, 1 and 2 rad/s are periods of
          // 12.57, 6.28 and 3.14 s. ABSCNV handles c.w and c.amp; the other three vectors are
          // turned round here so that equal indices still mean the same wave.
          if (abscissa != 1) {
            reverse(c.phase, n);
            reverse(c.re, n);
            reverse(c.im, n);
          }
        }
        // n is at least 1 here, so the range is never empty. The maximum runs over all cases read
        // and later decides about the Y limits.
        largest = std::max(largest, *std::max_element(c.amp.begin(), c.amp.begin() + n));
        line2 = dsp::cut(control.text[1], 46);

        // the vectors and curves
        const int xid = dsp::storeVector(c.w, n);
        // A positive number means the vector was stored. Later steps are tied to this result, so a
        // failure here ends in the message below.
        bool stored = xid > 0;
        if (ordinate == kAmplitude) {
          std::string legend = dsp::objectLegend(body, shownName);
          dsp::appendDirection(legend, dir);
          if (withFroude) dsp::appendFroude(legend, fn);
          stored = stored && dsp::addCurve(dsp::defineCurve(xid, dsp::storeVector(c.amp, n), legend));
          if (stored) ++shown;
        } else if (ordinate == kPhaseAmplitude) {
          const int aid = stored ? dsp::storeVector(c.amp, n) : -1;
          const int pid = aid > 0 ? dsp::storeVector(c.phase, n) : -1;
          stored = dsp::addCurve(dsp::defineCurve(xid, aid, ""));
          if (stored) ++shown;
          // The phase curve is only defined now, because the amplitude graph is the current one;
          // it is added after the PHASE graph has been opened.
          phaseCurve = stored ? dsp::defineCurve(xid, pid, "") : -1;
          stored = stored && phaseCurve > 0;
        } else {
          const int rid = stored ? dsp::storeVector(c.re, n) : -1;
          const int iid = rid > 0 ? dsp::storeVector(c.im, n) : -1;
          const bool real = dsp::addCurve(dsp::defineCurve(xid, rid, "Real part"));
          const bool imaginary = real && dsp::addCurve(dsp::defineCurve(xid, iid, "Imaginary part"));
          // If only the real part fits, shown still rises by 1 and the graph is drawn, but the
          // case is also reported and counted in status.
          shown += (real ? 1 : 0) + (imaginary ? 1 : 0);
          stored = stored && imaginary;
        }
        if (!stored) {
          tooManyCurves(name, dir, withFroude, fn, body);
          ++status;
        }

        // the titles
        if (ordinate == kAmplitude) {
          // The amplitude display goes on to the next combination; the code below serves only the
          // two displays that end with one case.
          if (shown > 0) titles[5] = "Amplitude of Response Variable";
          continue;
        }
        std::string five = ordinate == kPhaseAmplitude ? (general ? "Phase and Amplitude of"
                                                                  : "Phase and Amplitude of Response Variable:")
                                                       : (general ? "Real and Imaginary part of"
                                                                  : "Real and Imaginary part of Response");
        if (ordinate == kRealImaginary && !general) dsp::append(five, 1, "Variable:");
        dsp::append(five, 1, general ? dsp::cut(control.text[0], 72) : name);
        titles[5] = five;
        std::string six = "for Direction:";
        dsp::append(six, 1, dsp::pretty(dir));
        if (withFroude) {
          dsp::append(six, 1, "and Froude number:");
          std::string f(13, ' ');
          int used = 0;
          TXRTOC(fn, "Right", "(F13.2)", 0, FText(f), 13, used);
          dsp::append(six, 1, f);
        }
        if (!body.empty()) {
          dsp::append(six, 1, "and Body:");
          dsp::append(six, 1, body);
        }
        titles[6] = six;
        // Only the first combination with data is shown.
        return false;
      }
    }
    return true;
  });

  if (dsp::nothingShown(shown, "No Response variable is displayed", status)) return;
  dsp::fixWhenFlat("Y", largest);
  const std::string_view xTitle = xTitleOf(abscissa, line2);
  dsp::axisTitle("X", xTitle);
  dsp::axisTitle("Y", ordinate == kRealImaginary ? "Real / Imaginary part" : "Amplitude");
  // With a phase graph on top, the title lines belong to that graph and the amplitude graph below
  // stays without them.
  if (ordinate != kPhaseAmplitude) {
    dsp::titleLine(5, titles[5]);
    dsp::titleLine(6, titles[6]);
  }
  // The amplitude graph has to be drawn before the display is opened again for the phase graph.
  if (!dsp::draw()) {
    status = -1;
    return;
  }
  if (ordinate != kPhaseAmplitude) return;

  // The phase graph above the amplitude graph.
  int st = 0;
  DWEDIS(st);
  if (st == 0) DWIDIS("GRAPH", "PHASE", st);
  // The upper area starts exactly where the lower one ended. The amplitude graph, already drawn,
  // gets the whole area back as its viewport.
  const std::array<float, 4> upper{0, 1, 0.6f - 0.05f * static_cast<float>(userTitles), 1}, whole{0, 1, 0, 1};
  if (st == 0) DWSVPT("GRAPH", "PHASE", upper, st);
  if (st == 0) DWSVPT("GRAPH", "WAVEREST GRAPH", whole, st);
  if (st == 0) DWBDIS("GRAPH", "PHASE", st);
  if (st != 0) {
    status = -1;
    return;
  }
  std::string adjust = "Adjust";
  DWOGAD("PUT", FText(adjust));
  for (int l = 1; l <= 6; ++l) dsp::titleLine(l, titles[static_cast<std::size_t>(l)]);
  if (!dsp::addCurve(phaseCurve)) {
    status = -1;
    return;
  }
  // atan2 gives angles from -180 to 180 degrees, so these limits hold every phase.
  dsp::fixLimits("Y", -180, 180, 90);
  dsp::axisTitle("X", xTitle);
  dsp::axisTitle("Y", "Phase");
  if (!dsp::draw()) status = -1;
}

}  // namespace wr
