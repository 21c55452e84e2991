// tests/session/session_fixture.h: a fixture in which the program has just
// registered (framework services, REGCBK) in a scratch folder, with the
// message lines captured, and the session start and end driven through the
// callback registry as the framework drives them: the start-up dialog's
// fields put into the buffer, PCINIT with "Initiate+Upd" and
// "Initiate+Acc", PCEXIT. newRun() puts every module back to program start
// (a later run of the program on the same files).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ai_services.h"
#include "common/callit.h"
#include "common/messag.h"
#include "common/strpar.h"
#include "common/text_helpers.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/ds.h"
#include "platform/fixed_text.h"
#include "platform/record_io.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsschema.h"
#include "session/commands/pccmds.h"
#include "session/end.h"
#include "session/registration.h"
#include "session/start.h"
#include "support/test_support.h"
#include "ui/framework/base/binding.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/services.h"
#include "ui/framework/entry.h"

namespace wr::test {

// The message lines handed to the framework, without the severity
// columns and trailing blanks.
inline std::vector<std::string>& sessionLines() {
  static std::vector<std::string> lines;
  return lines;
}
inline void captureSessionLine(int kind, int /*sink*/, std::string_view text) {
  if (kind != -1) return;
  const std::string_view t = text.size() > 6 ? text.substr(6) : std::string_view();
  sessionLines().emplace_back(trimmedView(t));
}

// The lines printed through the framework's print queue (the banner).
inline std::vector<std::string>& printedLines() {
  static std::vector<std::string> lines;
  return lines;
}
inline void capturePrinted(int code, std::string_view text) {
  if (code == 0) printedLines().emplace_back(trimmedView(text));
}

// A callback's status, or the exit code when the call ended the program.
struct Outcome {
  std::optional<int> code;
  int status = 0;
};

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = aiServices();
    newRun();
  }
  void TearDown() override {
    resetProgramForTest();
    installAiServices(saved_);
  }

  // A new run of the program up to its registration, as VkMain starts it.
  void newRun() {
    resetProgramForTest();
    installIdentities({});
    installFrameworkServices();
    AiServices s = aiServices();
    s.msgo = captureSessionLine;
    s.prtl = capturePrinted;
    installAiServices(s);
    sessionLines().clear();
    printedLines().clear();
    REGCBK();
  }

  // The start-up dialog's fields; a none prefix leaves "Prefix" out.
  static void dialog(std::optional<std::string> prefix, const std::string& model,
                     const std::string& status, const std::string& device = "DUMMY") {
    int st = 0;
    if (prefix) XSPTXT("Prefix", *prefix, st);
    XSPTXT("Model", model, st);
    XSPALT("Status", status, st);
    XSPTXT("Device", device, st);
  }

  // PCINIT through the registry: the status it gives, or the exit code
  // when the call ended the program.
  static Outcome callPcinit(std::string_view action) {
    Outcome o;
    o.code = exitCodeOf([&] { o.status = VkCbkCallByName("PCINIT", action); });
    return o;
  }
  // Update, then accept, of a session on the database prefix + model,
  // then the end of the start as the framework makes it: the save that
  // ends the accepted command, then the start-done action.
  static Outcome start(std::optional<std::string> prefix, const std::string& model,
                       const std::string& status) {
    Outcome o = callPcinit("Initiate+Upd");
    if (o.code || o.status != 0) return o;
    dialog(std::move(prefix), model, status);
    o = callPcinit("Initiate+Acc");
    if (!o.code && o.status == 0) o.code = exitCodeOf([] {
      if (RSSAVE() == 0) vkStartDone();
    });
    return o;
  }
  static Outcome startNew(const std::string& model = "TESTDB") { return start("", model, "New"); }
  static Outcome startOld(const std::string& model = "TESTDB") { return start("", model, "Old"); }
  // File > Exit; the exit code it ends with.
  static std::optional<int> fileExit() {
    return exitCodeOf([] { (void)VkCbkCallByName("PCEXIT", "Fil+Exit"); });
  }

  // Whether a captured line equals the text; the position of the first one.
  static bool said(std::string_view text) { return at(text) >= 0; }
  // Whether a captured line holds the text.
  static bool saidPart(std::string_view part) {
    for (const std::string& l : sessionLines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  static int at(std::string_view text, int from = 0) {
    const auto& l = sessionLines();
    for (std::size_t i = static_cast<std::size_t>(from); i < l.size(); ++i)
      if (l[i] == text) return static_cast<int>(i);
    return -1;
  }
  static std::string allLines() {
    std::string s;
    for (const std::string& l : sessionLines()) s += l + "\n";
    return s;
  }

  static int currentDirectory() {
    int dir = 0;
    RSGDIR(dir);
    return dir;
  }
  static int intSetting(std::string_view key) {
    int v = -999;
    DAGEIC(key, v);
    return v;
  }
  static std::string textSetting(std::string_view key, std::size_t length = 80) {
    std::string t(length, ' ');
    DAGETC(key, FText(t));
    return std::string(trimmedView(t));
  }
  static float realSetting(std::string_view key) {
    float v = -999.0f;
    DAGERC(key, v);
    return v;
  }

  TempDir dir_;
  AiServices saved_;
};

}  // namespace wr::test
