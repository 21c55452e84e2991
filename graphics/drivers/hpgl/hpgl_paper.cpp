// graphics/drivers/hpgl/hpgl_paper.cpp: the plotting area and scale, the
// sheet and pen changes, and the operator's acknowledgement.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/drivers/hpgl/hpgl_state.h"

namespace wr::hpgl {

namespace {

// Fits the plotting area to the loaded sheet and carries out sheet and pen changes, asking the
// operator where the plotter cannot do them alone. setUp() does the pending work, calling limits()
// after a new sheet and acknowledge() when a person must act. limits() derives scale, origin,
// description and default pattern length, on which the mapping and later sizes depend. Each wait
// ends after the configured number of polls; the plotter is then marked silent, which stops
// further polling.
bool family7580(int model) { return model > 7579; }

// The extended status asked until the test holds; false when the polls
// ran out or the plotter fell silent.
template <class Test>
bool pollStatus(Test done, bool pauseFirst) {
  State& s = st();
  // With the default 120 polls and 500 ms, the pauses alone may add up to a minute.
  for (int i = 0; i < timing().polls && !s.silent; ++i) {
    if (pauseFirst) pause(500);
    escape(".O");
    flush();
    if (done(reply())) return true;
    if (!pauseFirst) pause(500);
  }
  if (!s.silent) {
    s.silent = true;
    s.noReply = s.inOpen ? 133 : kHpglNoReply;
  }
  return false;
}

}  // namespace

// Sets the corner points, from the paper option when offline and from the plotter's OH reply when
// online, and then everything derived from them.
void limits() {
  State& s = st();
  if (s.offline) {
    s.x1 = s.y1 = 0;
    const int p = s.paper;
    if (s.model == 7475) {
      s.x2 = p == 3 ? 16158 : 11040;
      s.y2 = p == 3 ? 11040 : 7721;
    } else if (s.model == 7550) {
      s.x2 = p == 3 ? 15970 : 10870;
      s.y2 = p == 3 ? 10870 : 7600;
    } else if (family7580(s.model)) {
      switch (p) {
        case 0: s.x2 = 22790, s.y2 = 16340; break;
        case 1: s.x2 = 15720, s.y2 = 11360; break;
        case 2:
          if (s.model == 7580) {
            s.x2 = 10880, s.y2 = 7860;
          } else {
            s.x2 = 7475, s.y2 = 11385;
          }
          break;
        case 3: s.x2 = 7380, s.y2 = 5430; break;
        case 4: s.x2 = 3300, s.y2 = 5430; break;
        // Other paper values hold both half sizes in steps of 200 units: 8459 gives 84 * 200 =
        // 16800 and 59 * 200 = 11800.
        default: s.x2 = (p / 100) * 200, s.y2 = (p % 100) * 200; break;
      }
      // This family has its origin in the middle of the sheet, so the table holds half sizes and
      // the lower left corner is negative.
      s.x1 = -s.x2;
      s.y1 = -s.y2;
    }
  } else {
    if (s.model >= 7550) {
      escape(".O");
      flush();
      (void)reply();
      // Waits until bits 16 and 32 are clear and bit 8 is set, so that the limits are asked only
      // in that state.
      pollStatus([](int v) { return (v & 48) == 0 && (v & 8) != 0; }, false);
    }
    putText("OH;");
    flush();
    (void)reply();  // four numbers set the limits
  }
  const float w = static_cast<float>(std::abs(s.x1 - s.x2)), h = static_cast<float>(std::abs(s.y1 - s.y2));
  // The shorter side becomes 1.0: an area of 16158 by 11040 gives a scale of 11040 and sides of
  // about 1.46 and 1. The lower bound of 1 keeps the divisions below valid.
  s.scale = std::max(1.0f, std::min(w, h));
  if (family7580(s.model)) {
    s.originX = static_cast<float>(std::min(s.x1, s.x2));
    s.originY = static_cast<float>(std::min(s.y1, s.y2));
  }
  const double l = s.scale * (s.model == 7475 ? 2.4875622e-5 : 2.5e-5);
  s.describe = {w / s.scale, h / s.scale, 10000, l, 1 / s.scale, 0.6};
  s.moveMode = 1;
  if (!s.fixedPattern) {
    // The default pattern length is about to change, so the line type has to be written again.
    s.currentLineType = -1;
    if (s.model > 7550) {
      const double a = w / s.scale * 100 * l - 3, b = h / s.scale * 100 * l - 3;
      s.defaultPattern = static_cast<float>(50 / std::sqrt(a * a + b * b));
    } else {
      s.defaultPattern = s.y2 <= 10000 ? 1.623f : 1.099f;
    }
  } else {
    s.defaultPattern = 2;
  }
  // The mapping contains scale and origin and would otherwise still fit the previous sheet.
  if (s.model >= 7550) computeMapping();
}

// DP lets the operator enter a point, OS is polled until bit 4 reports it, and OD fetches it,
// which also completes the exchange. Running out of polls or getting no reply marks the plotter
// silent.
void acknowledge() {
  State& s = st();
  if (s.penDown != 0) {
    put2('P', 'U');
    s.penDown = 0;
  }
  putText("DP;");
  flush();
  bool done = false;
  for (int i = 0; i < timing().polls && !s.silent && !done; ++i) {
    pause(500);
    putText("OS;");
    flush();
    std::array<int, 80> line{};
    int n = 0;
    if (!readReply(line, n)) break;
    const HpglReply r = parseHpglReply(std::span<const int>(line.data(), static_cast<std::size_t>(n)));
    // Only a reply of a single number counts as a status: 20 contains bit 4 and ends the wait, 16
    // does not.
    done = !r.empty && r.fields == 1 && (r.numbers[0] & 4) != 0;
  }
  if (!done) {
    if (!s.silent) {
      s.silent = true;
      s.noReply = s.inOpen ? 133 : kHpglNoReply;
    }
    return;
  }
  putText("OD;");
  flush();
  (void)reply();
}

// Does the sheet before the pen, because the pen moves belong to the new sheet. Without penSetup
// it does nothing, so callers may call it freely.
void setUp() {
  State& s = st();
  if (!s.penSetup) return;
  s.penSetup = false;
  if (s.model >= 7550 && s.penDown != 0) {
    put2('P', 'U');
    if (s.moveMode == 0) s.moveMode = 2;
    s.penDown = 0;
  }
  if (s.sheetChange > 0) {
    s.sheetChange = 0;
    if (s.model <= 7475) {
      if (!s.offline) {
        // No pen number equals -1, so a pending pen change is not skipped as already done.
        s.currentPen = -1;
        penMove(0, 0, 0);
        s.moveMode = 1;
        acknowledge();
      }
    } else if (s.model == 7550) {
      putText("PG1;");
      flush();
      s.moveMode = 1;
      limits();
    } else if (s.autoSheet) {
      putText(s.model == 9001 ? "AH;" : "PG;");
      flush();
      if (!s.offline) pollStatus([](int v) { return (v & 4) != 0; }, true);
      s.moveMode = 1;
      limits();
    } else {
      putText("NR;");
      flush();
      s.moveMode = 1;
      limits();
    }
  }
  if (!s.penChange) return;
  s.penChange = false;
  if (s.requestedPen == s.currentPen) return;
  s.currentPen = s.requestedPen;
  if (s.model == 7440 || s.model == 7475) penMove(0, 0, 0);
  // The 7470 has two stalls, and a higher pen number is mounted by hand: SP puts the present pen
  // away and the operator acknowledges the new one. A hand-mounted pen must first be taken out,
  // hence the acknowledgement before a pen from a stall is selected.
  if (s.model == 7470) {
    penMove(0, 3820, 0);
    bool select = true;
    if (s.operatorPen) {
      s.moveMode = 1;
      acknowledge();
      if (s.requestedPen > s.pens) {
        select = false;
      } else {
        s.operatorPen = false;
      }
    }
    while (select) {
      put2('S', 'P');
      if (s.requestedPen <= s.pens) {
        put('0' + s.requestedPen);
        if (s.moveMode == 0) s.moveMode = 2;
        break;
      }
      s.moveMode = 1;
      acknowledge();
      if (s.silent || s.requestedPen > s.pens) {
        s.operatorPen = true;
        break;
      }
      s.operatorPen = false;
    }
  } else {
    put2('S', 'P');
    // The number is sent as one digit, so it is held between 0 and 9.
    put('0' + std::clamp(s.requestedPen, 0, 9));
    if (s.moveMode == 0) s.moveMode = 2;
  }
  // Changing the pen has moved the carriage, so drawing resumes with a move to the current point.
  if (s.model <= 7475) s.pendingMove = 2;
}

}  // namespace wr::hpgl
