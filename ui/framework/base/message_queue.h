// ui/framework/base/message_queue.h: the framework's message queue: pieces of
// text are appended and a flush joins them and shows them at once with a
// message kind, echoes them to the application's message log (MSGLOG)
// and passes them to an optional hook.
//
// Kinds (VkMsgKind): 100 information, 101 warning, 102 error, 110 help,
// 200 plain output; the application's kinds 0, 1, 2 stand for 100..102.
// Without window output (line mode) a flushed text goes to standard output
// (100, 101, 110, 200) or standard error (102).
//
// State block: the queue, the streams, the current message item and the
// hook, the interrupt request (resetMessageQueueForTest()). Units: none (the standard streams;
// the log echo goes through the message module). Statuses: VkMsgAppend
// gives 1 done, 0 out of memory.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "ui/framework/base/window_layer.h"

namespace wr {

constexpr int kVkMsgInfo = 100;
constexpr int kVkMsgWarning = 101;
constexpr int kVkMsgError = 102;
constexpr int kVkMsgHelp = 110;
constexpr int kVkMsgPlain = 200;

// Receives the index given to VkMsgHookPush and every flushed text.
using VkMsgHook = void (*)(int index, std::string_view text);

// Appends a copy of the text: 1 done, 0 out of memory.
int VkMsgAppend(std::string_view text);
// Appends n newline characters as one text (nothing for n < 1).
void VkMsgNewlines(int n);
// Appends each text on a line of its own, indented five blanks.
void VkMsgTextList(std::span<const std::string> texts);
// Appends the names in left-aligned columns: column width = the longest
// name, names padded to it and three blanks apart, each line indented five
// blanks, (79 - 3 - 5) / (width + 3) names a line (at least 1), a line end
// after each full line and after a last partial one. Nothing for an empty
// list or when every name is empty.
void VkMsgColumns(std::span<const std::string> names);
// Joins and removes every queued text and shows it with the kind; a blank
// result shows and echoes nothing.
void VkMsgFlush(int kind, VkMsgItem item);
// Flushes with the application's kind: 0..2 as 100..102 (no item),
// 100..102 and 110 with the current message item.
void VkMsgOut(int appKind);
// Drops the queued texts.
void VkMsgClear();
// Queues the text, then " " + detail + "\n" (or "\n" without a detail),
// and flushes it as an error.
void VkMsgError(std::string_view text, std::string_view detail);
// Passes the title and the mode to the window layer (WiMsgInit); the
// streams are the standard ones for the whole run.
void VkMsgInit(VkTextIn title, int mode);
void VkMsgSetItem(VkMsgItem item);
void VkMsgSetHook(VkMsgHook hook);
// Saves the current hook index and makes index current (-1: no hook call).
void VkMsgHookPush(int index);
// Restores the saved index and gives it.
int VkMsgHookPop();

// Interrupt of a long computation. Begin shows the text in the window
// layer's message dialog and clears the request; End hides it.
// VkInterrupted gives 1 when the request is set, or when polling the
// dialog finds its Interrupt button pressed (which sets the request); else 0.
void VkInterruptBegin(VkTextIn text);
void VkInterruptEnd();
int VkInterrupted();
void VkInterruptSet();
void VkInterruptClear();

// The AI* message services of common/ai_services.h.
void vkAiMsgo(int kind, int sink, std::string_view text);
void vkAiMsgb(int kind, std::string_view text);
void vkAiPrtl(int code, std::string_view text);
// Installs vkAiMsgo, vkAiMsgb and vkAiPrtl as the msgo, msgb and prtl
// services, keeping every other service already installed.
void installMessageQueueServices();

// For tests: write to these streams instead of stdout / stderr.
void setMessageStreamsForTest(std::FILE* out, std::FILE* err);
// For tests: empty queue, standard streams, no item, no hook, no
// interrupt request.
void resetMessageQueueForTest();

}  // namespace wr
