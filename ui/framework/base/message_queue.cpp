// ui/framework/message_queue.cpp: the framework's message queue and its
// output to the standard streams, the message log and the hook.
#include "ui/framework/base/message_queue.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "platform/end_signals.h"

namespace wr {
namespace {

struct MessageQueue {
  std::vector<std::string> queue;
  std::FILE* out = nullptr;  // nullptr: stdout
  std::FILE* err = nullptr;  // nullptr: stderr
  VkMsgItem item = nullptr;
  VkMsgHook hook = nullptr;
  int hookIndex = -1;
  int savedHookIndex = -1;
  bool interruptRequested = false;
  bool interruptDialogShown = false;
};

MessageQueue& mq() {
  static MessageQueue q;
  return q;
}

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0'; }

std::string_view trimWhite(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && isWhite(s[n - 1])) --n;
  return s.substr(0, n);
}

bool isBlank(std::string_view s) { return trimWhite(s).empty(); }

// The stream of a kind; nullptr for a kind that writes nothing.
std::FILE* streamOf(int kind) {
  switch (kind) {
    case kVkMsgInfo:
    case kVkMsgWarning:
    case kVkMsgHelp:
    case kVkMsgPlain:
      return mq().out ? mq().out : stdout;
    case kVkMsgError:
      return mq().err ? mq().err : stderr;
    default:
      return nullptr;
  }
}

void writeTo(std::FILE* f, std::string_view text) {
  if (!f) return;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fflush(f);
}

void queueLine(std::string_view text) {
  std::string line(trimWhite(text));
  line += '\n';
  VkMsgAppend(line);
}

}  // namespace

int VkMsgAppend(std::string_view text) {
  try {
    mq().queue.emplace_back(text);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

void VkMsgNewlines(int n) {
  if (n < 1) return;
  VkMsgAppend(std::string(static_cast<std::size_t>(n), '\n'));
}

void VkMsgTextList(std::span<const std::string> texts) {
  for (const auto& t : texts) {
    std::string line(5, ' ');
    line += t;
    line += '\n';
    VkMsgAppend(line);
  }
}

void VkMsgColumns(std::span<const std::string> names) {
  std::size_t width = 0;
  for (const auto& n : names) width = std::max(width, n.size());
  if (width == 0) return;
  const std::size_t perLine = std::max<std::size_t>(1, (79 - 3 - 5) / (width + 3));
  std::string text;
  std::size_t onLine = 0;
  for (const auto& n : names) {
    text += onLine == 0 ? std::string(5, ' ') : std::string(3, ' ');
    text += n;
    text.append(width - n.size(), ' ');
    if (++onLine == perLine) {
      text += '\n';
      onLine = 0;
    }
  }
  if (onLine > 0) text += '\n';
  VkMsgAppend(text);
}

void VkMsgFlush(int kind, VkMsgItem item) {
  std::string text;
  for (const auto& piece : mq().queue) text += piece;
  mq().queue.clear();
  if (isBlank(text)) return;
  if (windowLayer().WiMsgBox(kind, item, text) == 0) writeTo(streamOf(kind), text);
  MSGLOG(text);
  if (mq().hookIndex >= 0 && mq().hook) mq().hook(mq().hookIndex, text);
}

void VkMsgOut(int appKind) {
  if (appKind >= 0 && appKind <= 2) {
    VkMsgFlush(kVkMsgInfo + appKind, nullptr);
  } else if ((appKind >= 100 && appKind <= 102) || appKind == kVkMsgHelp) {
    VkMsgFlush(appKind, mq().item);
  }
}

void VkMsgClear() { mq().queue.clear(); }

void VkMsgError(std::string_view text, std::string_view detail) {
  VkMsgAppend(text);
  if (!detail.empty()) {
    std::string d = " ";
    d += detail;
    d += '\n';
    VkMsgAppend(d);
  } else {
    VkMsgAppend("\n");
  }
  VkMsgFlush(kVkMsgError, nullptr);
}

void VkMsgInit(VkTextIn title, int mode) {
  // The streams are standard output and standard error for the whole run.
  windowLayer().WiMsgInit(title, mode);
}

void VkMsgSetItem(VkMsgItem item) { mq().item = item; }
void VkMsgSetHook(VkMsgHook hook) { mq().hook = hook; }

void VkMsgHookPush(int index) {
  mq().savedHookIndex = mq().hookIndex;
  mq().hookIndex = index;
}

int VkMsgHookPop() {
  mq().hookIndex = mq().savedHookIndex;
  return mq().hookIndex;
}

void VkInterruptBegin(VkTextIn text) {
  windowLayer().WiMsgDlgShow(text);
  mq().interruptDialogShown = true;
  mq().interruptRequested = false;
}

void VkInterruptEnd() {
  windowLayer().WiMsgDlgHide();
  mq().interruptDialogShown = false;
}

int VkInterrupted() {
  // A signal that ends the session stops the work in hand as the user's
  // interrupt does.
  if (mq().interruptRequested || endSignal() != 0) return 1;
  if (windowLayer().WiMsgDlgPoll() == 0) return 0;
  mq().interruptRequested = true;
  return 1;
}

void VkInterruptSet() { mq().interruptRequested = true; }

void VkInterruptClear() { mq().interruptRequested = false; }

void vkAiMsgo(int kind, int sink, std::string_view text) {
  if (kind < -1) return;
  if (kind == -1) {
    queueLine(text);
    return;
  }
  const bool shows = kind <= 2 || (kind >= 100 && kind <= 102) || kind == kVkMsgHelp;
  if (!shows) return;  // other kinds leave the lines queued
  VkMsgHookPush(sink);
  VkMsgOut(kind);
  VkMsgHookPop();
}

void vkAiMsgb(int kind, std::string_view text) {
  // A box without owner: its caption and icon by kind, a beep before an
  // error; without window output the text goes to the kind's stream.
  std::string t(trimWhite(text));
  t += "\r\n";
  const char* caption = "";
  int icon = kVkIconError;
  switch (kind) {
    case kVkMsgInfo: caption = "Information"; icon = kVkIconInformation; break;
    case kVkMsgWarning: caption = "Warning"; icon = kVkIconWarning; break;
    case kVkMsgError: caption = "Error"; icon = kVkIconError; break;
    case kVkMsgHelp: caption = "Help"; icon = kVkIconQuestion; break;
    default: break;
  }
  if (kind == kVkMsgError) windowLayer().WiBeep(440, 100);
  if (windowLayer().WiMessageBox(t, caption, icon) != 0) return;
  t.resize(t.size() - 2);
  t += '\n';
  writeTo(streamOf(kind), t);
}

void vkAiPrtl(int code, std::string_view text) {
  if (code == 0) {
    queueLine(text);
  } else if (code > 0) {
    VkMsgFlush(kVkMsgInfo, nullptr);
  }
}

void installMessageQueueServices() {
  AiServices s = aiServices();
  s.msgo = vkAiMsgo;
  s.msgb = vkAiMsgb;
  s.prtl = vkAiPrtl;
  s.interrupted = &VkInterrupted;
  installAiServices(s);
}

void setMessageStreamsForTest(std::FILE* out, std::FILE* err) {
  mq().out = out;
  mq().err = err;
}

void resetMessageQueueForTest() { mq() = MessageQueue{}; }

}  // namespace wr
