// ui/framework/base/arguments.cpp: known arguments, the parser, the
// argument file and the queries.
#include "ui/framework/base/arguments.h"

#include <charconv>
#include <new>

#include "common/ai_services.h"
#include "ui/framework/base/text_files.h"
#include "ui/framework/base/text_lists.h"

namespace wr {
namespace {

// One row of the known table. The type picks the conversion in SetKnownArg, and hasNo decides
// whether matchNames adds a "NO" spelling.
struct VkArgDef {
  std::string_view name;
  bool hasNo;
  int type;
  // Filled for keywords. The order carries meaning: the position becomes the integer value, and
  // the first entry is what the NO form stores. ARGINFO lists NONE, ERROR, ALL, so its positions
  // 0, 1, 2 serve directly as the message level.
  std::vector<std::string_view> allowed;
};

// Rows are addressed by position: kVkArgExecutable (0), kVkArgArgfile (5), kVkArgInterface (6) and
// kVkArgArginfo (20) index into this list, so a row put in or moved ahead of one of them needs the
// constants changed too.
const std::vector<VkArgDef>& knownArguments() {
  static const std::vector<VkArgDef> defs = {
      {"EXECUTABLE", false, kVkArgFile, {}},
      {"HEADER", true, kVkArgKeyword, {"NONE", "SHORT"}},
      {"PREFIX", false, kVkArgFile, {}},
      {"NAME", false, kVkArgFile, {}},
      {"STATUS", false, kVkArgKeyword, {"OLD", "NEW", "UNKNOWN"}},
      {"ARGFILE", true, kVkArgFile, {}},
      {"INTERFACE", false, kVkArgKeyword, {"LINE", "WINDOWS", "PICK", "COMMAND"}},
      {"COMPANY-NAME", true, kVkArgText, {}},
      {"DISPLAY-DEVICE", false, kVkArgKeyword,
       {"3279", "APOLLO", "CDC-721", "DUMMY", "EGA", "SVGA-600x800", "SVGA-1024x768", "TDV-2200",
        "TPAZ-MONO", "TPAZ-COLOUR", "TX4014-15-16-54", "TX4105", "TX4107-09-13-15", "VT125", "VT240",
        "VT340", "VGA", "WESTWARD-3219", "WESTWARD-3220", "X-WINDOW"}},
      {"DISPLAY-COLOUR", false, kVkArgKeyword, {"ON", "OFF"}},
      {"PLOT-COLOUR", false, kVkArgKeyword, {"ON", "OFF", "GREYSCALE"}},
      {"PLOT-FORMAT", false, kVkArgKeyword,
       {"CGM-BINARY", "HPGL-2", "HPGL-7470", "HPGL-7550", "LN03-PLUS", "POSTSCRIPT", "OMBRA-NEUTRAL",
        "WINDOWS-PRINTER", "SVG"}},
      {"PLOT-PAGE-SIZE", false, kVkArgKeyword, {"A0", "A1", "A2", "A3", "A4", "A5"}},
      {"PLOT-ORIENTATION", false, kVkArgKeyword, {"PORTRAIT", "LANDSCAPE"}},
      {"READ-SUPERELEMENT", true, kVkArgInteger, {}},
      {"WRITE-SUPERELEMENT", true, kVkArgInteger, {}},
      {"COMMAND-FILE", true, kVkArgFile, {}},
      {"FORCED-EXIT", true, kVkArgSwitch, {}},
      {"MENUFILE", true, kVkArgFile, {}},
      {"HELPFILE", true, kVkArgFile, {}},
      {"ARGINFO", true, kVkArgKeyword, {"NONE", "ERROR", "ALL"}},
      {"STRUCTURE-TYPE", false, kVkArgText, {}},
      {"EYEDIR-X", false, kVkArgReal, {}},
      {"EYEDIR-Y", false, kVkArgReal, {}},
      {"EYEDIR-Z", false, kVkArgReal, {}},
      {"PROGRAM", true, kVkArgText, {}},
      {"VERSION", true, kVkArgText, {}},
      {"MODE", true, kVkArgText, {}},
      {"PARENT-NETADDR", false, kVkArgInteger, {}},
      {"PARENT-NODE", false, kVkArgText, {}},
      {"NETDEBUG", true, kVkArgSwitch, {}},
      {"WINDOW-SIZE", false, kVkArgInteger, {}},
      {"PRINT-FORMFEED", false, kVkArgKeyword, {"ASCII", "FORTRAN"}},
      {"INPUT-FILE", true, kVkArgFile, {}},
  };
  return defs;
}

// The names for matching: the known names, then "NO" + name for each with
// a NO form, each mapped to its argument and whether it is the NO form.
struct MatchNames {
  // The three vectors run in parallel: entry k of each belongs to the same spelling.
  VkTextVec names;
  std::vector<int> argument;
  std::vector<bool> negated;
};

// Built once, on first use. HEADER in row 1 gives "HEADER" with argument 1, not negated, and in
// the second pass "NOHEADER" with argument 1, negated; EXECUTABLE has no NO form and appears once.
const MatchNames& matchNames() {
  static const MatchNames m = [] {
    MatchNames r;
    const auto& defs = knownArguments();
    for (std::size_t i = 0; i < defs.size(); ++i) {
      r.names.emplace_back(std::string(defs[i].name));
      r.argument.push_back(static_cast<int>(i));
      r.negated.push_back(false);
    }
    for (std::size_t i = 0; i < defs.size(); ++i) {
      if (!defs[i].hasNo) continue;
      r.names.emplace_back("NO" + std::string(defs[i].name));
      r.argument.push_back(static_cast<int>(i));
      r.negated.push_back(true);
    }
    return r;
  }();
  return m;
}

// The state shared by the parser and the queries, reached through args(). Slots are added or
// rewritten but not taken out singly, which keeps the positions held in slotOf valid.
struct Arguments {
  std::vector<VkArgSlot> table;
  std::vector<int> slotOf = std::vector<int>(knownArguments().size(), -1);  // of each known argument
  int level = 1;
  // Off while argument file lines are parsed, so that store() keeps what is already there.
  bool override = true;
  int positional = 0;
  int errors = 0;  // of the line being parsed
  // Set by guarded() and left set: the queries then answer -99 until the state is replaced as a
  // whole.
  bool outOfMemory = false;
};

Arguments& args() {
  static Arguments a;
  return a;
}

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A parser message: written while the level is above `from`.
void note(const std::string& text, int from = 0) {
  // With the default 0 a message shows at ERROR and ALL; callers pass 1 for progress lines meant
  // for ALL alone.
  if (args().level > from) vkWriteStdout("Cmd.Line: " + text + "\n");
}

// Counts the fault even when the level keeps the message from being written, so the error counts
// do not depend on ARGINFO.
void error(const std::string& text) {
  note(text);
  ++args().errors;
}

// A whole number in the 32-bit range, nothing else.
bool wholeNumber(std::string_view t, int& value) {
  // from_chars takes a minus sign but no plus, so one plus is removed by hand.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty() || t.front() == '+') return false;
  int v = 0;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // "12a" fails because a character is left over, 2147483648 because it is out of range; value is
  // then untouched.
  if (ec != std::errc() || ptr != t.data() + t.size()) return false;
  value = v;
  return true;
}

// Stores a value under a name: replaced while the override switch is on,
// kept while it is off. The slot, or -1 when the table is full.
int store(std::string_view name, int type, int intValue, double realValue, VkTextIn text) {
  Arguments& a = args();
  int slot = -1;
  for (std::size_t i = 0; i < a.table.size(); ++i) {
    if (VkStrEqualIC(a.table[i].name, name)) slot = static_cast<int>(i);
  }
  // The caller gets the existing slot and cannot tell from it that the new value was dropped;
  // SetKnownArg therefore looks at the override switch itself before it changes the level.
  if (slot >= 0 && !a.override) return slot;
  if (slot < 0) {
    // The limit counts distinct names: with a full table a stored name can still take a new value.
    if (static_cast<int>(a.table.size()) >= kVkArgMaxGiven) {
      error("Too many command line arguments. Max " + std::to_string(kVkArgMaxGiven) + " allowed.");
      return -1;
    }
    a.table.push_back({});
    slot = static_cast<int>(a.table.size()) - 1;
  }
  VkArgSlot& s = a.table[static_cast<std::size_t>(slot)];
  s.name = std::string(name);
  s.type = type;
  s.intValue = intValue;
  s.realValue = realValue;
  s.text = text.text();
  note("     /" + s.name + " = " + (text.null() ? std::string("(Not specified)") : std::string(*text)), 1);
  return slot;
}

// The slot of an argument asked for by name: a known argument by
// abbreviation, else a given argument of exactly that name (ignoring case).
// -1 not given, -2 ambiguous.
int slotOf(VkTextIn name) {
  const MatchNames& m = matchNames();
  // The chooser answers with a position, -1 for several candidates or -2 for none; the last falls
  // through to the names kept as given.
  const int i = VkStrVecChoose(m.names, name);
  if (i == -1) return -2;
  // A NO spelling leads to the same argument, so asking for "NOHEADER" finds the slot of HEADER.
  if (i >= 0) return args().slotOf[static_cast<std::size_t>(m.argument[static_cast<std::size_t>(i)])];
  const auto& table = args().table;
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (VkStrEqualIC(table[k].name, name)) return static_cast<int>(k);
  }
  return -1;
}

// Routes a parsed /NAME: a known name or abbreviation goes to SetKnownArg for conversion, an
// unknown one straight to store() as text. A none value means that no "=" followed the name.
void setNamed(std::string_view name, VkTextIn value) {
  const MatchNames& m = matchNames();
  const int i = VkStrVecChoose(m.names, name);
  if (i == -1) {
    error("Ambiguous match: /" + std::string(name) + " has been ignored.");
  } else if (i == -2) {
    store(name, kVkArgText, 0, 0, value);
  } else {
    SetKnownArg(m.argument[static_cast<std::size_t>(i)], m.negated[static_cast<std::size_t>(i)], value);
  }
}

void positionalWord(std::string_view word) {
  Arguments& a = args();
  // A fourth word is dropped without a message or an error count.
  if (a.positional >= 3) return;
  ++a.positional;
  store("ARG" + std::to_string(a.positional), kVkArgText, 0, 0, word);
}

bool startsWithIC(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && VkStrEqualIC(s.substr(0, prefix.size()), prefix);
}

// Walks the line with i, taking one item per turn: the -L form, a /NAME with or without a value,
// or a positional word. Results go through setNamed, SetKnownArg and store() into the shared
// table. The count is reset here, so the number returned covers this line alone.
int parseLine(std::string_view line) {
  Arguments& a = args();
  a.errors = 0;
  const std::size_t n = line.size();
  std::size_t i = 0;
  auto skipWhite = [&](std::size_t& k) {
    while (k < n && isWhite(line[k])) ++k;
  };
  while (true) {
    skipWhite(i);
    if (i >= n) break;
    const std::string_view rest = line.substr(i);
    if (startsWithIC(rest, "-L")) {
      // "-LIN" counts as "-L" with something glued on and is refused; in either case the word is
      // skipped up to the next white space.
      const std::size_t len = startsWithIC(rest, "-LINE") ? 5 : 2;
      if (len < rest.size() && !isWhite(rest[len])) {
        error(std::string(rest.substr(0, len)) + " must stand by itself.");
      } else {
        SetKnownArg(kVkArgInterface, false, "LINE");
      }
      while (i < n && !isWhite(line[i])) ++i;
      continue;
    }
    if (line[i] == '/') {
      const std::size_t start = ++i;
      while (i < n && !isWhite(line[i]) && line[i] != '=' && line[i] != '/') ++i;
      const std::string_view name = line.substr(start, i - start);
      // In "//NAME" the first slash has no name. The second is still unread at this point, so NAME
      // is parsed on the next turn.
      if (name.empty()) {
        error("Missing command line argument after / ");
        continue;
      }
      // The search for "=" runs on a copy. When none follows, i still stands right after the name,
      // and in "/NETDEBUG draft" the word draft is read next as a positional one.
      std::size_t j = i;
      skipWhite(j);
      if (j >= n || line[j] != '=') {
        setNamed(name, nullptr);
        continue;
      }
      ++j;
      skipWhite(j);
      if (j < n && (line[j] == '"' || line[j] == '\'')) {
        // Inside quotes white space and "/" are ordinary characters. The closing mark must be of
        // the same kind as the opening one; without it the value runs to the end of the line.
        const std::size_t close = line.find(line[j], j + 1);
        const std::size_t end = close == std::string_view::npos ? n : close;
        setNamed(name, line.substr(j + 1, end - j - 1));
        i = close == std::string_view::npos ? n : close + 1;
        continue;
      }
      // An unquoted value gives way to the next argument even without a blank:
      // "/NAME=abc/STATUS=OLD" yields abc and then STATUS.
      std::size_t k = j;
      while (k < n && !isWhite(line[k]) && line[k] != '/') ++k;
      if (k == j) {
        error("Missing value after /" + std::string(name) + "= ");
        break;
      }
      setNamed(name, line.substr(j, k - j));
      i = k;
      continue;
    }
    // The character here is neither white space nor "/", so at least one is consumed and the loop
    // moves on.
    const std::size_t start = i;
    while (i < n && !isWhite(line[i]) && line[i] != '/') ++i;
    positionalWord(line.substr(start, i - start));
  }
  if (a.errors == 1) {
    note("1 error in parsing of command line arguments.");
  } else if (a.errors > 1) {
    note(std::to_string(a.errors) + " errors in parsing of command line arguments.");
  }
  return a.errors;
}

// Runs a parser entry, turning a failed allocation into -99.
template <class F>
int guarded(F f) {
  // Guarded entries nest, as when VkArgParse calls VkArgFileRead. The inner one catches first, so
  // the outer one sees no exception and has to pass the -99 on itself.
  try {
    return f();
  } catch (const std::bad_alloc&) {
    args().outOfMemory = true;
    vkWriteStdout("OUT OF MEMORY\n");
    return -99;
  }
}

void argumentGart(std::string_view name, FText value, int& status) {
  const VkText v = VkArgGet(trimmedView(name), status);
  putText(value, VkTextIn(v).view());
  // Status 0 means that a text is there, which makes the dereference valid.
  if (status == 0 && v->size() > value.size()) status = -4;
}

}  // namespace

