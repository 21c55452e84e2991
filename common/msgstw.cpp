// common/msgstw.cpp: the callback status word and its trace lines.
#include "common/msgstw.h"

#include <string>

#include "common/messag.h"

namespace wr {
namespace {

// Keeps one shared status (code, severity and the names of who set it) that each MSGSTS call
// overwrites. While the trace value is nonzero, MSGSTS and MSGTRC also start lines in the message
// buffer, which needs MSGINI to have run. Those lines stay there until the buffer is emitted or
// cleared, as MSGSTU does according to the stored severity before it resets the status.
constexpr std::size_t kNameLength = 40;

struct Msgstw {
  std::string module = std::string(kNameLength, ' ');
  std::string routine = std::string(kNameLength, ' ');
  int code = 0;
  int severity = 0;
  int trace = 0;
};

Msgstw& msgstw() {
  static Msgstw w;
  return w;
}

bool blank(std::string_view s) { return trimmedView(s).empty(); }

// " set by <routine> in <module>", each part only when its name is given.
void appendOrigin(std::string_view module, std::string_view routine) {
  if (!blank(routine)) {
    MSGAPT(1, "set by");
    MSGAPT(1, routine);
  }
  if (!blank(module)) {
    MSGAPT(1, "in");
    MSGAPT(1, module);
  }
}

}  // namespace

void MSGSTS(std::string_view module, std::string_view routine, int code, int severity) {
  Msgstw& w = msgstw();
  if (w.trace != 0) {
    switch (severity) {
      case 2: MSGPUT("ERROR (status"); break;
      case 1: MSGPUT("WARNING(status"); break;
      case 0: MSGPUT("OK (status"); break;
      default: MSGPUT("UNKNOWN (status"); break;
    }
    // The parenthesis opened above is closed after the code with no blank: severity 2 and code 5
    // give "ERROR (status 5)".
    MSGAPI(1, code);
    MSGAPT(0, ")");
    appendOrigin(module, routine);
  }
  w.code = code;
  w.severity = severity;
  w.module = padded(module, kNameLength);
  w.routine = padded(routine, kNameLength);
}

void MSGSTG(int& code, int& severity) {
  code = msgstw().code;
  severity = msgstw().severity;
}

void MSGSTN(FText module, FText routine) {
  putText(module, msgstw().module);
  putText(routine, msgstw().routine);
}

bool MSGSTE() { return msgstw().severity == 2; }

void MSGSTC() {
  // The trace value is a setting, not part of the status, so it is carried over the reset.
  const int trace = msgstw().trace;
  msgstw() = Msgstw{};
  msgstw().trace = trace;
}

void MSGSTU(int mode) {
  const MessagSettings set = messagSettings();
  const int severity = msgstw().severity;
  // A higher mode means fewer pop-up boxes: 0 boxes everything, 1 warnings and errors, 2 errors
  // only, 3 nothing. With an iwar threshold of 2, a warning is emitted as 102 in mode 1 and as 2
  // in mode 2.
  if (mode == -1) {
    MSGCLR();
  } else if (severity == 2) {
    MSGUSE(mode <= 2 ? set.ierr + 100 : set.ierr);
  } else if (severity == 1) {
    MSGUSE(mode <= 1 ? set.iwar + 100 : set.iwar);
  } else {
    MSGUSE(mode == 0 ? 100 : 0);
  }
  MSGSTC();
}

void MSGTRS(std::string_view option, int value) {
  // Only the first letter of the option counts; any other option leaves the trace value as it was.
  if (!option.empty() && (option[0] == 'S' || option[0] == 's')) msgstw().trace = value;
}

void MSGTRG(std::string_view option, int& value) {
  if (!option.empty() && (option[0] == 'S' || option[0] == 's')) value = msgstw().trace;
}

void MSGTRC(std::string_view module, std::string_view routine, std::string_view what) {
  if (msgstw().trace == 0) return;
  MSGPUT("TRACE:");
  if (!blank(what)) MSGAPT(1, what);
  appendOrigin(module, routine);
}

void resetMsgstwForTest() { msgstw() = Msgstw{}; }

}  // namespace wr
