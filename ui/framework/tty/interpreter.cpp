// ui/framework/tty/interpreter.cpp: the line-mode interpreter.
#include "ui/framework/tty/interpreter.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/text_helpers.h"
#include "platform/end_signals.h"
#include "platform/program_end.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/arguments.h"
#include "ui/framework/base/data_buffer.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/base/window_layer.h"
#include "ui/framework/items/dialogs.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/lists.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/items/selection.h"
#include "ui/framework/linemode/app_services.h"
#include "ui/framework/linemode/calculator.h"
#include "ui/framework/linemode/help.h"
#include "ui/framework/linemode/journal.h"
#include "ui/framework/linemode/process_talk.h"
#include "ui/framework/tty/navigation.h"
#include "ui/framework/tty/tokens.h"
#include "ui/framework/tty/window_form.h"

namespace wr {
namespace {

constexpr std::size_t kMaxLine = 999;
constexpr int kMaxStartupLines = 1000;
constexpr int kMaxErrors = 1000;
constexpr const char* kStars = " ***************************************************\n";

struct CmdFile {
  std::FILE* file = nullptr;
  std::string name;
  std::string identity;  // the file as the file system knows it
  int line = 1;
  bool flag = false;
  // The tokens that followed "@file" on the line that opened it: worked
  // off when the file has been read to its end.
  std::deque<VkTtyToken> rest;
};

struct Tty {
  std::vector<VkMenuItem*> path;
  VkMenuItem* root = nullptr;
  std::deque<VkTtyToken> queue;
  std::vector<CmdFile> files;  // newest last
  int linesLeft = 0;
  bool reading = false;
  bool lineError = false;
  bool abort = false;
  bool startup = false;
  bool startupFailed = false;
  bool pane = false;
  int errors = 0;
  bool hasPending = false;
  std::string pending;
  int lastStatus = 0;
  long commands = 0;  // commands completed (";" stops at the end of one)
  bool stoppedEarly = false;  // a command file stopped at a failed line
  // The objects a journal's mark of a refusal part-way, read before the
  // command in hand, says the command kept (0: no mark).
  int markedKept = 0;
  VkItemHooks baseItemHooks;
  bool baseSaved = false;
  bool replaced = false;  // a JnlTextReplace wrote the command's line
  // The place on the path of each loop's item: an inserted command that
  // passes the same item is not the loop.
  std::map<const VkMenuItem*, std::size_t> loopAt;
  // A command file read from another ended inside a command: its name and
  // the command, named when input to that command is refused. It holds
  // while that command is in hand (no command completed since, the path not
  // back at the root).
  struct Unfinished {
    std::string file, command;
    long commands = 0;
  };
  std::optional<Unfinished> unfinished;
};

Tty& tty() {
  static Tty t;
  return t;
}

VkMenuItem* top() {
  Tty& t = tty();
  // The root is found on first use (a window's command may come first).
  if (t.path.empty() || t.path.front() == nullptr) t.path = {vkTtyRoot()};
  return t.path.back();
}

std::string labelOf(VkMenuItem* item) { return VkItemLabel(item).text().value_or(""); }

std::string typeName(const VkMenuItem* item) {
  const auto& h = vkItemHooks();
  return h.text ? h.text(item, VkItemText::TypeName).value_or("") : std::string();
}

// ---------------------------------------------------------------- path

// The entry at i of the path is the point of a loop.
bool loopPoint(std::size_t i) {
  Tty& t = tty();
  if (i >= t.path.size() || t.path[i] == nullptr || !t.path[i]->loopMarker) return false;
  const auto at = t.loopAt.find(t.path[i]);
  return at == t.loopAt.end() || at->second == i;
}

// The loop at the item ends, however the path left it: a journal that holds
// its LOOP without its END gets the END (and the ENDs of loops begun inside
// it), so that what is journalled after it replays outside it.
void endsLoop(VkMenuItem* item) {
  (void)vkJnlEndLoop(item);
  item->loopMarker.reset();
  tty().loopAt.erase(item);
}

void popEntry() {
  Tty& t = tty();
  if (t.path.empty()) return;
  const bool point = loopPoint(t.path.size() - 1);
  VkMenuItem* popped = t.path.back();
  t.path.pop_back();
  // A dialog that line mode leaves shows the values its command gave.
  if (vkIsDialog(popped)) VkDialogShowValues(popped);
  if (!point) return;
  if (t.path.empty() || t.path.back() != popped) {
    endsLoop(popped);
  } else {
    t.loopAt[popped] = t.path.size() - 1;
  }
}

void toRoot() {
  Tty& t = tty();
  while (t.path.size() > 1) popEntry();
  if (t.path.empty()) t.path.push_back(t.root);
  if (t.path.front() != t.root) t.path = {t.root};
}

// The command in hand is dropped (at the root).
void clearJournal() {
  for (int guard = 0; VkJnlPending() && guard < 100000; ++guard) VkJnlDrop(-2);
  tty().unfinished.reset();
}

// The note of an unfinished command left by a nested command file, while
// that command is still in hand (the path above the root, or a continued
// line waiting for its second half).
const Tty::Unfinished* leftUnfinished() {
  Tty& t = tty();
  if (t.unfinished && (t.unfinished->commands != t.commands || (t.path.size() <= 1 && !t.hasPending))) {
    t.unfinished.reset();
  }
  return t.unfinished ? &*t.unfinished : nullptr;
}

// n < 0 to the root; 0 to the last loop point (or the suspended command);
// n > 0 n - 1 entries.
void unwind(int n) {
  Tty& t = tty();
  if (n < 0) {
    toRoot();
  } else if (n == 0) {
    // A loop point at the top stays (the command below it is complete).
    while (!t.path.empty() && !loopPoint(t.path.size() - 1)) {
      VkMenuItem* popped = t.path.back();
      popEntry();
      if (popped == t.root) break;
    }
  } else {
    for (int i = 0; i < n - 1 && t.path.size() > 1; ++i) popEntry();
  }
  if (t.path.empty()) t.path.push_back(t.root);
  if (t.path.size() == 1) clearJournal();
}

// ---------------------------------------------------------------- errors

void starBanner(const char* middle, int kind) {
  VkMsgAppend("\n\n");
  VkMsgAppend(kStars);
  VkMsgAppend(middle);
  VkMsgAppend(kStars);
  VkMsgFlush(kind, nullptr);
}

// Says where the reading of command input files stopped: the line that
// failed in the newest file and the line of each file that opened it. After
// a message that did not end its line the report starts a line of its own.
void reportStop(bool ownLine = false) {
  Tty& t = tty();
  t.stoppedEarly = true;
  if (t.files.empty()) return;
  constexpr std::size_t kShown = 10;  // files that opened it, nearest first
  const CmdFile& n = t.files.back();
  if (ownLine) VkMsgAppend("\n");
  VkMsgAppend("Command input stopped at line " + std::to_string(n.line - 1) + " of " + n.name + "\n");
  const std::size_t outer = t.files.size() - 1;
  for (std::size_t i = outer; i-- > 0 && outer - i <= kShown;) {
    VkMsgAppend("Opened from " + t.files[i].name + " at line " + std::to_string(t.files[i].line - 1) + "\n");
  }
  if (outer > kShown) VkMsgAppend("and from " + std::to_string(outer - kShown) + " files more\n");
  VkMsgFlush(kVkMsgWarning, nullptr);
}

[[noreturn]] void endOfInput() {
  starBanner(" *     END OF INPUT  --  FORCED EXIT OF PROGRAM    *\n", kVkMsgError);
  VkQuit();
  ENDPRG(0);
}

// The framework's exit with the code a script tells a failed run by.
[[noreturn]] void inputErrorExit(const char* middle) {
  if (tty().reading) reportStop(true);
  starBanner(middle, kVkMsgError);
  vkExitWith(kVkTtyInputErrorExit);
  ENDPRG(kVkTtyInputErrorExit);
}

// A signal that ends the session: the framework's exit, with the exit code
// of a process ended by that signal.
[[noreturn]] void endBySignal(int signal) {
  starBanner(" *   ENDED BY SIGNAL  --  FORCED EXIT OF PROGRAM   *\n", kVkMsgError);
  vkExitWith(128 + signal);
  ENDPRG(128 + signal);
}

void dropLine() {
  Tty& t = tty();
  t.queue.clear();
  t.lineError = true;
}

bool onPath(VkMenuItem* item) {
  const std::vector<VkMenuItem*>& path = tty().path;
  return std::find(path.begin(), path.end(), item) != path.end();
}

// A dialog that is already on the command path (a "#" command reaching the
// dialog of the command it suspended) is not entered again: the two would
// share the dialog's values, and the journal could not replay them.
void recursiveEntrance() {
  VkMsgAppend("Recursive command entrance is not allowed. Command aborted.\n");
  VkMsgFlush(kVkMsgError, nullptr);
  dropLine();
  toRoot();
  clearJournal();
}

// A command file ended inside the command, which did not run (a warning);
// open: the command is still in hand and the next line goes on with it.
void sayEndedInside(const std::string& file, const std::string& command, bool open) {
  VkMsgAppend("The command file " + file + " ended inside the command\n" + command + "\n" +
              (open ? "which has not run and is still open: the next line goes on with it\n(.. drops it).\n"
                    : "which was not run.\n"));
  VkMsgFlush(kVkMsgWarning, nullptr);
}

// An input that the item refused (its message queued).
void inputError(VkMenuItem* q) {
  Tty& t = tty();
  VkMsgFlush(kVkMsgError, nullptr);
  if (vkIsDialog(q) && std::find(t.path.begin(), t.path.end() - 1, q) != t.path.end() - 1) {
    recursiveEntrance();
    return;
  }
  ++t.errors;
  if (const Tty::Unfinished* u = leftUnfinished()) {
    // The input refused answered a command that a command file read from
    // another left unfinished.
    sayEndedInside(u->file, u->command, false);
    t.unfinished.reset();
  }
  if (!t.pane) {
    VkMsgAppend("Input file error. Please correct command.\n");
    VkMsgAppend("Forgot Exit at end of input file or\n");
    VkMsgAppend("FORCED-EXIT on command line?");
    VkMsgFlush(kVkMsgError, nullptr);
    inputErrorExit(" *     INPUT FILE ERROR -- FORCED EXIT OF PROGRAM  *\n");
  }
  if (t.errors > kMaxErrors) {
    VkMsgAppend("More than 1000 consecutive errors. Aborts execution.");
    VkMsgFlush(kVkMsgError, nullptr);
    inputErrorExit(" *     TO MANY ERRORS  --  FORCED EXIT OF PROGRAM  *\n");
  }
  if (t.errors >= 2) {
    VkMsgAppend("You may use ? or ?? or HELP to get more help");
    if (t.errors >= 3) VkMsgAppend(", or .. to abort the command");
    VkMsgAppend(".\n");
    VkMsgFlush(kVkMsgInfo, nullptr);
  }
  dropLine();
}

// ---------------------------------------------------------------- walking

void commandDone(VkMenuItem* accepted) {
  // A command whose work can no longer be saved is not journalled.
  const int journalled =
      VkJnlWrite((accepted != nullptr && accepted->noLog != 0) || vkCommandUnjournalled(), true);
  tty().markedKept = 0;
  ++tty().commands;
  unwind(0);
  // A command the journal did not take fails as a refused one does: a
  // command file stops there.
  if (journalled != 0) {
    tty().lastStatus = 1;
    dropLine();
  }
}

void refused(int status) {
  Tty& t = tty();
  t.lastStatus = status;
  t.markedKept = 0;
  const int n = VkNewTryGet();
  dropLine();
  unwind(n);
  if (n <= 0 && t.path.size() > 1) {
    // Back at a loop, or at the command a "#" suspended: only the refused
    // command leaves the journal. The loop keeps its words and its LOOP,
    // for the next command of the loop and for its END.
    VkJnlDrop(0);
    t.unfinished.reset();
  } else if (n <= 0) {
    clearJournal();
  } else if (top() != t.root && !vkTtyTakesInput(top())) {
    // Stepped back to a dialog, which takes no values of its own: the
    // command ends here, as it does in a command file, and the next input
    // begins a new one.
    toRoot();
    clearJournal();
  }
}

// A command refused part-way whose objects made before the refusal are
// kept (saved): it is complete, and journalled after the mark of its
// refusal. It fails as a refused command does (a command file stops
// there), unless a mark read before it said it keeps as many objects: a
// journal replayed goes on past it.
void refusedPartWay(VkMenuItem* item, int kept) {
  Tty& t = tty();
  const bool marked = std::exchange(t.markedKept, 0) == kept;
  const int journalled = vkJnlWriteRefused(kept, item->noLog != 0);
  ++t.commands;
  unwind(0);
  t.lastStatus = 1;
  if (!marked || journalled != 0) dropLine();
}

// Accepts a command item; true when the callback took it.
bool accept(VkMenuItem* item) {
  const int status = item->type == kVkSelection ? VkSelectionTtyAccept(item) : VkItemActivate(1, item);
  tty().lastStatus = status;
  if (status != 0) {
    if (const int kept = vkCommandKept(); kept > 0) {
      refusedPartWay(item, kept);
    } else {
      refused(status);
    }
    return false;
  }
  return true;
}

bool insideDialog(VkMenuItem* item) { return VkItemDialog(item) != nullptr; }

// The top of the path becomes the item (a field replaces the field before
// it in the same dialog).
void placeAt(VkMenuItem* item) {
  Tty& t = tty();
  if (!t.path.empty() && t.path.back() == item) return;  // a choosing dialog stays where it is
  VkMenuItem* dialog = VkItemDialog(item);
  while (t.path.size() > 1) {
    VkMenuItem* q = t.path.back();
    if (q == dialog || vkIsDialog(q) || loopPoint(t.path.size() - 1) || VkItemDialog(q) != dialog) break;
    t.path.pop_back();
  }
  t.path.push_back(item);
}

void enter(VkMenuItem* item);

// Moves to the next item of the dialog after the item: a field to answer,
// or the accept point.
void moveNext(VkMenuItem* from) {
  VkMenuItem* next = VkTtyNextItem(from);
  for (int guard = 0; next != nullptr && guard < 10000; ++guard) {
    if (next->type == kVkPushButton) {
      enter(next);
      return;
    }
    if (vkTtyTakesInput(next) || next == from) {
      placeAt(next);
      return;
    }
    from = next;
    next = VkTtyNextItem(next);
  }
  // A dialog without an accept point: the command is complete.
  commandDone(nullptr);
}

// The item a choice or a walk reached.
void enter(VkMenuItem* item) {
  Tty& t = tty();
  if (vkIsDialog(item)) {
    if (onPath(item)) {
      recursiveEntrance();
      return;
    }
    t.path.push_back(item);
    const int status = VkItemActivate(1, item);
    t.lastStatus = status;
    if (status != 0) {
      refused(status);
      return;
    }
    moveNext(item);
    return;
  }
  const bool inDialog = insideDialog(item);
  switch (item->type) {
    case kVkPushButton:
    case kVkMenuButton:
      if (item->firstChild != nullptr && !inDialog && vkTtyChoosing(item)) break;
      if (accept(item)) commandDone(item);
      return;
    case kVkRadioButton:
    case kVkOptionButton:
      if (item->select == 0) {
        // The choice is made; on to the item after the box (or the chosen
        // button's own fields).
        moveNext(item->parent != nullptr ? item->parent : item);
        return;
      }
      break;
    default:
      break;
  }
  if (inDialog) {
    if (vkTtyTakesInput(item)) {
      placeAt(item);
    } else {
      moveNext(item);
    }
    return;
  }
  t.path.push_back(item);
  const int status = VkItemActivate(1, item);
  t.lastStatus = status;
  if (status != 0) refused(status);
}

// The input of a token at any item: the status and the item reached.
int menuItemInput(VkMenuItem* item, VkTtyToken& token, VkMenuItem*& reached) {
  reached = item;
  if (item == nullptr) return kVkTtyRefused;
  if (item->type == kVkSelection) {
    int status = 0;
    reached = VkSelectionTtyInput(item, token, status);
    return status;
  }
  if (vkTtyChoosing(item)) return VkTtyChooseInput(item, token, reached);
  return VkItemTtyInput(item, token);
}

void record(const VkTtyToken& token, VkMenuItem* item, bool choice) {
  if (!token.source) return;
  VkJnlPush(choice ? kJnlWord : token.kind, token.source, item);
}

// ---------------------------------------------------------------- files

std::string identityOf(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::weakly_canonical(name, ec);
  return ec ? name : p.string();
}

std::string withExtension(const std::string& name) {
  const std::filesystem::path p(name);
  if (p.has_extension()) return name;
  return name + VkJnlDbsExtension().value_or(".jnl");
}

void warn(const std::string& text) {
  VkMsgAppend(text);
  VkMsgFlush(kVkMsgWarning, nullptr);
}

void closeNewest(bool announce) {
  Tty& t = tty();
  if (t.files.empty()) return;
  if (announce) {
    VkMsgAppend("Closing input file: " + t.files.back().name + "\n");
    VkMsgFlush(kVkMsgInfo, nullptr);
  }
  std::fclose(t.files.back().file);
  t.files.pop_back();
}

// Reads one line of at most 999 characters; false at the end of the file.
bool readLine(std::FILE* f, std::string& line) {
  line.clear();
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line.size() < kMaxLine) line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

std::string processLine(std::string line, bool user);
void workQueue();

// The command still waiting for words (as the journal would write it, then
// a continued line's first half); none at the top command level or at a
// loop whose commands ran, without a continued line, and none for a blank
// continued line there (no command).
std::optional<std::string> unfinishedCommand() {
  Tty& t = tty();
  const bool waiting = t.path.size() > 1 && !loopPoint(t.path.size() - 1);
  if (!waiting && !t.hasPending) return std::nullopt;
  std::string command;
  const auto add = [&command](std::string_view part) {
    const std::string_view w = trimmedView(part);
    if (w.empty()) return;
    if (!command.empty()) command += ' ';
    command += w;
  };
  if (waiting) {
    for (const std::string& l : vkJnlCommandLines()) add(l);
    if (command.empty()) command = labelOf(top());
  }
  if (t.hasPending) add(t.pending);
  if (command.empty()) return std::nullopt;
  return command;
}

// A command file whose reading ends while a command it began is still
// waiting for words (its last command unfinished, or its last line ending
// in the continuation "\"): that command did not run. Said as a warning;
// under FORCED-EXIT the run then counts as one whose command file stopped
// early, else the next line goes on with the command, which is said. An
// open LOOP whose commands ran is no unfinished command, nor is a blank
// continued line (it is dropped).
void endedInsideCommand(const std::string& file) {
  Tty& t = tty();
  const std::optional<std::string> command = unfinishedCommand();
  if (!command) {
    if (t.hasPending) {
      t.hasPending = false;
      t.pending.clear();
    }
    return;
  }
  // A file read from this one left the command unfinished: it is named.
  const Tty::Unfinished* u = leftUnfinished();
  sayEndedInside(u != nullptr ? u->file : file, *command, !vkTtyForcedExit());
  t.unfinished.reset();
  t.stoppedEarly = true;
}

// A command file read from another ends inside a command: the reading goes
// on with the file that opened it, which may finish the command; should
// the input that follows be refused, the file and the command are named.
void noteUnfinished(const std::string& file) {
  Tty& t = tty();
  if (const std::optional<std::string> command = unfinishedCommand()) {
    t.unfinished = Tty::Unfinished{file, *command, t.commands};
  }
}

// The most command input files open at one time: 1000, fewer when the
// process may not open so many files.
int maxOpenFiles() { return std::clamp(osOpenFileLimit() - 64, 1, 1000); }

// Opens the named file (or rewinds the newest); false, with the message
// given, when it is refused or cannot be opened.
bool openNamed(const VkTtyToken& nameToken) {
  Tty& t = tty();
  const std::string name = withExtension(nameToken.text.value_or(nameToken.source.value_or("")));
  const std::string identity = identityOf(name);
  const std::string refusal = name + "  is already in use as an input file\n" +
                              "It is not possible to read recursively from the same file.\n";
  // The session's own journal grows with every command it reads.
  if (const VkText journal = vkJnlPath(); journal && identityOf(*journal) == identity) {
    warn(name + "  is the journal file of this session\n" +
         "It is not possible to read recursively from the same file.\n");
    return false;
  }
  int found = -1;
  for (std::size_t i = 0; i < t.files.size(); ++i) {
    if (t.files[i].identity == identity) found = static_cast<int>(i);
  }
  const bool newest = found >= 0 && found + 1 == static_cast<int>(t.files.size());
  // A file that names itself while it is read would read for ever.
  if (found >= 0 && (!newest || t.reading)) {
    warn(refusal);
    return false;
  }
  if (newest) {
    VkMsgAppend("Reading from start of file: " + name + "\n");
    VkMsgFlush(kVkMsgInfo, nullptr);
    std::rewind(t.files.back().file);
    t.files.back().line = 1;
    t.files.back().flag = true;
    return true;
  }
  if (static_cast<int>(t.files.size()) >= maxOpenFiles()) {
    warn("Cannot open file: " + name + "\n" + "No more than " + std::to_string(maxOpenFiles()) +
         " command input files can be open at one time.\n");
    return false;
  }
  std::FILE* f = std::fopen(name.c_str(), "r");
  if (f == nullptr) {
    warn("Cannot open file: " + name + "\n");
    return false;
  }
  VkMsgAppend("Reading from file: " + name + "\n");
  VkMsgFlush(kVkMsgInfo, nullptr);
  t.files.push_back(CmdFile{f, name, identity, 1, true, {}});
  return true;
}

// Reads the newest file line by line until a line fails, the reading is
// halted or its line count is used up. A file opened by a line of another
// is read here too (not by a nested reading), so that a deep chain of files
// needs no deeper stack; at its end the tokens that followed its "@" are
// worked off and the file that opened it goes on.
bool readFiles() {
  Tty& t = tty();
  bool failed = false;
  std::string line;
  while (!failed && t.reading && !t.files.empty() && VkInterrupted() == 0) {
    CmdFile& f = t.files.back();
    if (!readLine(f.file, line)) {
      const bool goOn = t.files.size() > 1 && t.files[t.files.size() - 2].flag;
      std::deque<VkTtyToken> rest = std::move(f.rest);
      const std::string name = f.name;
      closeNewest(true);
      if (!goOn) {
        if (rest.empty()) endedInsideCommand(name);
        t.queue.insert(t.queue.begin(), rest.begin(), rest.end());
        break;
      }
      noteUnfinished(name);
      if (!rest.empty()) {
        t.lineError = false;
        t.queue.insert(t.queue.begin(), rest.begin(), rest.end());
        workQueue();
        failed = t.lineError;
      }
      continue;
    }
    ++f.line;
    VkMsgAppend(line + "\n");
    VkMsgFlush(kVkMsgPlain, nullptr);
    (void)processLine(line, true);
    failed = t.lineError;
    if (t.linesLeft > 0 && --t.linesLeft == 0) break;
  }
  if (failed) reportStop();
  return !failed;
}

// "@": opens (or rewinds, or continues) a command input file and reads it.
// False when a line failed or the file could not be read.
bool cmdFileRead() {
  Tty& t = tty();
  bool named = false;
  if (!t.queue.empty() && (t.queue.front().kind == kVkTokName || t.queue.front().kind == kVkTokWord ||
                           t.queue.front().kind == kVkTokQuoted || t.queue.front().kind == kVkTokInteger ||
                           t.queue.front().kind == kVkTokReal)) {
    const VkTtyToken nameToken = t.queue.front();
    t.queue.pop_front();
    named = true;
    if (!openNamed(nameToken)) {
      t.stoppedEarly = true;
      return false;
    }
  }
  if (!t.queue.empty()) {
    const VkTtyToken count = t.queue.front();
    t.queue.pop_front();
    if (count.kind != kVkTokInteger) {
      warn("Cannot understand input:  @" + count.source.value_or("") + "\nPlease use HELP COMMAND-INPUT-FILE to get more" +
           " information.\n");
      return false;
    }
    if (count.integer < 1) {
      warn("Please specify a positive number of lines to read.\n");
      return false;
    }
    t.linesLeft = count.integer;
  }
  if (!named && t.reading) {
    // "@" alone in a file halts the reading.
    VkInterruptClear();
    t.reading = false;
    return true;
  }
  if (t.files.empty()) {
    warn("No input file is open.\n");
    return true;
  }
  if (t.reading) {
    // Opened by a line of a file being read: the reading goes on with it.
    t.files.back().rest = std::move(t.queue);
    t.queue.clear();
    return true;
  }
  t.reading = true;
  const bool ok = readFiles();
  t.linesLeft = 0;
  for (CmdFile& f : t.files) {
    f.flag = false;
    f.rest.clear();
  }
  t.reading = false;
  return ok;
}

// ---------------------------------------------------------------- tokens

void interpret(VkTtyToken& token);

// The loop at q ends: the journal gets its END only when it holds the
// loop's LOOP, that is when a command of the loop was journalled (a loop
// aborted before any, or of Nolog commands only, leaves no lone END that
// a replay would refuse).
void loopEnds(VkMenuItem* q) {
  const std::vector<VkJnlEntry>& entries = vkJnlEntries();
  const bool journalled = vkJnlLoopWritten(q);
  // The entries after this loop's LOOP go (a loop nested in it has ended
  // with its own END and left none), then END, then the LOOP itself with
  // the loop item's own words: an enclosing loop's LOOP stays for its END.
  const auto ownLoop = [q](const VkJnlEntry& e) { return e.kind == kJnlLoop && e.item == q; };
  if (std::any_of(entries.begin(), entries.end(), ownLoop)) {
    while (VkJnlPending() && !ownLoop(vkJnlEntries().back())) VkJnlPop();
  } else {
    VkJnlDrop(0);
  }
  VkJnlPush(kJnlEnd, "END", q);
  (void)VkJnlWrite(!journalled, false);
  VkJnlPop();
  if (VkJnlPending() && ownLoop(vkJnlEntries().back())) VkJnlPop();
  endsLoop(q);
}

void abortCommand(VkTtyToken& token) {
  Tty& t = tty();
  VkMenuItem* q = top();
  if (!vkTtyChoosing(q) || q->type == kVkSelection) (void)VkItemTtyInput(q, token);
  if (VkMenuItem* s = VkItemSelection(q); s != nullptr && s != q) (void)VkItemTtyInput(s, token);
  for (std::size_t i = t.path.size(); i-- > 0;) {
    if (loopPoint(i)) loopEnds(t.path[i]);
  }
  toRoot();
  clearJournal();
  VkPickRearm(1);
}

void backToLoop(VkTtyToken& token) {
  Tty& t = tty();
  VkMenuItem* q = top();
  if (!vkTtyChoosing(q) || q->type == kVkSelection) (void)VkItemTtyInput(q, token);
  if (token.kind != kVkTokBack) return;
  t.queue.clear();
  while (t.path.size() > 1 && !loopPoint(t.path.size() - 1)) popEntry();
  VkJnlDrop(0);
  if (t.path.size() == 1) clearJournal();
  VkPickRearm(1);
}

void showFiles() {
  Tty& t = tty();
  if (t.files.empty()) {
    warn("No input file is open.\n");
    return;
  }
  const CmdFile& n = t.files.back();
  VkMsgAppend("Reading command input from " + n.name + " at line " + std::to_string(n.line) + "\n");
  for (std::size_t i = t.files.size() - 1; i-- > 0;) {
    VkMsgAppend("Opened from " + t.files[i].name + " at line " + std::to_string(t.files[i].line - 1) + "\n");
  }
  VkMsgFlush(kVkMsgWarning, nullptr);
}

void startLoop(VkMenuItem* q) {
  Tty& t = tty();
  const char* why = nullptr;
  if (q == t.root || t.path.size() <= 1) {
    why = "It is not possible to start a LOOP at the top command level\n";
  } else if (q->loopMarker) {
    why = "Repeated use of LOOP ignored\n";
  } else if (VkItemInSelection(q)) {
    why = "LOOP cannot be used inside a selection.\n";
  }
  if (why != nullptr) {
    warn(why);
    t.lineError = true;
    return;
  }
  q->loopMarker = std::string("END");
  t.loopAt[q] = t.path.size() - 1;
  VkJnlPush(kJnlLoop, "LOOP", q);
}

void endLoop(VkMenuItem* q) {
  Tty& t = tty();
  // END closes the innermost loop of the command in hand.
  VkMenuItem* at = nullptr;
  for (std::size_t i = t.path.size(); i-- > 0 && at == nullptr;) {
    if (loopPoint(i)) at = t.path[i];
    if (t.path[i] == q && q->loopMarker) at = q;
  }
  if (at == nullptr || at != q) {
    if (q->loopMarker == std::nullopt) {
      warn("No loop is in effect at: " + labelOf(q) + "\n");
      t.lineError = true;
      return;
    }
  }
  loopEnds(q);
  while (t.path.size() > 1 && t.path.back() != q) popEntry();
  unwind(0);
}

void comment(const VkTtyToken& token) {
  const std::string text = token.source.value_or("");
  if (text.rfind("%%", 0) == 0) return;
  // The mark of a refusal part-way belongs to the command after it, which
  // writes its own when it is refused so again.
  if (const int kept = vkJnlRefusedMarkCount(text); kept > 0) {
    tty().markedKept = kept;
    return;
  }
  VkJnlPushText(text);
  if (top() == tty().root) (void)VkJnlWrite(false, true);
}

void semicolon(VkTtyToken& token);

void other(VkTtyToken& token) {
  Tty& t = tty();
  VkMenuItem* q = top();
  VkMenuItem* reached = nullptr;
  const int status = menuItemInput(q, token, reached);
  switch (status) {
    case kVkTtyLoopClosed:
      t.errors = 0;
      VkJnlDrop(0);
      unwind(0);
      return;
    case kVkTtyRefused:
      inputError(q);
      return;
    case kVkTtyNoChoice:
      if (reached == nullptr) {
        VkMsgAppend("Error in " + typeName(q) + " item with label: " + labelOf(q));
        VkMsgAppend("\nCannot find a valid alternative.");
        VkMsgAppend(" The command is aborted.\n");
        VkMsgFlush(kVkMsgError, nullptr);
        dropLine();
        toRoot();
        clearJournal();
        return;
      }
      // The alternative is chosen and takes the token itself.
      t.errors = 0;
      t.queue.push_front(token);
      if (q->type == kVkOptionMenu || q->type == kVkRadioBox) (void)VkMenuItemSetChoice(q, reached);
      enter(reached);
      return;
    case kVkTtyMore:
      t.errors = 0;
      record(token, q, false);
      return;
    case kVkTtyReached:
    case kVkTtyDone:
    default:
      break;
  }
  t.errors = 0;
  const bool choice = vkTtyChoosing(q) && q->type != kVkSelection;
  record(token, choice ? reached : q, choice);
  if (q->type == kVkSelection && status == kVkTtyReached && reached != nullptr && reached != q) {
    placeAt(reached);
    return;
  }
  VkMenuItem* taker = choice ? vkTtyTransparentTaker() : nullptr;
  if (taker != nullptr) {
    // A field of the Transparent button took its value: on after it, as
    // after a value given at the field itself.
    placeAt(taker);
    if (taker->init == 1 && !accept(taker)) return;
    moveNext(taker);
  } else if (choice) {
    enter(reached);
  } else if (q->type == kVkSelection && status == kVkTtyDone) {
    if (accept(q)) moveNext(q);
  } else if (insideDialog(q)) {
    // A field with Init is chosen as a window's field change chooses it:
    // the dialog's update with the field's action text and the fills run
    // before the next item, so that what they load is offered there.
    if (q->init == 1 && !accept(q)) return;
    moveNext(q);
  }
}

void semicolon(VkTtyToken& token) {
  Tty& t = tty();
  const long before = t.commands;
  for (int guard = 0; guard < 10000; ++guard) {
    VkMenuItem* q = top();
    if (!VkTtyDefault(q)) return;
    if (q == t.root && guard > 0) return;
    const std::size_t depth = t.path.size();
    VkTtyToken copy = token;
    other(copy);
    if (t.lineError || t.commands != before) return;
    if (top() == q && t.path.size() == depth) return;  // nothing moved
  }
}

void interpret(VkTtyToken& token) {
  Tty& t = tty();
  VkMenuItem* q = top();
  switch (token.kind) {
    case kVkTokSemicolon: semicolon(token); return;
    case kVkTokAbort: abortCommand(token); return;
    case kVkTokBack: backToLoop(token); return;
    case kVkTokQuery: VkTtyShowChoices(q, token.text); return;
    case kVkTokHelp: VkTtyItemHelp(q, token.text); return;
    case kVkTokPrevious: VkJnlEcho(); return;
    case kVkTokInsert:
      t.path.push_back(t.root);
      VkJnlPush(kJnlInsert, "#", nullptr);
      VkPickRearm(1);
      return;
    case kVkTokComment: comment(token); return;
    case kVkTokFiles: showFiles(); return;
    case kVkTokFile:
      if (!cmdFileRead()) dropLine();
      return;
    case kVkTokCloseFile:
      if (t.files.empty()) {
        warn("Cannot close a command input file. No file is open.\n");
      } else {
        warn("Closing input file: " + t.files.back().name + "\n");
        closeNewest(false);
      }
      return;
    case kVkTokLoop: startLoop(q); return;
    case kVkTokEndLoop: endLoop(q); return;
    default: other(token); return;
  }
}

// After each token: every item on the path must still be offered.
void checkValid() {
  Tty& t = tty();
  for (std::size_t i = 1; i < t.path.size(); ++i) {
    VkMenuItem* item = t.path[i];
    if (item == t.root || VkItemIsActive(item)) continue;
    VkMsgAppend("The following command is presently not ");
    VkMsgAppend("valid and is therefore aborted:\n");
    VkMsgFlush(kVkMsgWarning, nullptr);
    VkJnlEcho();
    t.queue.clear();
    toRoot();
    clearJournal();
    t.lineError = true;
    return;
  }
}

// After each step the current item is armed for graphics picks when it has
// a pick callback (for a Selection its next item; for an option or radio
// box the item after each of its offered children); otherwise the item
// remembered for picks is armed again.
void armPicks() {
  VkMenuItem* q = top();
  std::vector<VkMenuItem*> candidates;
  if (q->type == kVkSelection) {
    candidates.push_back(VkTtyNextItem(q));
  } else if (q->type == kVkOptionMenu || q->type == kVkRadioBox) {
    for (VkMenuItem* c : vkTtyOfferedChildren(q)) candidates.push_back(VkTtyNextItem(c));
  } else {
    candidates.push_back(q);
  }
  for (VkMenuItem* c : candidates) {
    if (c != nullptr && c->cbkPck) {
      VkPickArm(c, 1);
      return;
    }
  }
  VkPickRearm(1);
}

// Splits the line and queues its tokens; "$" is evaluated, "!" run (only
// for a line the user wrote).
void queueLine(std::string_view line, bool user) {
  Tty& t = tty();
  std::size_t cursor = 0;
  bool missing = false;
  bool first = true;
  for (;;) {
    VkTtyToken token = VkTtyNextToken(line, cursor, missing);
    if (missing) {
      VkMsgAppend("Warning: Added missing ' at end of: " + std::string(line) + "\n");
      VkMsgFlush(kVkMsgWarning, nullptr);
    }
    if (token.kind == kVkTokEnd) {
      if (first && !t.reading) {
        // An empty typed line takes one default; where there is none it
        // does nothing (it is no input error).
        VkTtyToken colon = VkTtyWordToken(":");
        colon.source.reset();
        t.queue.push_back(colon);
      }
      return;
    }
    first = false;
    if (token.kind == kVkTokShell) {
      const std::string command = token.text.value_or("");
      if (!user) continue;
      if (VkStrBlank(command) == 0) VkRunCommand(command, false);
      // Journalled as a line of its own, so that a replay runs it again.
      VkTtyToken note;
      note.kind = kVkTokComment;
      note.text = token.source;
      note.source = token.source;
      t.queue.push_back(note);
      continue;
    }
    if (token.kind == kVkTokCalc) {
      VkTtyToken note;
      note.kind = kVkTokComment;
      note.source = "% " + token.source.value_or("");
      note.text = note.source;
      t.queue.push_back(note);
      const VkCalcResult r = VkCalcEvaluate(token.text.value_or("") + "\n");
      for (const VkCalcQueued& v : r.queued) {
        if (v.kind == VkCalcQueued::Kind::CommandText) {
          queueLine(v.text, user);
        } else {
          VkTtyToken n = VkTtyWordToken(v.text);
          if (n.kind != kVkTokInteger && n.kind != kVkTokReal) {
            n.kind = v.kind == VkCalcQueued::Kind::Integer ? kVkTokInteger : kVkTokReal;
          }
          n.integer = v.integer;
          n.real = v.kind == VkCalcQueued::Kind::Integer ? v.integer : v.real;
          t.queue.push_back(n);
        }
      }
      if (!r.ok) return;
      continue;
    }
    t.queue.push_back(std::move(token));
  }
}

void workQueue() {
  Tty& t = tty();
  while (!t.queue.empty()) {
    VkTtyToken token = t.queue.front();
    t.queue.pop_front();
    if (t.startup && (token.kind == kVkTokInsert || token.kind == kVkTokFile)) {
      VkMsgAppend(token.source.value_or("") + " cannot be used at this stage\n");
      VkMsgFlush(kVkMsgError, nullptr);
      t.queue.clear();
      t.lineError = true;
      break;
    }
    t.abort = token.kind == kVkTokAbort;
    interpret(token);
    checkValid();
    armPicks();
  }
}

// The prompt of the current item; ">> " while a continued line waits for
// its second half.
std::string currentPrompt() {
  if (tty().hasPending) return ">> ";
  return VkTtyPrompt(top(), tty().path.size() <= 1).value_or("");
}

std::string processLine(std::string line, bool user) {
  Tty& t = tty();
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (t.hasPending) {
    // ".." alone aborts the command in hand with its continued line.
    if (trimmedView(line) != "..") line = t.pending + line;
    t.hasPending = false;
    t.pending.clear();
  }
  if (!line.empty() && line.back() == '\\') {
    line.pop_back();
    t.pending = line;
    t.hasPending = true;
    return ">> ";
  }
  t.lineError = false;
  queueLine(line, user);
  workQueue();
  return currentPrompt();
}

// ---------------------------------------------------------------- hooks

bool commandFileRead() { return tty().reading; }
void jnlPush(int kind, VkTextIn text, VkMenuItem* item) { VkJnlPush(kind, text, item); }
void jnlPushSeparator(VkMenuItem* item) { VkJnlPushSeparator(item); }
void jnlPop() { VkJnlPop(); }
static_assert(kVkJnlDropRow == kJnlDropRow);
void jnlDrop(int n) { VkJnlDrop(n); }
void jnlWrite(int suppress, int drop) { (void)VkJnlWrite(suppress != 0, drop != 0); }
VkTextVec choices(VkMenuItem* item) {
  int d = 0;
  return VkTtyChoices(item, d);
}

// Validation around a callback: an item with Validate puts its Ident and
// validity into the buffer before, and takes the validity the callback
// left after (an item without a marker keeps its validity).
void putValidity(VkMenuItem* item) {
  if (item == nullptr || item->validate != 1 || item->ident.empty()) return;
  const VkTextIn ident = VkItemIdent(item);
  // Menus, buttons and dialogs have no value of their own under the Ident.
  const bool valueless = vkIsDialog(item) || item->type == kVkPullDown || item->type == kVkMenuButton ||
                         item->type == kVkPushButton;
  if (valueless && !VkAiPresent(ident)) (void)VkAiPutInt(ident, item->validity);
  (void)VkAiSetValidity(ident, item->validity);
}

void takeValidity(VkMenuItem* item) {
  if (item == nullptr || item->validate != 1 || item->ident.empty()) return;
  const std::string key = "VkValidate_" + VkItemIdent(item).text().value_or("");
  VkAiBegin();
  if (BfKeyType(key) != VkText("INT")) return;
  item->validity = VkAiValidity(VkItemIdent(item));
  // The item that opens a dialog (a menu entry, a button) carries the
  // dialog's Validate but not its Ident: it shows the dialog's validity.
  VkMenuItem* opener = item->parent;
  if (vkIsDialog(item) && opener != nullptr && opener->validate == 1 && opener->ident.empty()) {
    opener->validity = item->validity;
  }
}

// The items validated with a callback of the item: the item, the items it
// offers (a menu's entries, the dialogs they open) and its dialog's items.
void validation(VkMenuItem* item, void (*step)(VkMenuItem*)) {
  if (item == nullptr) return;
  step(item);
  for (VkMenuItem* c = item->firstChild; c != nullptr; c = c->next) {
    step(c);
    if (c->firstChild != nullptr && vkIsDialog(c->firstChild)) step(c->firstChild);
  }
  if (VkMenuItem* dialog = VkItemDialog(item)) {
    for (VkMenuItem* i = dialog->firstChild; i != nullptr; i = VkDialogWalkNext(i)) step(i);
  }
}

// The journal requests a callback may leave (besides those the items take).
void stateToBuffer(VkMenuItem* item) {
  Tty& t = tty();
  if (t.baseItemHooks.stateToBuffer) t.baseItemHooks.stateToBuffer(item);
  for (const char* key : {"JnlFilename", "JnlOverwrite", "JnlTextReplace"}) VkAiDelete(key);
  validation(item, &putValidity);
}

VkText bufferText(const char* key) {
  VkText v;
  if (VkAiPresent(key) && VkAiGetTxt(key, v) == 0) return v;
  return {};
}

VkCallbackRequests fromBuffer(VkMenuItem* item, int mode) {
  Tty& t = tty();
  VkCallbackRequests r = t.baseItemHooks.fromBuffer ? t.baseItemHooks.fromBuffer(item, mode) : VkCallbackRequests{};
  validation(item, &takeValidity);
  if (const VkText file = bufferText("JnlFilename")) {
    int overwrite = 0;
    if (VkAiPresent("JnlOverwrite")) (void)VkAiGetInt("JnlOverwrite", overwrite);
    (void)VkJnlReopen(file, overwrite != 0);
  }
  if (const VkText replace = bufferText("JnlTextReplace")) {
    t.replaced = true;
    VkJnlPush(kJnlInsert, "#", nullptr);
    VkJnlPushValue(replace, item);
    (void)VkJnlWrite(false, false);
  }
  return r;
}

}  // namespace

void installTtyHooks() {
  VkItemLineHooks h;
  h.commandFileRead = &commandFileRead;
  h.jnlPush = &jnlPush;
  h.jnlPushSeparator = &jnlPushSeparator;
  h.jnlPop = &jnlPop;
  h.jnlDrop = &jnlDrop;
  h.jnlWrite = &jnlWrite;
  h.menuItemInput = &menuItemInput;
  h.showChoices = &VkTtyShowChoices;
  h.itemHelp = &VkTtyItemHelp;
  h.choices = &choices;
  h.selectionHelp = [](int wildcards) { VkHelpSelection(wildcards != 0); };
  h.runDialog = &VkTtyJnlDbsInput;
  installItemLineHooks(h);
  VkJnlHooks jh = vkJournalHooks();
  jh.loopsLeftOpen = &vkTtyLoopsLeftOpen;
  installJournalHooks(jh);
  Tty& t = tty();
  VkItemHooks ih = vkItemHooks();
  if (ih.stateToBuffer != &stateToBuffer) {
    t.baseItemHooks = ih;
    ih.stateToBuffer = &stateToBuffer;
    ih.fromBuffer = &fromBuffer;
  }
  // A command given in a window: the gate, its journal form, and the
  // dialogs line mode is answering.
  ih.lineModeGate = &vkLineModeGate;
  ih.journal = &vkWindowJournal;
  ih.journalCommit = &vkWindowJournalCommit;
  ih.answeredInLineMode = &vkAnsweredInLineMode;
  installItemHooks(ih);
}

VkMenuItem* vkTtyRoot() {
  Tty& t = tty();
  if (t.root == nullptr) t.root = vkMainMenuBar() != nullptr ? vkMainMenuBar() : vkTreeRoot();
  return t.root;
}

std::string VkTtyInput(VkTextIn line) {
  (void)vkTtyRoot();
  return processLine(line.null() ? std::string(" ") : std::string(*line), true);
}

std::string vkTtyInputValue(VkTextIn value) {
  Tty& t = tty();
  (void)vkTtyRoot();
  if (value.null() || VkStrBlank(value) == 1) return processLine(" ", false);
  VkTtyToken token;
  token.kind = kVkTokQuoted;
  token.text = *value;
  token.source = vkJnlQuoteValue(value);
  t.lineError = false;
  t.queue.push_back(token);
  workQueue();
  return currentPrompt();
}

std::string vkTtyInputFile(VkTextIn file) {
  Tty& t = tty();
  (void)vkTtyRoot();
  // The name is data: one value token, never a command line.
  VkTtyToken at;
  at.kind = kVkTokFile;
  at.text = std::string("@");
  at.source = std::string("@");
  VkTtyToken name;
  name.kind = kVkTokQuoted;
  name.text = file.text();
  name.source = vkJnlQuoteValue(file);
  t.lineError = false;
  t.queue.push_back(at);
  t.queue.push_back(name);
  workQueue();
  return currentPrompt();
}

int VkTtyJnlDbsInput(VkMenuItem* dialog) {
  Tty& t = tty();
  if (dialog == nullptr) return 0;
  (void)vkTtyRoot();
  VkMenuItem* savedRoot = t.root;
  VkMenuItem* base = dialog->parent != nullptr ? dialog->parent : dialog;
  t.root = base;
  t.path = {base};
  t.startup = true;
  t.abort = false;
  std::vector<VkText> given;
  bool any = false;
  for (const char* name : {"PREFIX", "NAME", "STATUS"}) {
    int status = 0;
    VkText v = VkArgGet(name, status);
    if (status != 0) v.reset();
    any = any || v.has_value();
    given.push_back(v);
  }
  std::size_t next = 0;
  enter(dialog);
  int lines = 0;
  bool aborted = t.lineError;
  while (!aborted && t.path.size() > 1 && lines < kMaxStartupLines) {
    ++lines;
    if (any && next < given.size()) {
      VkMenuItem* before = top();
      const std::size_t depth = t.path.size();
      (void)vkTtyInputValue(given[next++]);
      if (t.lineError || (top() == before && t.path.size() == depth)) aborted = true;
      continue;
    }
    const VkText line = PrTlkReceiveCommand(currentPrompt());
    if (!line) {
      aborted = true;
      break;
    }
    if (line->empty() || *line == kPrTlkEndOfInputMarker) {
      starBanner(" *     END OF INPUT  --  FORCED EXIT OF PROGRAM    *\n", kVkMsgError);
      aborted = true;
      break;
    }
    if (VkInterrupted() != 0) {
      aborted = true;
      break;
    }
    (void)VkTtyInput(*line);
    aborted = t.abort;
  }
  if (!aborted && t.path.size() > 1) {
    VkMsgAppend("\n\nCommand line argument: Specify database/journal file");
    VkMsgAppend(" prefix, name and status");
    VkMsgAppend("\n\n");
    VkMsgAppend(" *********************************\n");
    VkMsgAppend(" *     FORCED EXIT OF PROGRAM    *\n");
    VkMsgAppend(" *********************************\n");
    VkMsgFlush(kVkMsgError, nullptr);
    aborted = true;
  }
  t.startup = false;
  t.root = savedRoot;
  t.path = {t.root};
  t.queue.clear();
  clearJournal();
  return aborted ? 0 : 1;
}

void VkTtyStart() {
  Tty& t = tty();
  (void)vkTtyRoot();
  t.path = {t.root};
  catchEndSignals();
  const int answered = VkJnlDbsRun();
  if (const int s = endSignal()) endBySignal(s);
  if (answered == 0) {
    VkExit();
    ENDPRG(0);
  }
  if (answered == 1) {
    VkMenuItem* treeRoot = vkTreeRoot();
    const VkText file = VkStrCat(VkJnlDbsFilename(treeRoot), VkJnlDbsExtension());
    if (VkJnlOpen(file, VkJnlDbsStatus(treeRoot)) == 0) ENDPRG(1);
    // The framework's exit writes the closing lines; File > Exit ends the
    // process past it, so the journal is closed there as it stands.
    registerStopAction("line-mode journal", [](int) { vkJnlCloseAtStop(); });
  }
  if (VkCbkStartApplication() != 0) ENDPRG(1);
  if (vkParentConnected()) {
    (void)PrTlkSet("Parent");
    if (!prTlkConnected()) (void)PrTlkOpen();
  }
  VkListsFill();
  vkTtyStartComplete();
  std::string prompt = currentPrompt();
  int status = 0;
  const VkText commandFile = VkArgGet("COMMAND-FILE", status);
  if (status == 0 && commandFile && VkStrBlank(commandFile) == 0) prompt = vkTtyInputFile(commandFile);
  if (const int s = endSignal()) endBySignal(s);
  if (vkTtyForcedExit()) {
    VkMsgAppend("\nProgram exit requested from command line\n");
    VkMsgFlush(kVkMsgInfo, nullptr);
    // A command file that stopped before its end is a failed run.
    vkExitWith(t.stoppedEarly ? kVkTtyInputErrorExit : 0);
  }
  VkTtyLoop(prompt);
}

void VkTtyLoop(const std::string& firstPrompt) {
  std::string prompt = firstPrompt;
  for (;;) {
    if (const int s = endSignal()) endBySignal(s);
    VkInterruptClear();
    (void)PrTlkSet("Parent");
    const VkText line = PrTlkReceiveCommand(prompt);
    if (const int s = endSignal()) endBySignal(s);
    if (!line) {
      VkQuit();
      ENDPRG(0);
    }
    if (line->empty() || *line == kPrTlkEndOfInputMarker) endOfInput();
    prompt = VkTtyInput(VkInterrupted() != 0 ? VkText("..") : line);
    if (prTlkConnected()) {
      VkAiBegin();
      (void)VkAiPutTxt("Prompt", prompt);
      (void)PrTlkSendEvent(tty().lastStatus != 0 ? 1 : 0, true);
      BfDeleteAll();
    }
  }
}

void vkTtyStartComplete() {
  vkStartDone();
  vkJnlKeepOpening();
}

int VkCmdFileOpen() { return tty().files.empty() ? 0 : 1; }

bool vkTtyCommandInProgress() {
  (void)vkTtyRoot();
  const Tty& t = tty();
  return t.path.size() > 1;
}

bool vkTtyCommandFileStoppedEarly() { return tty().stoppedEarly; }

bool vkTtyForcedExit() {
  int status = 0;
  const VkText forced = VkArgGet("FORCED-EXIT", status);
  return status == 0 && forced && VkStrEqualIC(VkStrTrim(forced), "ON") == 1;
}

void vkTtyEndBySignal(int signal) { endBySignal(signal); }

bool vkTtyTakeReplaced() {
  const bool r = tty().replaced;
  tty().replaced = false;
  return r;
}
VkMenuItem* VkTtyCurrentItem() { return top(); }
std::vector<VkMenuItem*> vkTtyPath() { return tty().path; }
int vkTtyLastStatus() { return tty().lastStatus; }
bool vkTtyLineError() { return tty().lineError; }
void vkTtySetCommandPane(bool pane) { tty().pane = pane; }

void resetTtyForTest() {
  Tty& t = tty();
  for (CmdFile& f : t.files) std::fclose(f.file);
  t = Tty{};
  resetTtyNavigationForTest();
}

}  // namespace wr