// Converts first and stores last: a refused text returns before store(), so an earlier value of
// the argument survives a faulty one.
int SetKnownArg(int index, bool negated, VkTextIn text) {
  const auto& defs = knownArguments();
  if (index < 0 || index >= static_cast<int>(defs.size())) {
    error("SetKnownArg called with illegal index: " + std::to_string(index));
    return -1;
  }
  const VkArgDef& d = defs[static_cast<std::size_t>(index)];
  const std::string name(d.name);
  int intValue = 0;
  double realValue = 0;
  VkText stored;
  switch (d.type) {
    case kVkArgSwitch:
      // A text given with a switch is ignored: /NETDEBUG=abc stores "ON" and 1.
      stored = std::string(negated ? "OFF" : "ON");
      intValue = negated ? 0 : 1;
      break;
    case kVkArgKeyword:
      if (negated) {
        // intValue stays 0, the position of this first entry: /NOHEADER stores "NONE".
        stored = std::string(d.allowed.front());
        break;
      }
      if (text.null()) {
        error("/" + name + " must have a value.");
        return -1;
      } else {
        VkTextVec allowed(d.allowed.begin(), d.allowed.end());
        const int k = VkStrVecChoose(allowed, text);
        if (k == -1) return -1;  // ambiguous: left unset, without a message
        // /PLOT-PAGE-SIZE=A3 stores "A3" and 3; a value that matches nothing, such as B5, is kept
        // as "B5" with -1 and raises no error.
        stored = k >= 0 ? allowed[static_cast<std::size_t>(k)] : text.text();
        intValue = k >= 0 ? k : -1;
      }
      break;
    case kVkArgFile:
    case kVkArgText:
      // A name without a value and a NO form both leave a none text: VkArgGiven then answers 1,
      // while VkArgGet gives status 1.
      if (!negated) stored = text.text();
      break;
    case kVkArgInteger:
      // The NO form leaves 0 and a none text, so VkArgGetInt answers 0 with status 0 although
      // VkArgGet gives status 1.
      if (negated) break;
      if (text.null() || !wholeNumber(*text, intValue)) {
        error(text.null() ? "/" + name + " must have an integer value."
                          : "/" + name + "(=" + std::string(*text) + ") must have an integer value.");
        return -1;
      }
      stored = text.text();
      break;
    case kVkArgReal:
      if (negated) break;
      if (text.null() || !VkTextToDouble(text, realValue)) {
        error(text.null() ? "/" + name + " must have a numerical value."
                          : "/" + name + "(=" + std::string(*text) + ") must have a numerical value.");
        return -1;
      }
      stored = text.text();
      break;
    default:
      error("Illegal argument type for: /" + name);
      return -1;
  }
  // Must be read before the slot is recorded below, after which it would be true in every case.
  const bool wasSet = args().slotOf[static_cast<std::size_t>(index)] >= 0;
  const int slot = store(name, d.type, intValue, realValue, stored);
  if (slot < 0) return -1;
  args().slotOf[static_cast<std::size_t>(index)] = slot;
  // The level follows a value only if store() really took it. With /ARGINFO=ALL on the command
  // line and ARGINFO=NONE in the file, the slot keeps ALL and the level stays 2.
  if (index == kVkArgArginfo && (args().override || !wasSet)) args().level = intValue;
  return 0;
}

