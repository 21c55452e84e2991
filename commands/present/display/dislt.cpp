// commands/present/display/dislt.cpp: long-term responses against the
// -log10 of the probability of exceedance, at one probability level against
// the wave direction, and along the sections of a force component.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commands/present/display/discommon.h"
#include "commands/present/display/displays.h"
#include "common/messag.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "results/access/rslongterm.h"

namespace wr {

namespace {

constexpr int kField = 10;  // the field of numbers in legends and titles

bool allDirections(float dir) { return std::lround(dir) == 361; }

// The control data and the stored directions of a long-term response
// (silenced); false when it has none.
struct Stored {
  int ndir = 0, nfws = 0;
  std::vector<float> dirs = std::vector<float>(kRsMaxCases), fws = std::vector<float>(kRsMaxFroude);
};
bool readStored(std::string_view name, Stored& s) {
  std::string type(16, ' ');
  std::vector<std::string> text(1, std::string(72, ' '));
  int st = 0;
  dsp::Quiet quiet;
  RSLTCC("GET", name, FText(type), TextArray(std::span<std::string>(text)), st);
  if (st == 0) RSLTCW(name, s.ndir, s.dirs, s.nfws, s.fws, st);
  return st == 0;
}

// A curve of the points, or the "Too many curves" report of its legend.
void showCurve(const std::vector<float>& x, const std::vector<float>& y, const std::string& legend, int& shown,
               int& status) {
  if (dsp::plotCurve(x, y, static_cast<int>(x.size()), legend) > 0) {
    ++shown;
    return;
  }
  MSGPUT("Too many curves. Display of");
  MSGAPT(1, legend);
  MSGAPT(1, "ignored");
  MSGUSE(1);
  ++status;
}

// The value of a long-term response at a stored level (silenced).
bool valueAt(std::string_view name, float dir, float fws, float level, float& value) {
  int st = 0;
  dsp::Quiet quiet;
  RSLTCV(name, dir, fws, level, value, st);
  return st == 0;
}

void titlesOf(int slamming, std::string_view six) {
  dsp::legendTitle(slamming != 0 ? "Specific Point" : "Response Variable");
  dsp::builtTitles(slamming != 0 ? "Long Term Slamming Response" : "Long Term Response", six);
}

}  // namespace

void DISLTP(int slamming, int nbody, DisNames bodies, int nname, DisNames names, int ndir, DisReals dirs,
            int nfws, DisReals fws, int& status) {
  status = 0;
  dsp::KeepDirectory keep;
  const std::vector<float> froude = dsp::froudeList(nfws, fws);
  const bool withFroude = nfws > 0;
  int shown = 0;
  dsp::forEachBody(nbody, bodies, [&](std::string_view body) {
    for (int k = 0; k < nname && k < static_cast<int>(names.size()); ++k) {
      const std::string name(dsp::trimmed(names[static_cast<std::size_t>(k)]));
      Stored stored;
      if (!readStored(name, stored)) continue;
      // A response over all directions together is shown besides the
      // directions asked for.
      std::vector<float> list(dirs.begin(), dirs.begin() + std::clamp<std::size_t>(static_cast<std::size_t>(std::max(ndir, 0)), 0, dirs.size()));
      if (stored.ndir > 0 && allDirections(stored.dirs[static_cast<std::size_t>(stored.ndir - 1)])) list.push_back(361);
      for (const float fn : froude) {
        for (const float dir : list) {
          int count = kRsMaxLongTermValues, npar = 9, st = 0;
          std::vector<float> prob(kRsMaxLongTermValues), values(kRsMaxLongTermValues), par(9);
          {
            dsp::Quiet quiet;
            RSLTCD(name, dir, fn, count, prob, values, npar, par, st);
          }
          if (st != 0 || count <= 0) continue;
          count = std::min(count, kRsMaxLongTermValues);
          // Without a scale parameter only the first five levels hold values.
          if (npar >= 5 && par[4] == 0) count = std::min(count, 5);
          prob.resize(static_cast<std::size_t>(count));
          values.resize(static_cast<std::size_t>(count));
          std::string legend = dsp::objectLegend(body, name);
          if (allDirections(dir)) {
            dsp::append(legend, 2, "All Inc.");
          } else {
            dsp::appendDirection(legend, dir, kField);
          }
          if (withFroude) dsp::appendFroude(legend, fn, kField);
          showCurve(prob, values, dsp::cut(legend, 60), shown, status);
        }
      }
    }
    return true;
  });
  if (dsp::nothingShown(shown, "No long term response is displayed", status)) return;
  dsp::axisTitle("X", "-Log10(Prob)");
  dsp::axisTitle("Y", "Response");
  titlesOf(slamming, " ");
  if (!dsp::draw()) status = -1;
}

void DISLTD(int slamming, int nbody, DisNames bodies, int nname, DisNames names, float probability, int nfws,
            DisReals fws, int& status) {
  status = 0;
  dsp::KeepDirectory keep;
  const std::vector<float> froude = dsp::froudeList(nfws, fws);
  const bool withFroude = nfws > 0;
  int shown = 0;
  dsp::forEachBody(nbody, bodies, [&](std::string_view body) {
    for (int k = 0; k < nname && k < static_cast<int>(names.size()); ++k) {
      const std::string name(dsp::trimmed(names[static_cast<std::size_t>(k)]));
      Stored stored;
      if (!readStored(name, stored)) continue;
      for (const float fn : froude) {
        std::vector<float> x, y;
        for (int d = 0; d < stored.ndir; ++d) {
          const float dir = stored.dirs[static_cast<std::size_t>(d)];
          float value = 0;
          if (allDirections(dir) || !valueAt(name, dir, fn, probability, value)) continue;
          x.push_back(dir);
          y.push_back(value);
        }
        if (x.empty()) continue;
        std::string legend = dsp::objectLegend(body, name);
        if (withFroude) dsp::appendFroude(legend, fn, kField);
        showCurve(x, y, legend, shown, status);
      }
    }
    return true;
  });
  if (dsp::nothingShown(shown, "No long term response is displayed", status)) return;
  dsp::axisTitle("X", "Wave Direction");
  dsp::axisTitle("Y", "Response");
  titlesOf(slamming, "Probability level: " + dsp::fixed(probability, 4, kField));
  if (!dsp::draw()) status = -1;
}

void DISLTS(int nbody, DisNames bodies, int dof, float probability, int ndir, DisReals dirs, int lowSection,
            int highSection, int nfws, DisReals fws, int& status) {
  status = 0;
  dsp::KeepDirectory keep;
  const std::vector<float> froude = dsp::froudeList(nfws, fws);
  const bool withFroude = nfws > 0;
  int shown = 0;
  dsp::forEachBody(nbody, bodies, [&](std::string_view body) {
    for (const float fn : froude) {
      for (int d = 0; d < ndir && d < static_cast<int>(dirs.size()); ++d) {
        const float dir = dirs[static_cast<std::size_t>(d)];
        std::vector<float> x, y;
        for (int section = lowSection; section <= highSection; ++section) {
          const std::string name = dsp::sectionalName(section, dof);
          Stored stored;
          float value = 0;
          if (!readStored(name, stored) || !valueAt(name, dir, fn, probability, value)) continue;
          x.push_back(static_cast<float>(section));
          y.push_back(value);
        }
        if (x.empty()) continue;
        std::string legend = body.empty() ? std::string() : std::string(body) + ":";
        dsp::appendDirection(legend, dir, kField);
        if (withFroude) dsp::appendFroude(legend, fn, kField);
        showCurve(x, y, legend, shown, status);
      }
    }
    return true;
  });
  if (dsp::nothingShown(shown, "No long term response is displayed", status)) return;
  const std::string_view component = dsp::forceComponent(dof);
  dsp::axisTitle("X", "Section number");
  dsp::axisTitle("Y", component);
  std::string six(component);
  dsp::append(six, 1, "for probability level");
  dsp::append(six, 1, dsp::fixed(probability, 4, kField));
  dsp::builtTitles("Long Term Response, Sectional Force Diagram", six);
  if (!dsp::draw()) status = -1;
}

}  // namespace wr
