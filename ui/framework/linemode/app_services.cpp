// ui/framework/linemode/app_services.cpp: commands, directories, the AI*
// services of printed output, start-up values and fields, and the
// installation of the line-mode layer's hooks.
#include "ui/framework/linemode/app_services.h"

#include "common/ai_services.h"
#include "platform/os_system.h"
#include "platform/record_io.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/arguments.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/base/text_files.h"
#include "ui/framework/linemode/help.h"
#include "ui/framework/linemode/journal.h"
#include "ui/framework/linemode/process_talk.h"

namespace wr {
namespace {

constexpr std::string_view kInterpreter = "/bin/sh -c ";

std::string withoutTrailing(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t' || s[n - 1] == '\0' || s[n - 1] == '\r' ||
                   s[n - 1] == '\n')) {
    --n;
  }
  return std::string(s.substr(0, n));
}

void aiSyst(std::string_view command) {
  const std::vector<std::string> words = vkProgramWords(trimmedView(command));
  if (!words.empty()) (void)osRunProgram(words);
}

// The test's choice whether the console's page prompt is asked.
std::optional<bool>& pagePromptForTest() {
  static std::optional<bool> ask;
  return ask;
}

// Line mode's print window is the console: the lines go to standard output.
void aiPrwl(std::string_view line) {
  if (vkLineMode()) {
    vkWriteStdout(withoutTrailing(line) + "\n");
  } else {
    (void)windowLayer().WiPrintWinLine(withoutTrailing(line) + "\r\n");
  }
}

// After a screen page: an interrupt stops; in line mode, when standard
// input is a terminal, the user answers the page prompt there (END, or the
// end of input, stops). Input from a file or a pipe is never read here, so
// that a listing cannot take the commands that follow it.
int aiPage() {
  if (VkPrintPoll() == 2) return 2;
  if (!vkLineMode() || !pagePromptForTest().value_or(osIsTerminal(rio::descriptorOf(5)))) return 1;
  vkWriteStdout(kVkPagePrompt);
  std::string answer;
  if (rio::readLine(5, answer) != 0) return 2;
  std::string word(trimmedView(answer.substr(std::min(answer.find_first_not_of(" \t"), answer.size()))));
  for (char& c : word) c = upperAscii(c);
  return !word.empty() && std::string_view("END").starts_with(word) ? 2 : 1;
}

void aiGari(std::string_view name, int& value, int& status) {
  const int v = VkArgGetInt(std::string(trimmedView(name)), status);
  if (status == 0) value = v;
}

// The table of pointer-valued arguments is never filled: every one is
// "not given".
void aiGarp(std::string_view /*name*/, long long& /*value*/, int& status) { status = 1; }

void aiGval(std::string_view ident, FText value) {
  const std::string id(trimmedView(ident));
  const VkText type = VkAiKeyType(id);
  if (type == VkText("UND")) {
    putText(value, "UND");
    return;
  }
  int kind = 0;
  if (type == VkText("INT")) kind = kVkInteger;
  if (type == VkText("REA")) kind = kVkReal;
  if (type == VkText("DBL")) kind = kVkDouble;
  if (type == VkText("TXT")) kind = kVkTextType;
  int status = 0;
  const VkText text = kind != 0 ? VkAiGetValAsText(id, kind, status) : VkText();
  putText(value, text.value_or(""));
}

void aiAppFlag(int op, std::string_view name) {
  const std::string n(trimmedView(name));
  switch (op) {
    case 0:
      VkAiSetAppFlag(n);
      break;
    case 1:
      VkAiClrAppFlag(n);
      break;
    case 2:
      VkAiSetAppState(n);
      break;
    default:
      VkAiClrAppState(n);
      break;
  }
}

}  // namespace

void VkRunCommand(VkTextIn command, bool noWait) {
  if (command.null() || VkStrBlank(command) == 1) return;
  if (static_cast<int>(kInterpreter.size() + command.view().size()) > kVkCommandLineLength) {
    VkMsgAppend("Operating system command too long (at most " +
                std::to_string(kVkCommandLineLength - static_cast<int>(kInterpreter.size())) +
                " characters), not run\n");
    VkMsgFlush(kVkMsgWarning, nullptr);
    return;
  }
  (void)osRunUserCommand(*command, noWait);
}

std::vector<std::string> vkProgramWords(std::string_view command) {
  std::vector<std::string> words;
  std::size_t i = 0;
  const auto white = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (i < command.size()) {
    while (i < command.size() && white(command[i])) ++i;
    if (i >= command.size()) break;
    std::string w;
    if (command[i] == '"') {
      const std::size_t close = command.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? command.size() : close;
      w = std::string(command.substr(i + 1, end - i - 1));
      i = close == std::string_view::npos ? end : close + 1;
    } else {
      while (i < command.size() && !white(command[i])) w += command[i++];
    }
    words.push_back(std::move(w));
  }
  return words;
}

VkText VkGetCwd() {
  const std::optional<std::string> d = osCurrentDirectory();
  return d ? VkText(*d) : VkText();
}

int VkFileAccess(VkTextIn path, VkTextIn mode) {
  if (path.null()) return 0;
  bool read = false, write = false;
  for (const char c : mode.view()) {
    read = read || c == 'R' || c == 'r' || c == 'X' || c == 'x';
    write = write || c == 'W' || c == 'w';
  }
  return osFileAccess(*path, read, write) ? 1 : 0;
}

void vkTellParentExit() {
  (void)PrTlkSet("Parent");
  (void)PrTlkSendEvent(kPrTlkEnd, false);
  if (prTlkConnected()) (void)PrTlkClose();
  (void)PrTlkDelete("Parent");
}

void setConsolePagePromptForTest(std::optional<bool> ask) { pagePromptForTest() = ask; }

void installLineModeServices() {
  AiServices s = aiServices();
  s.gari = &aiGari;
  s.garp = &aiGarp;
  s.syst = &aiSyst;
  s.prwl = &aiPrwl;
  s.page = &aiPage;
  s.gval = &aiGval;
  s.appFlag = &aiAppFlag;
  installAiServices(s);
  VkItemHooks h = vkItemHooks();
  h.journalClose = &VkJnlClose;
  h.parentExit = &vkTellParentExit;
  h.helpTexts = &vkHelpTextsOf;
  installItemHooks(h);
}

}  // namespace wr
