// graphics/kernel/kernel.cpp: the kernel's start, the routine-entry check,
// the range check, raising and reporting errors, and closing every device.
#include <cstdio>
#include <string>

#include "common/text_helpers.h"
#include "graphics/kernel/gstate.h"
#include "platform/record_io.h"

namespace wr {

using gk::g;

namespace {

// Null means no layer has installed a reporter, and report() then falls back to G1REPT.
KernelReporter gReporter = nullptr;

void report(const ErrRec& record) {
  if (gReporter != nullptr) {
    gReporter(record);
  } else {
    G1REPT(record);
  }
}

// Stores the error and writes its report (the device is flushed first, so
// that what was drawn is on it before the report).
void fillAndReport(int code, int value) {
  // The code packs both parts: 113 gives error 11 with severity 3.
  g.err.value = value;
  g.err.error = code / 10;
  g.err.severity = code % 10;
  if (g.picture != 0) {
    gk::G1DCTL(0, ctl::kFlush);
  }
  report(g.err);
}

}  // namespace

namespace gk {

void startKernel() {
  // The plotting layers' words of the control group are theirs: only VIMB
  // clears them.
  const std::array<int, 10> control = g.control;
  g = GState{};
  g.control = control;
  g.control[0] = 1;
  for (int i = 0; i < 128; ++i) g.chrtab[static_cast<std::size_t>(i)] = i;
  G1IDEN(g.model);
  // G1ENTR adds 1 right after the start, so the routine that started the kernel is call 1.
  g.err.calls = 0;
  g.err.version = 9408;
  startDeviceTable();
}

// Severities 3 and 4 return to the caller here, where G1ERR would end the program.
int g1Report(int code, int value) {
  const int severity = code % 10;
  if (severity < 3) {
    G1ERR(code, value);
    return code;
  }
  // endPicture() below may itself fail and come back here; the flag stops a second report and a
  // nested ending.
  if (g.inRefusal || g.closing) return code;  // a failure while ending the picture
  g.inRefusal = true;
  // The report comes before endPicture(), because the flush in it is sent only while a picture is
  // open.
  fillAndReport(code, value);
  if (g.picture != 0) {
    endPicture();
    g.outputDropped = 1;  // the calls up to ENDPIC stay silent
    g.abandoned = code;
  }
  g.dropOutput = true;
  g.inRefusal = false;
  noteStatus(code);
  return code;
}

// Unlike G1RANG, a bad value only refuses the call: the caller must test the result and return.
bool g1CheckRange(int argument, int value, int minimum, int maximum) {
  if (value >= minimum && value <= maximum) return true;
  g.err.argument = argument;
  g1Report(113, value);
  return false;
}

}  // namespace gk

ErrRec& g1ErrorRecord() { return g.err; }

void installKernelReporter(KernelReporter reporter) { gReporter = reporter; }

std::span<int, 10> g1ControlWords() { return std::span<int, 10>(g.control); }

bool G1ENTR(int routine, int condition) {
  if (g.control[0] == 0) gk::startKernel();
  ++g.err.calls;
  g.err.routine = routine;
  g.err.argument = 0;
  g.err.error = 0;
  // The status and dropOutput belong to one call, so each entry clears what the last one left.
  g.callStatus = 0;
  g.dropOutput = false;
  if (condition < 0) return true;
  if (condition == entry::kPicture) {
    if (g.picture != 0) return true;
    // An abandoned picture answers with its own code and no new report.
    if (g.abandoned != 0) {
      g.callStatus = g.abandoned;
      return false;
    }
    // Error 82 is reported at the first such call only; later ones just return 82.
    if (g.outputDropped != 1) {
      G1ERR(82, 0);
      g.outputDropped = 1;
    }
    g.callStatus = 82;
    return false;
  }
  // kNoPicture skips the device test, but still reaches the picture test at the end.
  if (condition != entry::kNoPicture && g.curSlot <= 0) {
    if (g.curSlot == 0) {
      G1ERR(43, g.curSlot);
      g.curSlot = -1;
    }
    g.callStatus = 43;
    return false;
  }
  if (condition == entry::kDevice) return true;
  if (g.picture != 0) {
    // 72 has severity 2, so G1ERR returns, the picture is ended and the routine may run.
    G1ERR(72, g.picture);
    gk::endPicture();
  }
  return true;
}

int G1RANG(int value, int minimum, int maximum) {
  int v = value;
  while (v < minimum || v > maximum) G1ERR(113, v);
  return v;
}

void G1ERR(int code, int value) {
  fillAndReport(code, value);
  if (code % 10 >= 3) {
    // An error raised while G1CLOS is at work must not start the closing again.
    if (!g.closing) G1CLOS();
    ENDPRG(1);
  }
  gk::noteStatus(code);
}

int G1RFUS(int code, int value) { return gk::g1Report(code, value); }

void G1MSG(std::string_view label, int value, int /*digits*/) {
  char number[16];
  std::snprintf(number, sizeof number, "%10d", value);
  std::string line = " ";
  line += label;
  line += ' ';
  line += number;
  int in = 0, out = 6;
  STDUNT(2, in, out);
  (void)rio::writeLine(out, line);
}

// A text that is empty or all blanks has length 0.
int G1LEN(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return static_cast<int>(n);
}

void G1REPT(const ErrRec& r) {
  G1MSG("**VIMB ERROR   ", r.error, 0);
  G1MSG("* SEVERITY     ", r.severity, 0);
  G1MSG("* CALL NO.     ", r.calls, 0);
  G1MSG("* ROUTINE NO.  ", r.routine, 0);
  G1MSG("* ARGUMENT NO. ", r.argument, 0);
  G1MSG("* VALUE        ", r.value, 0);
  G1MSG("**VIMB VERSION ", r.version, 0);
}

void G1CLOS() {
  if (g.control[0] == 0) return;
  g.closing = true;
  if (g.picture != 0) {
    gk::G1EMT0(pic::kPicture, 0);
    g.picture = 0;
  }
  for (int s = 1; s <= gk::kSlots; ++s) {
    if (g.slot[static_cast<std::size_t>(s)].type == 0) continue;
    // Each open slot is made current in turn, so that the clear and end codes go to its own
    // device.
    g.curSlot = s;
    g.curType = g.slot[static_cast<std::size_t>(s)].type;
    g.curExt = deviceExternalNumber(g.curType);
    gk::G1EMT1(pic::kControl, pic::kClear, 255);
    gk::G1DRSW(drvop::kEnd);
    g.slot[static_cast<std::size_t>(s)] = gk::DeviceSlot{};
  }
  g.curSlot = 0;
  g.curType = 0;
  g.curExt = -1;
  // Only word 0 is cleared: the next G1ENTR starts the kernel again and keeps the layers' words.
  g.control[0] = 0;
  g.closing = false;
}

int VIMB() {
  // With word 0 at zero, G1ENTR runs startKernel(), which carries over the words just cleared.
  g.control.fill(0);
  G1ENTR(gk::rno::VIMB, entry::kNone);
  return g.callStatus;
}

const std::array<int, 128>& CHRTAB() {
  // This routine does not pass through G1ENTR, so it must start the kernel itself.
  if (g.control[0] == 0) gk::startKernel();
  return g.chrtab;
}

void resetGraphicsKernelForTest() {
  g = gk::GState{};
  gReporter = nullptr;
  gk::resetDriverTable();
}

}  // namespace wr
