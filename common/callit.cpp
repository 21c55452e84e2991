// common/callit.cpp: named calls through the callback registry, their
// status word, and the graphics device lists with their defaults.
#include "common/callit.h"

#include <algorithm>
#include <array>
#include <new>

namespace wr {
namespace {

// A row of the device tables. Hardcopy numbers may exceed 99, and then only their last two digits
// name the driver: CGM-BINARY, 335, is asked about as 35.
struct Device {
  std::string_view name;  // blank: never probed, never offered
  int number;
};

constexpr std::size_t kDisplayDevices = 2;
constexpr std::size_t kHardcopyDevices = 10;

constexpr std::array<Device, kDisplayDevices> kDisplayTable{{{"WINDOWS", 72}, {"DUMMY", 1}}};
constexpr std::array<Device, kHardcopyDevices> kHardcopyTable{{
    {"OMBRA-NEUTRAL", 13},
    {"POSTSCRIPT", 90},
    {"HPGL-7550", 80},
    {"WINDOWS-PRINTER", 6},
    {"HPGL-2", 93},
    {"LN03-PLUS", 87},
    {"", 235},
    {"CGM-BINARY", 335},
    {"", 435},
    {"SVG", 95},
}};

// Holds the status word of the named calls, and working copies of the device tables. Only the
// first displayCount and hardcopyCount entries of the copies count; what stands behind them is
// left over from compact.
struct CallitState {
  int status = 0;
  bool tablesSet = false;
  std::array<Device, kDisplayDevices> display = kDisplayTable;
  std::array<Device, kHardcopyDevices> hardcopy = kHardcopyTable;
  int displayCount = 0;
  int hardcopyCount = 0;
  int displayDefault = 0;
  int hardcopyDefault = 0;
  DriverProbe probe = &builtinDriverProbe;
};

CallitState& callit() {
  static CallitState s;
  return s;
}

void setStatus(int value) { callit().status = value; }

// Keeps, in table order, the entries whose driver answers 1, moving them to
// the front; for hardcopy devices the driver asked about is the device
// number modulo 100.
template <std::size_t N>
int compact(std::array<Device, N>& table, bool hardcopy, int& answer) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i].name.empty()) continue;
    callit().probe(hardcopy ? table[i].number % 100 : table[i].number, answer);
    // kept never passes i, so moving entries forward within the same array cannot overwrite one
    // that is still to be probed.
    if (answer == 1) table[kept++] = table[i];
  }
  return static_cast<int>(kept);
}

void setUpTables(int& answer) {
  CallitState& s = callit();
  // Starting again from the constant tables matters because compact destroys the order and content
  // of the copies.
  s.display = kDisplayTable;
  s.hardcopy = kHardcopyTable;
  s.displayCount = compact(s.display, false, answer);
  // The first device kept becomes the default. With the built-in probe only DUMMY answers 1, so
  // the display default is 1. No hardcopy device is kept, the table stays as it was and the
  // default is 13, but with a count of 0 a request for it ends as UNKNOWN.
  s.displayDefault = s.display[0].number;
  s.hardcopyCount = compact(s.hardcopy, true, answer);
  s.hardcopyDefault = s.hardcopy[0].number;
  s.tablesSet = true;
}

template <std::size_t N>
void giveList(const std::array<Device, N>& table, int count, int deflt, std::span<std::string> names,
              std::span<int> numbers, int maxn, int& n, int& istat) {
  const int room = static_cast<int>(std::min(names.size(), numbers.size()));
  // The smallest of the caller's limit, the devices kept and the room in both spans, and not below
  // 0, so a negative maxn gives an empty list.
  n = std::max(0, std::min({maxn, count, room}));
  istat = 1;
  for (int i = 0; i < n; ++i) {
    const Device& d = table[static_cast<std::size_t>(i)];
    putText(FText(names[static_cast<std::size_t>(i)]), d.name);
    numbers[static_cast<std::size_t>(i)] = d.number;
    // istat is the place of the default in the list, counted from 1; it stays 1 when the default
    // is not among the entries given.
    if (d.number == deflt) istat = i + 1;
  }
  // Too small a limit replaces that place by -1, although the first n entries have been filled in.
  if (maxn < count) istat = -1;
}

template <std::size_t N>
void giveDefault(const std::array<Device, N>& table, int count, int& deflt, std::span<std::string> names,
                 std::span<int> numbers, int& istat) {
  // numbers[0] works both ways: a positive value on entry becomes the new default, while zero or a
  // negative value asks for the present one. deflt refers to the stored state, so the change lasts
  // beyond this call.
  if (!numbers.empty() && numbers[0] > 0) deflt = numbers[0];
  for (int i = 0; i < count; ++i) {
    const Device& d = table[static_cast<std::size_t>(i)];
    if (d.number == deflt) {
      if (!names.empty()) putText(FText(names[0]), d.name);
      if (!numbers.empty()) numbers[0] = d.number;
      istat = 0;
      return;
    }
  }
  if (!names.empty()) putText(FText(names[0]), "UNKNOWN");
  istat = -2;
}

template <std::size_t N>
bool findName(const std::array<Device, N>& table, int count, int number, std::span<std::string> names) {
  for (int i = 0; i < count; ++i) {
    const Device& d = table[static_cast<std::size_t>(i)];
    if (d.number == number) {
      if (!names.empty()) putText(FText(names[0]), d.name);
      return true;
    }
  }
  return false;
}

// The text to hand a routine of terminated texts: without trailing blanks,
// one blank when nothing is left.
std::string terminatedCopy(FText text) {
  const std::string_view t = trimmedView(view(text));
  return t.empty() ? std::string(" ") : std::string(t);
}