int vkArgParseLine(std::string_view line) {
  return guarded([&] { return parseLine(line); });
}

// The command line goes before the file for two reasons: it is where ARGFILE can be given, and its
// values must be in the table before the file is read with the override off.
int VkArgParse(VkTextIn section, int count, std::span<const VkText> vector) {
  return guarded([&] {
    int errors = 0;
    if (!vector.empty() && vector[0]) SetKnownArg(kVkArgExecutable, false, vector[0]);
    if (count >= 2 && vector.size() >= 2 && vector[1]) errors += parseLine(*vector[1]);
    if (!section.null()) {
      const int fileErrors = VkArgFileRead(section);
      if (fileErrors == -99) return -99;
      // A result of -1, no file given or opened, is not counted as an error.
      if (fileErrors > 0) errors += fileErrors;
    }
    return errors;
  });
}

int VkArgFileRead(VkTextIn section) {
  return guarded([&] {
    int status = 0;
    // /NOARGFILE stores a none text, so this query gives status 1 and no file is read.
    const VkText path = VkArgGet("ARGFILE", status);
    if (status != 0 || !path) return -1;
    std::vector<std::string> lines;
    if (vkReadLines(*path, lines) != 0) {
      note("Arg. file : " + *path + " not found", 1);
      return -1;
    }
    note("Reading arg. file: " + *path, 1);
    return vkArgFileLines(lines, section);
  });
}

