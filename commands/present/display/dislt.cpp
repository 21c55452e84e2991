// commands/present/display/dislt.cpp: long-term responses against the
// -log10 of the probability of exceedance, at one probability level against
// the wave direction, and along the sections of a force component.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commands/present/display/discommon.h"
#include "commands/present/display/displays.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "results/access/rslongterm.h"

namespace wr {

namespace {

constexpr int kField = 10;  // the field of numbers in legends and titles

// A direction code of 361 stands for all directions taken together. Rounding first lets a stored
// value such as 360.9999 or 361.0001 still match.
bool allDirections(float dir) { return std::lround(dir) == 361; }

// The control data and the stored directions of a long-term response
// (silenced); false when it has none.
struct Stored {
  // The vectors are created at full capacity because the reader fills them in place; afterwards
  // just the first ndir and nfws entries have meaning, so loops must stop at those counts.
  int ndir = 0, nfws = 0;
  std::vector<float> dirs = std::vector<float>(kRsMaxCases), fws = std::vector<float>(kRsMaxFroude);
};
bool readStored(std::string_view name, Stored& s) {
  std::string type(16, ' ');
  std::vector<std::string> text(1, std::string(72, ' '));
  int st = 0;
  dsp::Quiet quiet;
  RSLTCC("GET", name, FText(type), TextArray(std::span<std::string>(text)), st);
  // The directions are read only when the control data was found. Both calls share st, so a
  // failure of either one makes the result false.
  if (st == 0) RSLTCW(name, s.ndir, s.dirs, s.nfws, s.fws, st);
  return st == 0;
}

// The value of a long-term response at a stored level (silenced).
bool valueAt(std::string_view name, float dir, float fws, float level, float& value) {
  // On false, value must not be used; the callers test the result before they store a point.
  int st = 0;
  dsp::Quiet quiet;
  RSLTCV(name, dir, fws, level, value, st);
  return st == 0;
}

// Calls visit(body, name, stored) for each of the names in each body that
// is a stored long-term response.
template <class Visit>
void forEachStored(int nbody, DisNames bodies, int nname, DisNames names, Visit visit) {
  dsp::forEachBodyName(nbody, bodies, nname, names, [&](std::string_view body, const std::string& name) {
    // A fresh Stored for each name keeps the counts of one response from reaching the next.
    Stored stored;
    if (readStored(name, stored)) visit(body, name, stored);
    return true;
  });
}

// The slamming flag changes the wording of the legend and title and nothing else; the data are
// selected and read the same way for both.
void titlesOf(int slamming, std::string_view six) {
  dsp::legendTitle(slamming != 0 ? "Specific Point" : "Response Variable");
  dsp::builtTitles(slamming != 0 ? "Long Term Slamming Response" : "Long Term Response", six);
}

}  // namespace

void DISLTP(int slamming, int nbody, DisNames bodies, int nname, DisNames names, int ndir, DisReals dirs,
            int nfws, DisReals fws, int& status) {
  status = 0;
  // Declared outside the visit so that its shown count runs over all bodies and names; the test
  // after the loops depends on that total.
  dsp::FroudeCurves curves(nfws, fws);
  forEachStored(nbody, bodies, nname, names, [&](std::string_view body, const std::string& name, const Stored& stored) {
    // A response over all directions together is shown besides the
    // directions asked for.
    const std::size_t asked = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(ndir, 0)), 0, dirs.size());
    // The count is held between 0 and the length of the span, so ndir = 3 with two directions
    // supplied copies two, and a negative count copies none.
    std::vector<float> list(dirs.begin(), dirs.begin() + static_cast<std::ptrdiff_t>(asked));
    // The test looks at the last stored direction alone, so it relies on the entry for all
    // directions being stored last. With ndir = 0 and such an entry, the list is just 361.
    if (stored.ndir > 0 && allDirections(stored.dirs[static_cast<std::size_t>(stored.ndir - 1)])) list.push_back(361);
    for (const float fn : curves.froude) {
      for (const float dir : list) {
        // count and npar carry the capacity into the read and the stored number out of it, so they
        // are set anew for every direction and Froude number.
        int count = kRsMaxLongTermValues, npar = 9, st = 0;
        std::vector<float> prob(kRsMaxLongTermValues), values(kRsMaxLongTermValues), par(9);
        {
          // The block ends the silence right after the read, so that messages from storing the
          // curve below are not suppressed.
          dsp::Quiet quiet;
          RSLTCD(name, dir, fn, count, prob, values, npar, par, st);
        }
        if (st != 0 || count <= 0) continue;
        count = std::min(count, kRsMaxLongTermValues);
        // Without a scale parameter only the first five levels hold values.
        if (npar >= 5 && par[4] == 0) count = std::min(count, 5);
        // The vectors are passed on without a separate count, so they must be cut to the valid
        // levels first; otherwise the unused tail would be plotted.
        prob.resize(static_cast<std::size_t>(count));
        values.resize(static_cast<std::size_t>(count));
        std::string legend = dsp::objectLegend(body, name);
        if (allDirections(dir)) {
          dsp::append(legend, 2, "All Inc.");
        } else {
          dsp::appendDirection(legend, dir, kField);
        }
        if (curves.withFroude) dsp::appendFroude(legend, fn, kField);
        curves.show(prob, values, dsp::cut(legend, 60), status);
      }
    }
  });
  if (dsp::nothingShown(curves.shown, "No long term response is displayed", status)) return;
  dsp::axisTitle("X", "-Log10(Prob)");
  dsp::axisTitle("Y", "Response");
  titlesOf(slamming, " ");
  // A failed drawing replaces any positive count of dropped curves with -1.
  if (!dsp::draw()) status = -1;
}

