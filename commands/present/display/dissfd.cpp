// commands/present/display/dissfd.cpp: first-order sectional force
// diagrams (the amplitude of one force component along a range of
// sections at chosen frequencies) and the specific points of a data set in
// a coordinate plane.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "commands/present/display/discommon.h"
#include "commands/present/display/displays.h"
#include "common/messag.h"
#include "common/numfmt.h"
#include "drawing/drawing.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"

namespace wr {

namespace {

constexpr int kField = 10;  // the field of numbers in legends and titles

// The coordinate (0 X, 1 Y, 2 Z) a letter of the plane names.
int coordinateOf(char letter) { return letter == 'X' ? 0 : letter == 'Y' ? 1 : 2; }

}  // namespace

// Draws one curve for each body, frequency and Froude number, with a point per section. status is
// raised through curves.show when a curve is handed over, and is -1 when drawing fails.
void DISSFD(int nbody, DisNames bodies, int nfreq, DisReals freqs, int dof, float dir, int lowSection,
            int highSection, int nfws, DisReals fws, int& status) {
  status = 0;
  dsp::FroudeCurves curves(nfws, fws);
  dsp::forEachBody(nbody, bodies, [&](std::string_view body) {
    for (int f = 0; f < nfreq && f < static_cast<int>(freqs.size()); ++f) {
      const float frequency = freqs[static_cast<std::size_t>(f)];
      // The control data depend on section and component but not on the Froude number, so one
      // unreadable section would stop the other Froude numbers as well. The flag ends their loop
      // and drops the points gathered so far.
      bool missing = false;
      for (std::size_t k = 0; k < curves.froude.size() && !missing; ++k) {
        const float fn = curves.froude[k];
        std::vector<float> x, y;
        for (int section = lowSection; section <= highSection; ++section) {
          const std::string name = dsp::sectionalName(section, dof);
          dsp::TransferControl control;
          float re = 0, im = 0;
          // Lives for one pass of the section loop, so it covers both reads and is gone before
          // curves.show is called.
          dsp::Quiet quiet;
          int st = dsp::readControl(dsp::Order::First, name, control);
          if (st != 0) {
            // A section without results ends this frequency.
            missing = true;
            break;
          }
          RSTRCF(name, dir, fn, frequency, re, im, st);
          // A section with control data but no value for this case is left out; the curve then
          // runs on from the points on either side of the gap.
          if (st != 0) continue;
          // The abscissa is the section number itself, so sections are evenly spaced on the axis
          // whatever their real positions.
          x.push_back(static_cast<float>(section));
          y.push_back(std::sqrt(re * re + im * im));
        }
        if (missing || x.empty()) continue;
        std::string legend = dsp::bodyLegend(body);
        dsp::append(legend, 2, "Freq=" + dsp::fixed(frequency, 3, kField));
        if (curves.withFroude) dsp::appendFroude(legend, fn, kField);
        curves.show(x, y, legend, status);
      }
    }
    return true;
  });
  if (dsp::nothingShown(curves.shown, "No Sectional force diagram is displayed", status)) return;
  dsp::legendTitle("Sectional Force Diagram");
  dsp::sectionalTitles(dof, "Sectional Force Diagram", "for Direction", dsp::fixed(dir, 1, kField));
  if (!dsp::draw()) status = -1;
}

// The first letter of plane gives the horizontal axis and the second the vertical one, in either
// case. Missing letters mean X and Y, and any letter other than X or Y counts as Z: "xz" plots
// coordinate 0 across and 2 up.
void DISSPP(int n, DisNames names, std::string_view plane, int& status) {
  status = 0;
  const std::string_view p = dsp::trimmed(plane);
  const char h = p.size() > 0 ? upperAscii(p[0]) : 'X', v = p.size() > 1 ? upperAscii(p[1]) : 'Y';
  const int across = coordinateOf(h), up = coordinateOf(v);
  int shown = 0;
  std::array<float, 3> last{};
  std::string lastText;
  for (int k = 0; k < n && k < static_cast<int>(names.size()); ++k) {
    const std::string name(dsp::trimmed(names[static_cast<std::size_t>(k)]));
    std::string text(72, ' ');
    std::array<float, 3> xyz{};
    int st = 0;
    RSSPPC(name, FText(text), xyz, st);
    // A point that cannot be read is passed over without raising status.
    if (st != 0) continue;
    const std::array<float, 1> x{xyz[static_cast<std::size_t>(across)]}, y{xyz[static_cast<std::size_t>(up)]};
    // Each point is a curve of its own with one value, which lets it carry its own name as legend.
    if (dsp::plotCurve(x, y, 1, name) < 0) {
      MSGPUT("Too many points. Display of $$$$$$$$");
      MSGFTX(name);
      MSGAPT(1, "ignored");
      MSGUSE(1);
      ++status;
      continue;
    }
    ++shown;
    // Kept only after the point was plotted, so when shown is 1 these are the data of the one
    // visible point, even if others failed after it.
    last = xyz;
    lastText = text;
  }
  if (dsp::nothingShown(shown, "No Specific point is displayed", status)) return;
  std::string six = " ";
  if (shown == 1) {
    // One point: axes around it and a box of its coordinates.
    const float x = last[static_cast<std::size_t>(across)], y = last[static_cast<std::size_t>(up)];
    // A single point gives no range to scale by, so the axis reaches 10 to either side: x = 25
    // gives 15 to 35. Limits already fixed are left alone.
    if (!dsp::hasFixedLimits("X")) dsp::fixLimits("X", x - 10, x + 10, 2);
    if (!dsp::hasFixedLimits("Y")) dsp::fixLimits("Y", y - 10, y + 10, 2);
    std::vector<std::string> box;
    for (int c = 0; c < 3; ++c) {
      std::string t(20, ' ');
      t[0] = "XYZ"[c];
      int used = 0;
      TXRTOC(last[static_cast<std::size_t>(c)], "Right", "Pretty", 5, FText(t.data() + 2, 18), 18, used);
      // The number goes right-aligned into the last 18 of 20 characters, behind the axis letter
      // and a blank, so the three lines of the box align.
      box.push_back(t);
    }
    DWOPTX("PUT", 3, box);
    six = lastText;
  }
  // Maps letters the same way as coordinateOf, so the axis title names the coordinate really
  // plotted.
  dsp::axisTitle("X", std::string(1, h == 'X' || h == 'Y' ? h : 'Z'));
  dsp::axisTitle("Y", std::string(1, v == 'X' || v == 'Y' ? v : 'Z'));
  dsp::builtTitles("Specific Point", six);
  if (!dsp::draw()) status = -1;
}

}  // namespace wr
