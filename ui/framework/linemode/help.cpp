// ui/framework/linemode/help.cpp: help file, topics, selection help, layout.
#include "ui/framework/linemode/help.h"

#include <array>
#include <optional>

#include "platform/os_system.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/text_files.h"
#include "ui/framework/linemode/calculator.h"

namespace wr {
namespace {

constexpr std::size_t kHelpLineLength = 199;
// Tried in this order, so a file found under the name as given wins over the installed ones.
// VkHelpFileTry joins directory and name without adding a separator, so an entry other than the
// empty one must end in a slash.
constexpr const char* kHelpDirectories[] = {"", "/ombra/etc/", "/usr/users/ombra/etc/"};

// The key line kept at the front is not printed: showSection sees its leading ".." and finds no
// directive for it.
struct Section {
  std::string key;
  std::vector<std::string> lines;  // the "..KEY.." line first
};

// A path with loaded still false means a file was found but not yet read. The optional topics tell
// "not parsed yet" from "parsed, but empty". The menu item is held by plain pointer and not owned.
struct Help {
  VkText path;
  bool loaded = false;
  std::vector<Section> sections;  // of the help file
  std::optional<std::vector<Section>> topics;
  VkMenuItem* mainItem = nullptr;
  std::optional<VkTextVec> itemList;
  VkHelpKeysOf keysOf = nullptr;
};

Help& help() {
  static Help h;
  return h;
}

bool startsWithIC(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && VkStrNEqualIC(s.substr(0, prefix.size()), prefix,
                                                    static_cast<int>(prefix.size())) == 1;
}

std::string trimmed(std::string_view s) { return VkStrTrim(s).value_or(""); }

std::vector<Section> parseSections(const std::vector<std::string>& lines) {
  std::vector<Section> out;
  for (std::string line : lines) {
    // The cut comes before the key is taken, so a key running past the limit is shortened as well.
    if (line.size() > kHelpLineLength) line.resize(kHelpLineLength);
    // The prefix is 7 characters long, so "..KEY.. Edit " gives the key "Edit". A repeated key
    // starts a second section rather than extending the first, and both are shown when the key is
    // asked for.
    if (startsWithIC(line, "..KEY..")) {
      out.push_back({trimmed(std::string_view(line).substr(7)), {line}});
    } else if (!out.empty() && (line.empty() || line[0] != '%')) {
      out.back().lines.push_back(line);
    }
  }
  return out;
}

const std::vector<Section>& topics() {
  Help& h = help();
  // Parsed once and kept; the loop below relies on the null entry that ends the table.
  if (!h.topics) {
    std::vector<std::string> lines;
    for (const char* const* l = kVkHelpTopics; *l; ++l) lines.emplace_back(*l);
    h.topics = parseSections(lines);
  }
  return *h.topics;
}

enum class Mode { Both, LineOnly, WindowOnly };

// Shows the section's lines into the queue. builtin: the topics, where
// "..EMPTY.." is an empty line.
void showSection(const Section& s, bool lineMode, bool builtin, Mode& mode, bool& noMore) {
  for (const std::string& line : s.lines) {
    // Worked out before the line is read as a directive, so a mode change takes effect from the
    // next line. With LineOnly in window mode the test is true == false, hidden; with WindowOnly
    // in window mode it is false == false, shown.
    const bool shown = mode == Mode::Both || (mode == Mode::LineOnly) == lineMode;
    if (!line.empty() && line[0] == '%') continue;
    if (!startsWithIC(line, "..")) {
      if (shown) VkHelpLine(line);
      continue;
    }
    // Mode directives are obeyed even while lines are hidden; otherwise "..ONLYOFF.." could not
    // bring the text back. "..NO MORE.." also counts when hidden.
    const std::string_view d = line;
    if (startsWithIC(d, "..ONLYLINE..")) {
      mode = Mode::LineOnly;
    } else if (startsWithIC(d, "..ONLYGRAPHICS..")) {
      mode = Mode::WindowOnly;
    } else if (startsWithIC(d, "..ONLYOFF..")) {
      mode = Mode::Both;
    } else if (startsWithIC(d, "..NO MORE..")) {
      noMore = true;
    } else if (startsWithIC(d, "..HEADER..")) {
      const std::string text = trimmed(d.substr(10));
      // A heading without text is passed as a null text, not as an empty one.
      if (shown) VkHelpHeading(text.empty() ? VkTextIn() : VkTextIn(text));
    } else if (startsWithIC(d, "..SUBHEADER..")) {
      if (shown) VkHelpSubheading(trimmed(d.substr(13)));
    } else if (builtin && startsWithIC(d, "..EMPTY..")) {
      if (shown) VkMsgAppend("\n");
    }
  }
}

// A built-in topic's lines into the queue.
void showTopic(std::string_view key) {
  // The mode lives outside the loop and carries over from one matching section to the next, so a
  // section that leaves "..ONLYLINE.." on also hides the start of the next one in window mode.
  Mode mode = Mode::Both;
  bool noMore = false;
  for (const Section& s : topics()) {
    // Unlike the help file's keys, topic keys are compared with case. An unknown key queues
    // nothing and gives no error.
    if (s.key == key) showSection(s, vkLineMode(), true, mode, noMore);
  }
}

bool loadHelpFile() {
  Help& h = help();
  if (h.loaded) return true;
  if (!h.path) return false;
  std::vector<std::string> lines;
  // A failed read leaves loaded false, so the next request tries the file again. After a
  // successful read the sections stay in memory and later changes to the file are not seen.
  if (vkReadLines(*h.path, lines) != 0) return false;
  h.sections = parseSections(lines);
  h.loaded = true;
  return true;
}

// ---- the Help menu's callbacks ----
void topicCallback(std::string_view key, int& status) {
  status = 0;
  showTopic(key);
  VkHelpClose();
}

void helpAboutCbk(const char*, int& status) { topicCallback("HelpAboutCbk", status); }
void helpCifCbk(const char*, int& status) { topicCallback("HelpCIFCbk", status); }
void helpLineCommCbk(const char*, int& status) { topicCallback("HelpLineCommCbk", status); }
void helpLineDefCbk(const char*, int& status) { topicCallback("HelpLineDefCbk", status); }
void helpLineOtherCbk(const char*, int& status) { topicCallback("HelpLineOtherCbk", status); }
void helpProgOverCbk(const char*, int& status) { topicCallback("HelpProgOverCbk", status); }
void helpProgExprCbk(const char*, int& status) { topicCallback("HelpProgExprCbk", status); }

void helpLineSelCbk(const char*, int& status) {
  status = 0;
  // VkHelpSelection ends with VkHelpClose itself; a second call here would print the rule twice.
  VkHelpSelection(true);
}

void helpProgBuiltinCbk(const char*, int& status) {
  status = 0;
  showTopic("HelpProgBuiltinCbk");
  // The position of each heading is the list kind passed to VkTtySymList, so the order must follow
  // that numbering. Kind 3, variables, has its own menu entry.
  static constexpr const char* kHeads[] = {"Constants:", "Functions:", "Procedures:"};
  for (int kind = 0; kind < 3; ++kind) {
    VkHelpSubheading(kHeads[kind]);
    VkTtySymList(kind);
  }
  VkHelpClose();
}

void helpProgVarCbk(const char*, int& status) {
  status = 0;
  showTopic("HelpProgVarCbk");
  VkTtySymList(3);
  VkHelpClose();
}

void helpOverAllCbk(const char*, int& status) {
  const int s = VkCbkHelp(vkLineMode() ? 1 : 0, help().mainItem);
  // A result of -1 is turned into status 0; other results pass through unchanged.
  status = s == -1 ? 0 : s;
}

using HelpCallback = void (*)(const char*, int&);

struct NamedCallback {
  const char* name;
  HelpCallback routine;
};

// These names must match the callback texts in kMenu. The array size has to follow the number of
// rows: with too few rows the rest would be null entries, which VkHelpRegister would install too.
constexpr std::array<NamedCallback, 11> kCallbacks = {{
    {"HelpAboutCbk", helpAboutCbk},
    {"HelpOverAllCbk", helpOverAllCbk},
    {"HelpCIFCbk", helpCifCbk},
    {"HelpLineCommCbk", helpLineCommCbk},
    {"HelpLineDefCbk", helpLineDefCbk},
    {"HelpLineSelCbk", helpLineSelCbk},
    {"HelpLineOtherCbk", helpLineOtherCbk},
    {"HelpProgOverCbk", helpProgOverCbk},
    {"HelpProgExprCbk", helpProgExprCbk},
    {"HelpProgBuiltinCbk", helpProgBuiltinCbk},
    {"HelpProgVarCbk", helpProgVarCbk},
}};

// The order carries the hierarchy: "Commands" at level 2 belongs to "Line Mode" because that is
// the nearest PullDown above it.
constexpr std::array<VkHelpMenuEntry, 14> kMenu = {{
    {0, true, "Help", "Hlp", nullptr, nullptr, false},
    {1, false, "About Help", "+Abo", "HelpAboutCbk", nullptr, false},
    {1, false, "Overall", "+Ove", "HelpOverAllCbk", nullptr, true},
    {1, false, "Command Input File", "+CIF", "HelpCIFCbk", nullptr, false},
    {1, true, "Line Mode", "+Lin", nullptr, "Line Mode Help", false},
    {2, false, "Commands", "+Com", "HelpLineCommCbk", nullptr, false},
    {2, false, "Defaults", "+Def", "HelpLineDefCbk", nullptr, false},
    {2, false, "Selecting", "+Sel", "HelpLineSelCbk", nullptr, false},
    {2, false, "Other facilities", "+Oth", "HelpLineOtherCbk", nullptr, false},
    {1, true, "Programming Mode", "+Pro", nullptr, "Programming Mode Help", false},
    {2, false, "Overview", "+Ove", "HelpProgOverCbk", nullptr, false},
    {2, false, "Expressions", "+Exp", "HelpProgExprCbk", nullptr, false},
    {2, false, "Built In", "+Blt", "HelpProgBuiltinCbk", nullptr, false},
    {2, false, "Variables", "+Var", "HelpProgVarCbk", nullptr, false},
}};

}  // namespace

int VkHelpFileTry(VkTextIn name) {
  Help& h = help();
  // Tested before the name, so once a file is kept even a blank name gives 2.
  if (h.path) return 2;
  if (name.null() || VkStrBlank(name) == 1) return 0;
  for (const char* dir : kHelpDirectories) {
    const std::string path = std::string(dir) + std::string(*name);
    if (osFileAccess(path, true, false)) {
      h.path = path;
      return 1;
    }
  }
  return 0;
}

VkText vkHelpFilePath() { return help().path; }

int VkHelpShowKeys(std::span<const std::string> keys, bool lineMode) {
  if (keys.empty() || !loadHelpFile()) return 1;
  Mode mode = Mode::Both;
  bool noMore = false, matched = false;
  // The sections drive the outer loop, so output follows the order of the file, not of the keys,
  // and a section matched by two keys is shown once.
  for (const Section& s : help().sections) {
    bool wanted = false;
    for (const std::string& k : keys) wanted = wanted || VkStrEqualIC(s.key, trimmed(k)) == 1;
    if (!wanted) continue;
    matched = true;
    showSection(s, lineMode, false, mode, noMore);
  }
  VkMsgFlush(kVkMsgInfo, nullptr);
  if (!matched) return 1;
  return noMore ? -1 : 0;
}

void VkHelpClose() {
  VkMsgAppend("\n     " + std::string(70, '-') + "\n");
  VkMsgFlush(kVkMsgInfo, nullptr);
}

void VkHelpSelection(bool wildcards) {
  showTopic("HelpSelectionHead");
  if (wildcards) showTopic("HelpSelectionWild");
  showTopic("HelpSelectionBody");
  VkHelpClose();
}

std::span<const VkHelpMenuEntry> vkHelpMenuEntries() { return kMenu; }

void VkHelpRegister() {
  // The cast drops the signature, so the routine must be called as a HelpCallback again; changing
  // a handler's parameters would not be caught by the compiler here.
  for (const NamedCallback& c : kCallbacks) (void)VkCbkInstall(reinterpret_cast<AiRoutine>(c.routine), c.name, 2);
}

void vkSetHelpMainItem(VkMenuItem* item) { help().mainItem = item; }

void vkSetHelpKeysOf(VkHelpKeysOf keysOf) { help().keysOf = keysOf; }

int vkHelpTextsOf(VkMenuItem* item) {
  // Gives the same 1 as a search in which no section matched.
  if (!item || !help().keysOf) return 1;
  const std::vector<std::string> keys = help().keysOf(item);
  return VkHelpShowKeys(keys, vkLineMode());
}

int VkCbkHelpNames(VkMenuItem* item, VkTextIn word, std::span<const std::string> names) {
  const auto& hooks = vkItemHooks();
  if (word.null() || VkStrEmpty(word) == 1 || !item || !hooks.callback) return 0;
  if (!hooks.callback(item, kVkCbkHelp)) return 0;
  VkTextVec matching;
  for (const std::string& n : names) {
    if (VkNameMatch(n, word) == 1) matching.emplace_back(n);
  }
  // Set even when no name matched: the callback then sees an empty list, not a missing one.
  help().itemList = std::move(matching);
  const int status = VkCbkHelp(1, item);
  // The list must be in place before this call and is dropped right after it, so a pointer from
  // vkHelpItemList must not be kept beyond the callback.
  help().itemList.reset();
  return status;
}

const VkTextVec* vkHelpItemList() { return help().itemList ? &*help().itemList : nullptr; }

void vkHelpLoadLinesForTest(const std::vector<std::string>& lines) {
  Help& h = help();
  // The placeholder path makes VkHelpFileTry answer 2, and the loaded flag keeps loadHelpFile from
  // trying to read it.
  h.path = "(lines)";
  h.sections = parseSections(lines);
  h.loaded = true;
}

// This also drops the main item and the key reader, which must be set again before item help
// works.
void resetHelpForTest() { help() = Help{}; }

}  // namespace wr
