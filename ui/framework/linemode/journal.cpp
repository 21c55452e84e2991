// ui/framework/linemode/journal.cpp: the journal file, pending entries and
// the building of a command's line-mode text.
#include "ui/framework/linemode/journal.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "common/banner.h"
#include "platform/file_control.h"
#include "platform/fixed_text.h"
#include "platform/os_services.h"
#include "platform/text_stream.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"

namespace wr {
namespace {

constexpr int kLineWidth = 79;

// The text of one command as it is built.
struct Output {
  std::string text;
  int column = 0;
  int depth = 0;          // insertion depth
  bool inserted = false;  // an insertion mark has been written
};

// The journal's file as it was before the session's VkJnlOpen, held until
// the session's start is complete.
struct Before {
  bool held = false;
  std::string path;
  long long size = -1;  // its length; -1: there was none
  bool backedUp = false;  // a new journal moved it to path + ".bak"
};

struct Journal {
  TextStream file;
  std::vector<VkJnlEntry> entries;
  VkJnlHooks hooks;
  Before before;
  // The items of the loops whose LOOP the file holds without their END,
  // outermost first: what a replay of the file has open at its end.
  std::vector<const VkMenuItem*> loops;
  // The first write that failed: from then on no command is written.
  std::optional<VkJnlFailure> failure;
};

// A LOOP or END word a command's text holds (kind and item).
struct LoopWord {
  int kind;
  const VkMenuItem* item;
};

Journal& jnl() {
  static Journal j;
  return j;
}

bool known(const VkText& t) { return t && VkStrBlank(*t) == 0; }

bool noLog(const VkMenuItem* item) { return item && jnl().hooks.noLog && jnl().hooks.noLog(item); }

void lineEnd(Output& o) {
  o.text += '\n';
  o.column = 0;
}

void word(Output& o, std::string_view w, bool first) {
  const int len = static_cast<int>(w.size());
  if (o.column > 0 && o.column + len + 1 > kLineWidth) lineEnd(o);
  if (o.column == 0) {
    const int indent = 4 * o.depth + (first ? 0 : 4) + (o.inserted ? 2 : 0);
    o.text.append(static_cast<std::size_t>(indent), ' ');
    o.column = indent;
  } else {
    o.text += ' ';
  }
  o.text += w;
  o.column += len + 1;
}

bool header() {
  Journal& j = jnl();
  const VkJnlIdentification id = j.hooks.identification ? j.hooks.identification() : VkJnlIdentification{};
  std::string h = "%% \n%% Opened   : " + vkJnlDate();
  if (known(id.userName)) h += "  by user: " + *id.userName;
  h += "\n";
  if (known(id.module)) {
    h += "%% Program  : " + *id.module;
    if (known(id.versionId)) h += "  " + *id.versionId;
    if (known(id.versionDate)) h += "  " + *id.versionDate;
    h += "\n";
  }
  std::string computer;
  for (const VkText* t : {&id.installation, &id.computer, &id.operSystem}) {
    if (!known(*t)) continue;
    if (!computer.empty()) computer += "  ";
    computer += **t;
  }
  if (!computer.empty()) h += "%% Computer : " + computer + "\n";
  h += "%% \n";
  // A header the file did not take whole is cut back to the file's end
  // before it.
  return j.file.append(h);
}

// The file took a command's text: its LOOP words open loops, its END words
// end the innermost.
void noteLoops(const std::vector<LoopWord>& words) {
  std::vector<const VkMenuItem*>& loops = jnl().loops;
  for (const LoopWord& w : words) {
    if (w.kind == kJnlLoop) {
      loops.push_back(w.item);
    } else if (!loops.empty()) {
      loops.pop_back();
    }
  }
}

// One END for each of the file's open loops from the one at `from` on
// (innermost first, as a replay ends them); false when the file did not
// take them. The pending entries stay as they are.
bool endLoopsFrom(std::size_t from) {
  Journal& j = jnl();
  if (from >= j.loops.size()) return true;
  std::string ends;
  for (std::size_t i = from; i < j.loops.size(); ++i) ends += "END\n";
  j.loops.resize(from);
  return j.file.append(ends);
}

// A session that ends inside loops whose commands were journalled: one END
// for each, so that what a later session appends is read at the top command
// level when the journal is replayed. The file's own record decides, not
// the pending entries, which a refused or abandoned command may have
// dropped. False when the file did not take them.
bool closeOpenLoops() { return endLoopsFrom(0); }

// A journal appended to that ends inside loops (its session was killed
// outright, or an earlier program lost the ENDs): one END for each before
// the new header, said as a warning; false when the file did not take them.
bool endLoopsLeftOpen(const std::string& path) {
  Journal& j = jnl();
  if (!j.hooks.loopsLeftOpen) return true;
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int open = j.hooks.loopsLeftOpen(text);
  if (open <= 0) return true;
  // An END must stand on a line of its own.
  std::string ends = !text.empty() && text.back() != '\n' ? "\n" : "";
  for (int i = 0; i < open; ++i) ends += "END\n";
  if (!j.file.append(ends)) return false;
  VkMsgAppend("The journal file " + path + " ended inside " +
              (open == 1 ? std::string("a loop") : std::to_string(open) + " loops") +
              " that its last session left open.\nEND is written for " + (open == 1 ? "it" : "each") +
              " before this session's commands.\n");
  VkMsgFlush(kVkMsgWarning, nullptr);
  return true;
}

// Opens the file anew (its old contents kept as the backup) or for
// appending, with the header; false when it cannot be opened.
bool openFile(const std::string& path, bool newFile) {
  Before& before = jnl().before;
  before = Before{false, path, -1, false};
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (!error) before.size = static_cast<long long>(size);
  // A name that is not a regular file is not moved aside: the open refuses it.
  if (newFile && !notRegularFile(path)) {
    int status = 0;
    OSRNAM(path, path + ".bak", status);  // 1: there was no journal of that name
    before.backedUp = status == 0;
  }
  jnl().loops.clear();
  if (!jnl().file.open(path, !newFile)) return false;
  if ((newFile || before.size <= 0 || endLoopsLeftOpen(path)) && header()) return true;
  (void)jnl().file.close();
  return false;
}

void cannotOpen(VkTextIn path, std::string_view status) {
  VkMsgAppend("Cannot open journal file: " + std::string(*path) + " with status: " + std::string(status) + "\n");
  const std::string reason = jnl().file.failureText();
  if (!reason.empty()) VkMsgAppend("(" + reason + ")\n");
  VkMsgFlush(kVkMsgError, nullptr);
}

// A write to the journal that failed: the file, the reason and the
// command that is not in it, as an error. The first is kept: the journal
// no longer replays the session, which is noted as a failed run.
void cannotWrite(std::string_view command) {
  Journal& j = jnl();
  const std::string reason = j.file.failureText();
  VkMsgAppend("The journal file " + j.file.path() + " could not be written (" + reason + "):\n" +
              std::string(command) + " is not in it.\n");
  VkMsgFlush(kVkMsgError, nullptr);
  if (!j.failure) j.failure = VkJnlFailure{j.file.path(), reason, std::string(command)};
  vkNoteFailedRun();
}

bool isOpening(const VkJnlEntry& e) { return e.kind == kJnlOpen && e.text; }

// The text of the command from the pending entries; marks what it wrote
// (on the entries given), and the LOOP and END words it holds. A command of
// which any entry belongs to an item with NoLog (a Nolog dialog reached
// through its menu, File > Exit) writes nothing and marks nothing: the words
// before it (a menu word, a LOOP) are still to be written with the next
// command that is journalled.
std::string build(std::vector<VkJnlEntry>& entries, bool suppress, std::vector<LoopWord>* loopWords = nullptr) {
  Output o;
  const int n = static_cast<int>(entries.size());
  // Back to the newest insertion mark: brackets, replacements and NoLog
  // items after it.
  int mark = -1, opens = 0, closes = 0;
  std::vector<const VkMenuItem*> replacing;
  for (int i = n - 1; i >= 0; --i) {
    const VkJnlEntry& e = entries[static_cast<std::size_t>(i)];
    if (e.kind == kJnlInsert) {
      mark = i;
      break;
    }
    if (isOpening(e)) ++opens;
    if (e.kind == kJnlClose) ++closes;
    if (e.kind == kJnlReplace) replacing.push_back(e.item);
    suppress = suppress || noLog(e.item);
  }
  if (suppress) return {};
  int start = 0;
  // A command inserted while a loop written to the journal is in hand
  // keeps its mark: written bare it would stand in the loop's block as a
  // command of the loop.
  const bool inLoop = mark >= 0 && std::any_of(entries.begin(), entries.begin() + mark, [](const VkJnlEntry& e) {
                        return e.kind == kJnlLoop && e.written;
                      });
  if (mark >= 0 && opens == closes && !inLoop) {
    entries[static_cast<std::size_t>(mark)].written = true;
    start = mark + 1;
  } else if (mark >= 0 && opens == closes) {
    start = mark;
  } else if (mark >= 0) {
    o.depth = 1;
    start = mark;
  }
  const auto replaced = [&](const VkMenuItem* item) {
    return item && std::find(replacing.begin(), replacing.end(), item) != replacing.end();
  };
  bool first = true;
  const VkMenuItem* replItem = nullptr;
  bool replWords = false;  // inside the replacement words of replItem
  auto put = [&](std::string_view w) {
    word(o, w, first);
    first = false;
  };
  for (int i = start; i < n; ++i) {
    VkJnlEntry& e = entries[static_cast<std::size_t>(i)];
    const bool quiet = e.written;
    if (e.kind == kJnlReplace) {
      replItem = e.item;
      replWords = true;
      e.written = true;
      continue;
    }
    const bool replacementWord = replWords && e.kind == kJnlValue && e.item == replItem;
    if (!replacementWord) replWords = false;
    const bool inside = !replacementWord && replaced(e.item);
    switch (e.kind) {
      case kJnlInsert:
        if (!quiet) put("#");
        o.inserted = true;
        break;
      case kJnlPlainOutside:
      case kJnlPlain:
        if (quiet || (e.kind == kJnlPlainOutside && !replacing.empty())) break;
        if (o.column > 0) lineEnd(o);
        o.text += e.text.value_or("");
        lineEnd(o);
        break;
      case kJnlNewline:
        if (o.column > 0) lineEnd(o);
        break;
      default:
        if (e.text && !quiet && !inside) {
          put(*e.text);
          if (loopWords && (e.kind == kJnlLoop || e.kind == kJnlEnd)) loopWords->push_back({e.kind, e.item});
        }
        break;
    }
    e.written = true;
  }
  if (o.column > 0) lineEnd(o);
  return o.text;
}

// One step of dropping: the kind of the entry it began at (0 for none).
int popStep() {
  auto& es = jnl().entries;
  if (es.empty()) return 0;
  const int kind = es.back().kind;
  const VkMenuItem* item = es.back().item;
  es.pop_back();
  while (!es.empty() && es.back().item == item && es.back().kind != kJnlInsert && !isOpening(es.back()) &&
         es.back().kind != kJnlLoop) {
    es.pop_back();
  }
  return kind;
}

}  // namespace

void installJournalHooks(const VkJnlHooks& hooks) { jnl().hooks = hooks; }
const VkJnlHooks& vkJournalHooks() { return jnl().hooks; }

std::string vkJnlDate() {
  std::string date(11, ' '), time(8, ' ');
  DATTXT(FText(date));
  TIMTXT(FText(time));
  return date + "  " + time;
}

int VkJnlOpen(VkTextIn path, VkTextIn status) {
  const bool newFile = VkStrNEqualIC(status, "new", 3) == 1 && VkStrLen(status) >= 3;
  if (path.null() || !openFile(std::string(*path), newFile)) {
    cannotOpen(path, status.null() ? "" : *status);
    return 0;
  }
  jnl().before.held = true;
  if (jnl().hooks.opened) jnl().hooks.opened();
  return 1;
}

int VkJnlReopen(VkTextIn path, bool newFile) {
  VkJnlClose();
  if (path.null() || !openFile(std::string(*path), newFile)) {
    cannotOpen(path, newFile ? "New" : "Old");
    return 0;
  }
  return 1;
}

void VkJnlClose() {
  Journal& j = jnl();
  if (!j.file.isOpen()) return;
  const std::string path = j.file.path();
  const bool written = closeOpenLoops() && j.file.append("%% \n%% Closed   : " + vkJnlDate() + "\n%% \n");
  if (j.file.close() && written) return;
  VkMsgAppend("The journal file " + path + " could not be closed (" + j.file.failureText() +
              "): its last lines may be missing.\n");
  VkMsgFlush(kVkMsgError, nullptr);
}

void vkJnlCloseFile() {
  Journal& j = jnl();
  if (!j.file.isOpen()) return;
  (void)closeOpenLoops();
  (void)j.file.close();
}

void vkJnlKeepOpening() { jnl().before.held = false; }

void vkJnlCloseAtStop() {
  Journal& j = jnl();
  vkJnlCloseFile();
  Before& b = j.before;
  if (!b.held) return;
  b.held = false;
  std::error_code error;
  if (b.size >= 0 && !b.backedUp) {
    std::filesystem::resize_file(b.path, static_cast<std::uintmax_t>(b.size), error);
    return;
  }
  std::filesystem::remove(b.path, error);
  if (b.backedUp) {
    int status = 0;
    OSRNAM(b.path + ".bak", b.path, status);
  }
}

bool vkJnlIsOpen() { return jnl().file.isOpen(); }

bool vkJnlLoopWritten(const VkMenuItem* item) {
  const std::vector<const VkMenuItem*>& loops = jnl().loops;
  return std::find(loops.begin(), loops.end(), item) != loops.end();
}

int vkJnlEndLoop(const VkMenuItem* item) {
  const std::vector<const VkMenuItem*>& loops = jnl().loops;
  const auto at = std::find(loops.rbegin(), loops.rend(), item);
  if (at == loops.rend()) return 0;
  if (endLoopsFrom(static_cast<std::size_t>(loops.rend() - at - 1))) return 0;
  cannotWrite("END");
  return 1;
}

VkText vkJnlPath() { return jnl().file.isOpen() ? VkText(jnl().file.path()) : VkText(); }

namespace {

// Whether entries of the kind stand for what was given at an item (a value,
// a chosen name, a word): not the journal's own marks, plain lines and loop
// words.
bool givenKind(int kind) {
  switch (kind) {
    case kJnlInsert:
    case kJnlPlain:
    case kJnlPlainOutside:
    case kJnlLoop:
    case kJnlEnd:
    case kJnlOpen:
    case kJnlClose:
    case kJnlReplace:
    case kJnlNewline:
      return false;
    default:
      return true;
  }
}

}  // namespace

void VkJnlPush(int kind, VkTextIn text, const VkMenuItem* item) {
  if ((kind == kJnlWord6 || kind == kJnlWord7) && VkStrLen(text) == 1) {
    if (*text == "(") kind = kJnlOpen;
    if (*text == ")") kind = kJnlClose;
  }
  // Whatever path brings it (typed, a list's choice, a default, a
  // selection, a matrix cell), a given text that bare would be read back as
  // LOOP, END or "<<<" is journalled quoted.
  VkText t = givenKind(kind) && vkStrIsLineWord(text) == 1 ? vkJnlQuoteValue(text) : text.text();
  jnl().entries.push_back(VkJnlEntry{kind, std::move(t), item, false});
}

VkText vkJnlQuoteValue(VkTextIn text) { return vkStrLineValue(text); }

void VkJnlPushValue(VkTextIn text, const VkMenuItem* item) { VkJnlPush(kJnlValue, vkJnlQuoteValue(text), item); }

void VkJnlPushText(VkTextIn text) {
  VkText t = text.text();
  if (t && !t->empty() && t->back() == '\n') t->back() = ' ';
  VkJnlPush(kJnlPlain, t, nullptr);
}

void VkJnlPushSeparator(const VkMenuItem* item) { VkJnlPush(kJnlOpen, nullptr, item); }

void VkJnlPop() { (void)popStep(); }

void VkJnlDrop(int n) {
  auto& es = jnl().entries;
  if (n > 0) {
    int steps = 0;
    while (steps < n && !es.empty()) {
      const int kind = popStep();
      if (kind != kJnlLoop && kind != kJnlOpen) ++steps;
    }
    return;
  }
  if (n == kJnlDropRow) {
    while (!es.empty() && es.back().kind != kJnlOpen && es.back().kind != kJnlLoop && es.back().kind != kJnlInsert) {
      es.pop_back();
    }
    return;
  }
  if (n == -2) {
    while (!es.empty()) {
      if (popStep() == kJnlInsert) return;
    }
    return;
  }
  if (n != 0 && n != -1) return;
  if (popStep() == kJnlInsert) return;
  while (!es.empty()) {
    const VkJnlEntry& e = es.back();
    if (e.kind == kJnlLoop || (n == -1 && isOpening(e))) return;
    if (popStep() == kJnlInsert) return;
  }
}

bool VkJnlPending() { return !jnl().entries.empty(); }

const std::vector<VkJnlEntry>& vkJnlEntries() { return jnl().entries; }

namespace {

// The command built from the pending entries, written after the lines
// before it (none: ""), in one write.
int writeCommand(bool suppress, bool drop, const std::string& before) {
  Journal& j = jnl();
  std::vector<LoopWord> loopWords;
  const std::string text = build(j.entries, suppress, &loopWords);
  int status = 0;
  // Once a command could not be written no later one is: the journal ends
  // before the first command it lacks, never with a gap.
  if (!suppress && !text.empty() && j.file.isOpen() && !j.failure) {
    if (!j.file.append(before + text)) {
      const std::size_t begin = std::min(text.find_first_not_of(" \n"), text.size());
      cannotWrite(text.substr(begin, text.find('\n', begin) - begin));
      status = 1;
    } else {
      noteLoops(loopWords);
    }
  }
  if (drop) VkJnlDrop(0);
  return status;
}

constexpr std::string_view kRefusedMark = "% Refused part-way: ";

}  // namespace

int VkJnlWrite(bool suppress, bool drop) { return writeCommand(suppress, drop, ""); }

std::string vkJnlRefusedMark(int kept) {
  return std::string(kRefusedMark) + std::to_string(kept) + (kept == 1 ? " object kept" : " objects kept");
}

int vkJnlRefusedMarkCount(std::string_view line) {
  std::string_view t = trimmedView(line);
  t.remove_prefix(std::min(t.find_first_not_of(' '), t.size()));
  if (t.substr(0, kRefusedMark.size()) != kRefusedMark) return 0;
  const std::string_view rest = t.substr(kRefusedMark.size());
  int n = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
  if (error != std::errc() || n <= 0) return 0;
  return std::string_view(end, static_cast<std::size_t>(rest.data() + rest.size() - end)) ==
                 (n == 1 ? " object kept" : " objects kept")
             ? n
             : 0;
}

int vkJnlWriteRefused(int kept, bool suppress) { return writeCommand(suppress, true, vkJnlRefusedMark(kept) + "\n"); }

std::vector<std::string> vkJnlCommandLines() {
  std::vector<VkJnlEntry> copy = jnl().entries;
  std::vector<std::string> lines;
  const std::string text = build(copy, false);
  std::size_t from = 0;
  for (std::size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1) {
    lines.push_back(text.substr(from, nl - from));
  }
  return lines;
}

void VkJnlEcho() {
  Output o;
  bool first = true;
  for (const VkJnlEntry& e : jnl().entries) {
    switch (e.kind) {
      case kJnlInsert:
        if (o.column > 0) lineEnd(o);
        word(o, "#", true);
        first = false;
        break;
      case kJnlPlain:
      case kJnlPlainOutside:
        break;
      case kJnlNewline:
        lineEnd(o);
        break;
      default:
        if (e.text) {
          word(o, *e.text, first);
          first = false;
        }
        break;
    }
  }
  if (o.column > 0) lineEnd(o);
  VkMsgAppend(o.text);
  VkMsgFlush(kVkMsgInfo, nullptr);
}

const VkJnlFailure* vkJnlFailure() { return jnl().failure ? &*jnl().failure : nullptr; }

void resetJournalForTest() {
  Journal& j = jnl();
  (void)j.file.close();
  j.failure.reset();
  j.entries.clear();
  j.hooks = VkJnlHooks{};
  j.before = Before{};
  j.loops.clear();
}

}  // namespace wr