int vkArgFileLines(std::span<const std::string> lines, VkTextIn section) {
  return guarded([&] {
    Arguments& a = args();
    // This also lets the first of two file lines for one argument win, since the second finds a
    // stored value.
    a.override = false;
    int errors = 0;
    // Lines ahead of the first section header are skipped.
    bool taken = false;
    for (const std::string& whole : lines) {
      // Lines are read in pieces of at most 255 characters.
      for (std::size_t at = 0; at == 0 || at < whole.size(); at += 255) {
        // Each piece is handled as a line of its own and may open a section or get its own "/":
        // 300 characters make pieces of 255 and 45.
        std::string_view piece = std::string_view(whole).substr(at, 255);
        while (!piece.empty() && isWhite(piece.front())) piece.remove_prefix(1);
        if (!piece.empty() && piece.front() == '[') {
          // In "[abc]" the bracket is found at 4, so 3 characters are taken from position 1; with
          // no "]" the name runs to the end of the piece.
          const std::string_view name = piece.substr(1, piece.find(']') - 1);
          taken = VkStrEqualIC(name, section) || VkStrEqualIC(name, "OMBRA");
          continue;
        }
        if (!taken || piece.empty()) continue;
        const std::string cmd = piece.front() == '/' ? std::string(piece) : "/" + std::string(piece);
        const int e = parseLine(cmd);
        if (e > 0) {
          note("Cannot interpret: " + std::string(piece));
          errors += e;
        }
      }
    }
    a.override = true;
    return errors;
  });
}

