// graphics/drivers/hpgl/hpgl_driver.cpp: the five entries of the HP-GL
// driver, the open with its initialisation sequence, the describe answer,
// the other control functions and the end of the output.
#include <algorithm>

#include "graphics/drivers/hpgl/hpgl_state.h"
#include "graphics/drivers/plotfile/plot_output.h"
#include "platform/os_system.h"

namespace wr {
namespace hpgl {

namespace {

// Connects the HP-GL code to the kernel: open() resets the State, chooses the model from the
// external number and sends the initialisation, after which onCommand() hands picture commands to
// command(). The final clear and the end callback both lead to endOutput(). Control functions
// answer the description, status, locator and escape requests from the same State. The mark held
// here lets a plot file be cut back together with the State that belonged to it, and open()
// discards it because it refers to the previous output.
DriverMark<State> g_mark;

struct Model {
  int external, model, pens;
};
constexpr std::array<Model, 5> kModels{{{4, 7475, 6}, {9, 7470, 2}, {18, 7580, 8}, {80, 7550, 8}, {83, 7440, 8}}};

// Decides between the two tables of character sets; for a 7440 the answer is right only once
// enhanced7440 has been set from the option or the plotter's reply.
bool largeSet() {
  const State& s = st();
  return s.model >= 7475 || (s.model == 7440 && s.enhanced7440);
}

// Off after a burst on the terminal line, else flushed.
void endBurst() {
  if (st().descriptor == 1) {
    switchPlotter(0);
  } else {
    flush();
  }
}

void open(DevCtl& c) {
  State& s = st();
  const bool operatorPen = s.operatorPen;  // survives from one plot to the next
  s = State{};
  g_mark.clear();
  s.operatorPen = operatorPen;
  // While this is set, a plotter that does not answer leads to status 133 instead of kHpglNoReply.
  s.inOpen = true;
  // The larger of the two numbers wins, and with neither given the result is 1, the terminal line.
  s.descriptor = std::max(c.p(1) & 255, c.p(7) > 0 ? c.p(7) : 1);
  c.p(4) = 0;
  c.p(5) = 1;
  c.p(6) = 1;
  s.national = c.p(3) & 255;
  // The word holds the external number times 256 plus the national index: 1026 is 4 * 256 + 2, a
  // 7475 with index 2.
  const int external = c.p(3) / 256;
  for (const Model& m : kModels) {
    if (m.external == external) {
      s.model = m.model;
      s.pens = m.pens;
    }
  }
  s.offline = c.p(9) != 0;
  s.fixedPattern = c.p(12) != 0;
  // The 7440 and 7470 keep this fixed scale, as limits() is not called for them.
  if (s.model <= 7470) {
    s.scale = 7649;
    s.defaultPattern = s.fixedPattern ? 2.0f : 1.623f;
  }
  // Markers before any width take the width a too small one is given.
  s.width = s.model <= 7475 ? 80.0f : 0.3f;
  // Small models start with a sheet change pending, so the first output passes through setUp().
  s.sheetChange = s.model <= 7475 ? 1 : 0;
  s.penSetup = s.model <= 7475;
  const int option4 = c.p(10), option5 = c.p(11);
  if (s.offline) {
    if (s.model == 7440) s.enhanced7440 = option4 == 1;
    if (s.model == 7475 || s.model == 7550) s.paper = std::clamp(option4, 3, 4);
    // The fifth option refines the model: 7586 and 9001 feed sheets automatically, while -7586 and
    // 7585 do not. For these a paper value of 0 is valid; for a plain 7580 it becomes 1.
    if (s.model == 7580) {
      if (option5 == 7586 || option5 == 9001) {
        s.model = option5;
        s.autoSheet = true;
        s.paper = option4 >= 0 ? option4 : 1;
      } else if (option5 == -7586 || option5 == 7585) {
        s.model = option5 == 7585 ? 7585 : 7586;
        s.paper = option4 >= 0 ? option4 : 1;
      } else {
        s.paper = option4 > 0 ? option4 : 1;
      }
    }
  }
  switchPlotter(1);
  escape(".I30;;17:");
  flush();
  pause(500);
  escape(".N;19:");
  escape(".M;0;10:");
  flush();
  pause(500);
  if (s.model == 7550 && !s.offline) {
    escape(".T;;;;1000:");
    escape(".L");
    flush();
    (void)reply();
  }
  // DF restores the plotter's defaults and so has to come before DT, which makes code 7 the label
  // terminator used by text() and marker().
  putText("DF");
  if (s.model >= 7550) putText("AP7CA5");
  putText("DT");
  put(7);
  putText("VS;");
  if (s.model == 7440 && !s.offline) {
    putText("OO;");
    flush();
    std::array<int, 80> line{};
    int n = 0;
    // Index 8 is the fifth option of a reply of single digits parted by commas.
    if (readReply(line, n) && n >= 9) s.enhanced7440 = line[8] == '1';
  } else if (s.model == 7475) {
    limits();
  } else if (s.model == 7550) {
    putText("CV0;");
    limits();
  } else if (s.model > 7579) {
    if (s.offline) {
      limits();
    } else {
      escape(".O");
      flush();
      // Bit 0 of the status tells that sheets are fed automatically, so the limits can be asked at
      // once; otherwise the sheet change is left to setUp().
      if ((reply() & 1) != 0) {
        s.autoSheet = true;
        limits();
      } else {
        s.sheetChange = 1;
        s.penSetup = true;
      }
    }
  }
  endBurst();
  static constexpr std::array<int, 11> kLarge{0, 32, 30, 33, 34, 35, 36, 37, 38, 39, 31};
  static constexpr std::array<int, 11> kSmall{0, 3, 3, 2, 2, 0, 2, 4, 4, 3, 2};
  // Chosen last, because largeSet() depends on what the plotter answered above.
  s.charSets = largeSet() ? kLarge : kSmall;
  s.inOpen = false;
}

void describe(DrvBuf& buffer, const DevCtl& c) {
  State& s = st();
  // The size of the area is known only once the sheet is loaded, so a pending change is done
  // before answering. The pen change is set aside meanwhile, which makes setUp() stop after the
  // sheet.
  if (s.model >= 7550 && s.sheetChange > 0) {
    switchPlotter(1);
    const bool change = s.penChange;
    s.penChange = false;
    s.penSetup = true;
    setUp();
    s.penChange = change;
    if (s.descriptor == 1 && s.pictureOpen <= 0) switchPlotter(0);
  }
  // The same models for which arc() draws nothing.
  if (s.model == 7470 || (s.model == 7440 && !s.enhanced7440)) s.capX = 0;
  std::array<int, 24> ints{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 33, 1, s.capX, 1, 0, s.pens, 0, 0, 0, 0, 0, 0};
  std::array<double, 6> reals = s.describe;
  // Fixed values, since limits() does not fill describe for these models; 0.0001307 is 1 / 7649.
  if (s.model <= 7470) reals = {1.424, 1.0, 10000.0, 0.19125, 0.0001307, 0.6};
  answerDescribe(buffer, c, ints, reals);
}

// Looks for 513 among the requested classes and answers its position in p(3), or 0 when it is
// absent or the plotter is offline. The point itself is fetched later through readBack().
void locator(DrvBuf& buffer, DevCtl& c) {
  State& s = st();
  if (s.offline) {
    c.p(3) = 0;
    return;
  }
  int found = 0;
  for (int i = 1; i <= std::min(c.p(2), DrvBuf::kWords); ++i) {
    if (buffer.word[static_cast<std::size_t>(i)] == 513) {
      found = i;
      break;
    }
  }
  if (found != 0) {
    switchPlotter(1);
    setUp();
    acknowledge();
    // The operator may have moved the pen, so the next line begins with a move.
    s.pendingMove = 2;
    s.moveMode = 1;
    if (s.descriptor == 1 && s.pictureOpen <= 0) switchPlotter(0);
  }
  c.p(3) = found;
}

void readBack(DrvBuf& buffer, DevCtl& c) {
  State& s = st();
  if (c.p(1) == 513) {
    buffer.word[1] = s.digPen;
    // Undoes origin and scale: with origin 0 and scale 7649, 3824 units come back as about 0.5.
    buffer.setAnswerReal(1, (static_cast<float>(s.digX) - s.originX) / s.scale);
    buffer.setAnswerReal(2, (static_cast<float>(s.digY) - s.originY) / s.scale);
  } else if (c.p(1) == 2325 && c.p(2) > 0) {
    std::array<int, 80> line{};
    int n = 0;
    (void)readReply(line, n);
    const int m = std::min({c.p(2), n, DrvBuf::kWords});
    for (int i = 0; i < m; ++i) buffer.word[static_cast<std::size_t>(i + 1)] = line[static_cast<std::size_t>(i)];
  }
}

void deviceEscape(const DrvBuf& buffer, const DevCtl& c) {
  State& s = st();
  if (c.p(1) == 2316) {
    switchPlotter(1);
    put2('V', 'S');
    // VS and AS without a number select the plotter's own default.
    if (c.p(4) > 0) putInt(static_cast<int>(buffer.answerReal(1)));
    if (s.model >= 7550) {
      put2('A', 'S');
      if (c.p(4) > 1) putInt(static_cast<int>(buffer.answerReal(2)));
    }
    put(';');
  } else if (c.p(1) == 2324 && c.p(2) > 0) {
    switchPlotter(1);
    // One character per word, of which only the low eight bits are sent.
    for (int i = 1; i <= std::min(c.p(2), DrvBuf::kWords); ++i) put(buffer.word[static_cast<std::size_t>(i)] & 255);
    flush();
    pause(1000);
  }
  if (s.descriptor == 1) switchPlotter(0);
  s.moveMode = 1;
  s.pendingMove = 2;
}

// The end of the output: the pen to its stall, home or the sheet out.
void endOutput() {
  State& s = st();
  // Both the final clear and onEnd() come here; the flag keeps the closing instructions from going
  // out twice.
  if (s.ended) return;
  s.ended = true;
  if (s.operatorPen) return;
  switchPlotter(1);
  put2('S', 'P');
  // Small plotters return the pen to 0,0; the 7550 and the automatic feeders eject the page with
  // PG, the 9001 uses AH, and the rest go to not-ready with NR so that the sheet can be changed.
  if (s.model < 7500) {
    if (s.moveMode == 0) s.moveMode = 2;
    penMove(0, 0, 0);
  } else if (s.model == 7550 || (s.autoSheet && s.model != 9001)) {
    put2('P', 'G');
  } else if (s.autoSheet) {
    put2('A', 'H');
  } else {
    put2('N', 'R');
  }
  put(';');
  switchPlotter(0);
}

void onCommand(const GraphicsDriver&, DrvBuf& buffer, DevCtl&) {
  buffer.status = 0;
  const int w = buffer.command();
  if (w == 0) return;
  if (w == picCommand(pic::kControl, pic::kClear, 255)) {
    endOutput();
  } else {
    const bool wasSilent = st().silent;
    command(buffer);
    // Only the command during which the plotter fell silent fails; later ones are not reported
    // again.
    if (!wasSilent && st().silent) buffer.status = -1;  // the plotter stopped answering
  }
}

void onEnd(const GraphicsDriver&, DrvBuf&, DevCtl&) { endOutput(); }

void onControl(const GraphicsDriver&, DrvBuf& buffer, DevCtl& c) {
  State& s = st();
  switch (c.function()) {
    case 0: open(c); break;
    case 1: describe(buffer, c); break;
    case 3:
      // A missing reply takes precedence and is cleared once answered, while a write error stays
      // and is answered each time.
      c.p(1) = s.noReply != 0 ? s.noReply : (s.writeError != 0 ? kHpglWriteError : 0);
      s.noReply = 0;
      break;
    case 6: locator(buffer, c); break;
    case 7:
      if (s.descriptor == 1) {
        switchPlotter(0);
      } else {
        flush();
      }
      break;
    case 8: readBack(buffer, c); break;
    case 9: deviceEscape(buffer, c); break;
    case 11:
    case 12: {
      // A plot file (not a plotter on a line) is cut back to its length at
      // the mark.
      long length = -1;
      if (s.offline && s.descriptor > 2 && s.writeError == 0 && !s.ended) {
        // Buffered characters must reach the file before its offset is taken; the flush may itself
        // fail, hence the second test. Without a usable offset the length stays -1.
        flush();
        if (s.writeError == 0) length = osFileOffset(s.descriptor);
      }
      g_mark.control(
          c.function(), c, s, length, [&s](long n) { return osCutFile(s.descriptor, n) == 0; },
          [&s](const State& saved) { s = saved; });
      break;
    }
    default: break;
  }
}

constexpr GraphicsDriver kHp7475{"HP7475", 5, nullptr, onCommand, onEnd, onControl};
constexpr GraphicsDriver kHp7470{"HP7470", 10, nullptr, onCommand, onEnd, onControl};
constexpr GraphicsDriver kHp7580{"HP7580", 18, nullptr, onCommand, onEnd, onControl};
constexpr GraphicsDriver kHp7550{"HP7550", 44, nullptr, onCommand, onEnd, onControl};
constexpr GraphicsDriver kHp7440{"HP7440", 47, nullptr, onCommand, onEnd, onControl};

}  // namespace
}  // namespace hpgl

void registerHpglDrivers() {
  for (const GraphicsDriver* d : {&hpgl::kHp7475, &hpgl::kHp7470, &hpgl::kHp7580, &hpgl::kHp7550, &hpgl::kHp7440}) {
    registerDriver(*d);
  }
}

void resetHpglDriverForTest() { hpgl::st() = hpgl::State{}; }

}  // namespace wr