// The text is taken up to the first NUL, so a routine may shorten it by writing a terminator into
// the copy.
void writeBack(FText text, const std::string& copy) { putText(text, std::string_view(copy.c_str())); }

// Calls the slot's routine with the text: convention 1 through call1 with
// the text itself, convention 2 through call2 with a terminated copy that
// is written back. The status word: 0 called, 1 no routine or another
// convention, -99 no memory for the copy.
template <class Call1, class Call2>
void callSlot(const AiSlot& slot, FText text, Call1 call1, Call2 call2) {
  if (!slot.routine || (slot.convention != 1 && slot.convention != 2)) {
    setStatus(1);
    return;
  }
  if (slot.convention == 1) {
    call1(slot.routine);
  } else {
    std::string copy;
    // Only the making of the copy is guarded; a bad_alloc from the routine itself passes on to the
    // caller.
    try {
      copy = terminatedCopy(text);
    } catch (const std::bad_alloc&) {
      setStatus(-99);
      return;
    }
    call2(slot.routine, copy);
    writeBack(text, copy);
  }
  // Set after the routine has returned, so the status of named calls made inside it is replaced by
  // the 0 of this outer call.
  setStatus(0);
}

// Finds the routine registered under name; false (status word 1) when there is none.
bool findSlot(std::string_view name, AiSlot& slot) {
  int status = 0;
  AIFNCB(name, slot, status);
  // Each failed lookup, also one for lack of memory (-99), is recorded as 1.
  if (status != 0 || !slot.routine) {
    setStatus(1);
    return false;
  }
  return true;
}

}  // namespace

// Option 1 reads the status word into istat and 2 sets it from istat; another option changes
// neither.
void CALSTS(int iopt, int& istat) {
  if (iopt == 1) {
    istat = callit().status;
  } else if (iopt == 2) {
    callit().status = istat;
  }
}

void AICLCT(const AiSlot& slot, FText text) {
  callSlot(
      slot, text, [&](AiRoutine r) { reinterpret_cast<CallTextRoutine1>(r)(text); },
      [&](AiRoutine r, std::string& copy) { reinterpret_cast<CallTextRoutine2>(r)(copy); });
}

void AICLCB(const AiSlot& slot, FText text, int& arg) {
  callSlot(
      slot, text, [&](AiRoutine r) { reinterpret_cast<CallTextArgRoutine1>(r)(text, arg); },
      [&](AiRoutine r, std::string& copy) { reinterpret_cast<CallTextArgRoutine2>(r)(copy, arg); });
}

void CALTXT(std::string_view name, FText text) {
  AiSlot slot;
  // When the name is not found the text stays as it is, and only the status word, 1, tells the
  // caller.
  if (findSlot(name, slot)) AICLCT(slot, text);
}

void CALTXA(std::string_view name, FText text, int& arg) {
  AiSlot slot;
  if (findSlot(name, slot)) AICLCB(slot, text, arg);
}

void builtinDriverProbe(int device, int& status) {
  if (device == 1) {
    status = 1;  // the null display device
    return;
  }
  // The constant tables are searched, not the working copies, because this probe runs while
  // setUpTables is rearranging those.
  for (const Device& d : kDisplayTable) {
    if (d.number == device) {
      status = -1;
      return;
    }
  }
  for (const Device& d : kHardcopyTable) {
    // Compared modulo 100 because compact asks in that form: 35 is recognised through CGM-BINARY.
    if (!d.name.empty() && d.number % 100 == device) {
      status = -1;
      return;
    }
  }
  status = -2;
}

// Install the probe before the first GRDVCE call: the lists are built once, and a probe set later
// is not asked until resetCallitForTest clears them.
void installDriverProbe(DriverProbe probe) { callit().probe = probe ? probe : &builtinDriverProbe; }

void GRDVCE(std::string_view keyword, std::span<std::string> names, std::span<int> numbers, int maxn,
            int& n, int& istat) {
  CallitState& s = callit();
  // istat only serves as scratch space for the probe answers here; each branch below sets it anew.
  if (!s.tablesSet) setUpTables(istat);
  const std::string_view k = trimmedView(keyword);
  if (k == "DISPLAY-LIST") {
    giveList(s.display, s.displayCount, s.displayDefault, names, numbers, maxn, n, istat);
  } else if (k == "HARDCOPY-LIST") {
    giveList(s.hardcopy, s.hardcopyCount, s.hardcopyDefault, names, numbers, maxn, n, istat);
  } else if (k == "DISPLAY-DEFAULT") {
    giveDefault(s.display, s.displayCount, s.displayDefault, names, numbers, istat);
  } else if (k == "HARDCOPY-DEFAULT") {
    giveDefault(s.hardcopy, s.hardcopyCount, s.hardcopyDefault, names, numbers, istat);
  } else if (k == "DEVICE-NAME") {
    // Without a number 0 is looked up, which no device has, so the answer is UNKNOWN with -3. The
    // search covers only devices whose driver answered.
    const int number = numbers.empty() ? 0 : numbers[0];
    if (findName(s.display, s.displayCount, number, names)) {
      istat = 1;
    } else if (findName(s.hardcopy, s.hardcopyCount, number, names)) {
      istat = 2;
    } else {
      if (!names.empty()) putText(FText(names[0]), "UNKNOWN");
      istat = -3;
    }
  } else {
    istat = -99;
  }
}

std::string_view deviceTableName(int number) {
  // Unlike DEVICE-NAME this looks in the full tables, so a device is named even when its driver
  // did not answer.
  for (const Device& d : kDisplayTable) {
    if (d.number == number) return d.name;
  }
  for (const Device& d : kHardcopyTable) {
    if (d.number == number) return d.name;
  }
  return "";
}

void resetCallitForTest() { callit() = CallitState{}; }

}  // namespace wr
