// commands/present/display/disstr.cpp: short-term responses as the curves
// of the values they store, and speed-reduction curves (the Froude number
// against the significant wave height); at most seven curves a graph.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "commands/present/display/discommon.h"
#include "commands/present/display/displays.h"
#include "common/messag.h"
#include "fatigue/efaccess.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "waves/rows/funrow.h"

namespace wr {

namespace {

constexpr int kMaxCurves = 7;
// Both the size of the arrays for one speed curve and the upper bound on the points plotted from
// it.
constexpr int kMaxSpeedPoints = 1001;

// " in body <name>" for a body, appended to the message being built.
void inBody(std::string_view body) {
  // Without a body the message stays as it is; otherwise this must come after the fields already
  // in the message have been filled.
  if (body.empty()) return;
  MSGAPT(1, "in body");
  MSGAPT(1, body);
}

}  // namespace

// Each number is tested in turn for existence, for stored values and for room on the graph, so a
// missing response is reported as missing even when the graph is full. Each refusal adds 1 to
// status and the loop goes on.
void DISSTR(int nbody, DisNames bodies, int n, DisInts numbers, int& status) {
  status = 0;
  dsp::KeepDirectory keep;
  int shown = 0;
  std::string xTitle, yTitle;
  std::vector<float> x(kFunMaxValues), y(kFunMaxValues);
  dsp::forEachBody(nbody, bodies, [&](std::string_view body) {
    for (int k = 0; k < n && k < static_cast<int>(numbers.size()); ++k) {
      const int number = numbers[static_cast<std::size_t>(k)];
      std::string name(8, ' ');
      int st = 0, count = 0;
      RGENAM(6, number, FText(name), st);
      // The values are read only when the number could be turned into a name; either failure leads
      // to the same message.
      if (st == 0) {
        dsp::Quiet quiet;
        EFFUNG(name, count, x, y, st);
      }
      if (st != 0) {
        MSGPUT("Short term response $$$$$$ does not exist");
        MSGFIN(number);
        inBody(body);
        MSGUSE(1);
        ++status;
        continue;
      }
      // The response exists but holds no values, which is told apart from one that does not exist.
      if (count <= 0) {
        MSGPUT("Short term response $$$$$$");
        MSGFIN(number);
        inBody(body);
        MSGAPT(1, "has not been calculated.");
        MSGUSE(1);
        ++status;
        continue;
      }
      // Shared by the two ways a curve can be refused: the limit of seven reached beforehand, or
      // plotCurve turning it down.
      auto tooMany = [&] {
        MSGPUT("Too many curves. Display of short term response");
        MSGAPT(1, "$$$$$$");
        MSGFIN(number);
        inBody(body);
        MSGAPT(1, "ignored");
        MSGUSE(1);
        ++status;
      };
      if (shown == kMaxCurves) {
        tooMany();
        continue;
      }
      std::string type(16, ' ');
      // In order: the description used in the legend, the X axis title and the Y axis title, each
      // with room for 72 characters.
      std::vector<std::string> text(3, std::string(72, ' '));
      std::array<int, 2> scl{};
      std::array<float, 1> par{};
      int npar = 1;
      {
        dsp::Quiet quiet;
        EFFUND("GET", name, FText(type), TextArray(std::span<std::string>(text)), scl, npar, par, st);
      }
      std::string legend = body.empty() ? std::string() : std::string(body) + ":";
      dsp::append(legend, 2, std::to_string(number) + ":");
      dsp::append(legend, 2, dsp::cut(text[0], 46));
      // The count is held to the size of x and y, so a larger stored count cannot lead to reading
      // past their end.
      if (dsp::plotCurve(x, y, std::min(count, kFunMaxValues), dsp::cut(legend, 60)) < 0) {
        tooMany();
        continue;
      }
      ++shown;
      // Set only after a curve was accepted, so with several responses the axes carry the texts of
      // the last one shown.
      xTitle = dsp::cut(text[1], 46);
      yTitle = dsp::cut(text[2], 46);
    }
    return true;
  });
  if (dsp::nothingShown(shown, "No short term response is displayed", status)) return;
  dsp::axisTitle("X", xTitle);
  dsp::axisTitle("Y", yTitle);
  dsp::builtTitles("Short Term Response");
  if (!dsp::draw()) status = -1;
}

// Follows the same course as DISSTR, but finds its curves by name and gets texts and points from
// one read. Wave height runs along X and Froude number along Y.
void DISSPD(int nbody, DisNames bodies, DisNames curves, int ncurve, int& status) {
  status = 0;
  int shown = 0;
  std::string xTitle, yTitle;
  dsp::forEachBody(nbody, bodies, [&](std::string_view body) {
    for (int k = 0; k < ncurve && k < static_cast<int>(curves.size()); ++k) {
      const std::string name(dsp::trimmed(curves[static_cast<std::size_t>(k)]));
      std::vector<std::string> text(3, std::string(72, ' '));
      std::vector<float> hs(kMaxSpeedPoints), froude(kMaxSpeedPoints);
      int count = 0, st = 0;
      {
        dsp::Quiet quiet;
        RSSPDC("GET", name, TextArray(std::span<std::string>(text)), count, hs, froude, st);
      }
      if (st != 0) {
        MSGPUT("Speed curve $$$$$$$$ does not exist");
        MSGFTX(name);
        inBody(body);
        MSGUSE(1);
        ++status;
        continue;
      }
      if (count <= 0) {
        MSGPUT("Speed-reduction curve $$$$$$$$");
        MSGFTX(name);
        inBody(body);
        MSGAPT(1, "has not been calculated.");
        MSGUSE(1);
        ++status;
        continue;
      }
      std::string legend = body.empty() ? std::string() : std::string(body) + ":";
      dsp::append(legend, 1, name + ":");
      dsp::append(legend, 1, dsp::cut(text[0], 46));
      // The limit is tested first, so plotCurve is not called once seven curves are shown; both
      // refusals share one message and add 1 to status.
      if (shown == kMaxCurves ||
          dsp::plotCurve(hs, froude, std::min(count, kMaxSpeedPoints), dsp::cut(legend, 60)) < 0) {
        MSGPUT("Too many curves. Display of Speed-reduction curve");
        MSGAPT(1, "$$$$$$$$");
        MSGFTX(name);
        inBody(body);
        MSGAPT(1, "ignored");
        MSGUSE(1);
        ++status;
        continue;
      }
      ++shown;
      xTitle = dsp::cut(text[1], 46);
      yTitle = dsp::cut(text[2], 46);
    }
    return true;
  });
  // The count covers all bodies together, so this applies only when none of them gave a curve.
  if (dsp::nothingShown(shown, "No Speed-reduction curve is displayed", status)) return;
  dsp::axisTitle("X", xTitle);
  dsp::axisTitle("Y", yTitle);
  dsp::builtTitles("Speed-reduction curve");
  if (!dsp::draw()) status = -1;
}

}  // namespace wr