void DISLTD(int slamming, int nbody, DisNames bodies, int nname, DisNames names, float probability, int nfws,
            DisReals fws, int& status) {
  status = 0;
  dsp::FroudeCurves curves(nfws, fws);
  forEachStored(nbody, bodies, nname, names, [&](std::string_view body, const std::string& name, const Stored& stored) {
    // One curve is made per Froude number, with the stored directions as its points; the caller
    // supplies no directions here.
    for (const float fn : curves.froude) {
      std::vector<float> x, y;
      for (int d = 0; d < stored.ndir; ++d) {
        const float dir = stored.dirs[static_cast<std::size_t>(d)];
        float value = 0;
        // The code 361 is no position on a direction axis and is left out, as is a direction
        // without a value. Stored directions 0, 45 and 361 thus give points at 0 and 45.
        if (allDirections(dir) || !valueAt(name, dir, fn, probability, value)) continue;
        x.push_back(dir);
        y.push_back(value);
      }
      // A Froude number without any value makes no curve and does not count as an error in status.
      if (x.empty()) continue;
      std::string legend = dsp::objectLegend(body, name);
      if (curves.withFroude) dsp::appendFroude(legend, fn, kField);
      curves.show(x, y, legend, status);
    }
  });
  if (dsp::nothingShown(curves.shown, "No long term response is displayed", status)) return;
  dsp::axisTitle("X", "Wave Direction");
  dsp::axisTitle("Y", "Response");
  // The level is common to all the curves, so it goes into the title and not into the legends.
  titlesOf(slamming, "Probability level: " + dsp::fixed(probability, 4, kField));
  if (!dsp::draw()) status = -1;
}

void DISLTS(int nbody, DisNames bodies, int dof, float probability, int ndir, DisReals dirs, int lowSection,
            int highSection, int nfws, DisReals fws, int& status) {
  status = 0;
  dsp::FroudeCurves curves(nfws, fws);
  dsp::forEachBody(nbody, bodies, [&](std::string_view body) {
    for (const float fn : curves.froude) {
      for (int d = 0; d < ndir && d < static_cast<int>(dirs.size()); ++d) {
        const float dir = dirs[static_cast<std::size_t>(d)];
        std::vector<float> x, y;
        // Both end sections are included. A low section above the high one gives no points, which
        // ends in the message that nothing is displayed.
        for (int section = lowSection; section <= highSection; ++section) {
          // Each section has its own stored response, found by a name built from the section
          // number and the force component.
          const std::string name = dsp::sectionalName(section, dof);
          Stored stored;
          float value = 0;
          // readStored serves here purely as a test of existence; what it reads is not used. It
          // comes first so that no value is asked of a response that is not there.
          if (!readStored(name, stored) || !valueAt(name, dir, fn, probability, value)) continue;
          // The section number itself is the abscissa, so a missing section does not shift the
          // others: sections 1 to 4 without 3 give points at 1, 2 and 4.
          x.push_back(static_cast<float>(section));
          y.push_back(value);
        }
        if (x.empty()) continue;
        std::string legend = dsp::bodyLegend(body);
        dsp::appendDirection(legend, dir, kField);
        if (curves.withFroude) dsp::appendFroude(legend, fn, kField);
        curves.show(x, y, legend, status);
      }
    }
    return true;
  });
  if (dsp::nothingShown(curves.shown, "No long term response is displayed", status)) return;
  dsp::sectionalTitles(dof, "Long Term Response, Sectional Force Diagram", "for probability level",
                       dsp::fixed(probability, 4, kField));
  if (!dsp::draw()) status = -1;
}

}  // namespace wr
