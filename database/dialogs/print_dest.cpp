// database/dialogs/print_dest.cpp: the stand-in of the print destinations.
#include "database/dialogs/print_dest.h"

#include <algorithm>
#include <array>

#include "platform/fixed_text.h"

namespace wr {
namespace {

// A fixed table of print destinations is kept in one process-wide state. PTDDEF fills the next
// slot and gives its number, which PTDSIZ and PTDCLS then take, while PTDSEL and PTDFIL look the
// slot up by name. A destination must therefore be defined before it is sized, given a file or
// selected. Slots are not removed one by one, so a number stays valid until the whole state is
// reset.
constexpr std::size_t kNameLength = 10;
constexpr std::size_t kMaxDestinations = 5;
constexpr std::size_t kPathLength = 80;

struct PrintDestState {
  std::array<PrintDestination, kMaxDestinations> slots;
  int count = 0;
  int current = 0;
};

PrintDestState& state() {
  static PrintDestState s;
  return s;
}

// 0 when the name is usable, else 92 or 93.
int checkName(std::string_view name) {
  const std::size_t n = trimmedView(name).size();
  if (n == 0) return 92;
  return n > kNameLength ? 93 : 0;
}

// Number of the destination of that name, 0 when none has it.
int find(std::string_view name) {
  // Stored names are padded the same way, so "FILE" and "FILE  " match the same slot. Case is not
  // folded.
  const std::string n = padded(trimmedView(name), kNameLength);
  PrintDestState& s = state();
  for (int i = 0; i < s.count; ++i) {
    if (s.slots[static_cast<std::size_t>(i)].name == n) return i + 1;
  }
  return 0;
}

// The text from its first non-blank character, cut to 80.
std::string fromFirstNonBlank(std::string_view text) {
  const std::string_view t = trimmedView(text);
  const std::size_t first = t.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  // The 80 characters are counted after the leading blanks are skipped. An all-blank prefix gives
  // an empty directory, replacing the initial "[]".
  return std::string(t.substr(first, kPathLength));
}

void closeFile(PrintDestination& d) {
  // Without this test, closes would also count calls that found no open file.
  if (!d.open) return;
  d.open = false;
  ++d.closes;
}

}  // namespace

void PTDDEF(std::string_view name, int unit, int type, int& number, int& status) {
  status = checkName(name);
  if (status != 0) return;
  if (type < 0 || type > 2) {
    status = 62;
    return;
  }
  // Looked up before the room check, so a known name still gets its number when all five slots are
  // taken. DACSPR relies on this: it defines its destinations at every accept and goes on to
  // PTDSIZ on status 95. The existing unit and type stay, even if the call passes others.
  if (const int k = find(name)) {
    number = k;
    status = 95;
    return;
  }
  PrintDestState& s = state();
  if (s.count == static_cast<int>(kMaxDestinations)) {
    status = 1;
    return;
  }
  PrintDestination& d = s.slots[static_cast<std::size_t>(s.count)];
  d = PrintDestination{};
  d.name = padded(trimmedView(name), kNameLength);
  d.unit = unit;
  d.type = type;
  d.chars = type == kPtScreenType ? 79 : 131;
  d.lines = type == kPtScreenType ? 24 : 60;
  // The number is the slot index plus one: the first destination, in slot 0, is number 1. That
  // leaves 0 free to mean none in find and in current.
  number = ++s.count;
}

void PTDSEL(std::string_view name, int& number, int& status) {
  status = checkName(name);
  if (status != 0) return;
  const int k = find(name);
  if (k == 0) {
    status = 89;
    return;
  }
  number = k;
  state().current = k;
}

void PTDSIZ(int number, int lines, int chars, int& status) {
  PrintDestination* d = printDestinationForTest(number);
  if (!d) {
    status = 2;
    return;
  }
  status = 0;
  // Zero or a negative value keeps the present size, and 5000 characters become 1310. Lines have
  // no upper limit; DACSPR passes 100000 for the Csv file.
  if (chars > 0) d->chars = std::min(chars, 1310);
  if (lines > 0) d->lines = lines;
}

void PTDCLS(int option, int number, int& status) {
  status = 0;
  if (option == 0) {
    // An unknown number is passed over with status 0.
    if (PrintDestination* d = printDestinationForTest(number)) closeFile(*d);
    return;
  }
  PrintDestState& s = state();
  for (int i = 0; i < s.count; ++i) {
    PrintDestination& d = s.slots[static_cast<std::size_t>(i)];
    if (d.type != kPtScreenType) closeFile(d);
  }
}

void PTDFIL(std::string_view name, std::string_view prefix, std::string_view file, int& status) {
  status = 0;
  // find gives 0 for an unknown name, which the lookup by number turns into nullptr.
  PrintDestination* d = printDestinationForTest(find(name));
  if (!d) {
    status = 89;
    return;
  }
  if (d->type == kPtScreenType) {
    status = 118;
    return;
  }
  if (trimmedView(file).empty()) {
    status = 117;
    return;
  }
  // Closed after all checks have passed, so a refused call leaves the open file and its names as
  // they were.
  closeFile(*d);
  d->directory = fromFirstNonBlank(prefix);
  d->file = fromFirstNonBlank(file);
  d->extension = d->type == kPtCsvType ? ".csv" : ".LIS";
}

// The routines above also use this as their range check on numbers. The pointer leads into the
// table itself, so changes made through it are kept.
PrintDestination* printDestinationForTest(int number) {
  PrintDestState& s = state();
  if (number < 1 || number > s.count) return nullptr;
  return &s.slots[static_cast<std::size_t>(number - 1)];
}

int currentPrintDestinationForTest() { return state().current; }

void resetPrintDestForTest() { state() = PrintDestState{}; }

}  // namespace wr