int VkArgGiven(VkTextIn name) {
  if (args().outOfMemory) return -99;
  // An ambiguous name (-2) and one not given (-1) both answer 0.
  return slotOf(name) >= 0 ? 1 : 0;
}

VkText VkArgGet(VkTextIn name, int& status) {
  if (args().outOfMemory) {
    status = -99;
    return {};
  }
  const int slot = slotOf(name);
  if (slot == -2) {
    status = 2;
    return {};
  }
  if (slot < 0 || !args().table[static_cast<std::size_t>(slot)].text) {
    status = 1;
    return {};
  }
  status = 0;
  return args().table[static_cast<std::size_t>(slot)].text;
}

int VkArgGetInt(VkTextIn name, int& status) {
  if (args().outOfMemory) {
    status = -99;
    return 0;
  }
  const int slot = slotOf(name);
  if (slot >= 0 && args().table[static_cast<std::size_t>(slot)].type == kVkArgInteger) {
    status = 0;
    return args().table[static_cast<std::size_t>(slot)].intValue;
  }
  // For other types the text decides: an unknown /COUNT=12, kept as text, gives 12. A keyword does
  // not give its position: PLOT-PAGE-SIZE with "A3" ends in status -1.
  const VkText text = VkArgGet(name, status);
  if (status != 0) return 0;
  int v = 0;
  if (!wholeNumber(*text, v)) {
    status = -1;
    return 0;
  }
  return v;
}

void VkArgSetInt(VkTextIn name, int value) {
  if (name.null()) return;
  Arguments& a = args();
  const bool saved = a.override;
  // Forced on so that the value replaces a stored one; the former setting is put back afterwards.
  a.override = true;
  store(*name, kVkArgInteger, value, 0, VkIntToText(value));
  a.override = saved;
}

// The live table, not a copy: adding a slot may move the others, so a reference to a single slot
// must not be held across a store.
const std::vector<VkArgSlot>& vkArgTable() { return args().table; }
int vkArgMessageLevel() { return args().level; }

void installArgumentServices() {
  AiServices s = aiServices();
  s.gart = &argumentGart;
  installAiServices(s);
}

// The fresh object also clears the out-of-memory mark and the count of positional words.
void resetArgumentsForTest() { args() = Arguments{}; }

}  // namespace wr
