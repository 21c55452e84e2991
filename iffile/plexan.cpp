// iffile/plexan.cpp: PLEXAN, VERSION_3, VERSION_4, PLXINC, PLXNST, PLXSRS,
// PLXGRS, SLTTAK, SLTREL, SLTFND, NUMRPT.
#include "iffile/plexan.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "common/versions.h"
#include "iffile/dhs/dhspar.h"
#include "iffile/dhs/startup.h"
#include "iffile/riffile.h"
#include "iffile/sysio/catalogue.h"
#include "iffile/sysio/host.h"
#include "platform/edit_descriptors.h"
#include "platform/record_io.h"

namespace wr {
namespace {

// Keeps a table of numbered slots and brings up the data handling system that works with them.
// PLEXAN has to come first, because each slot starts at state -2 and SLTTAK hands out only slots
// in state 0. After that, callers take a slot with SLTTAK, find it again by owner and text with
// SLTFND and give it back with SLTREL, while the MD-file units kept at start-up are read through
// mdFileUnit. These routines share one state block, reached through state(). The version routines
// and NUMRPT do not touch that block and only produce text.
struct Slot {
  int state = -2;
  std::string owner = std::string(6, ' ');
  std::string text = std::string(50, ' ');
};

struct PlexanState {
  std::array<Slot, kSlots + 1> slots;  // [1..99]
  // The slot SLTFND returned last, shared by all owners; 0 means that no search has succeeded yet.
  int lastFound = 0;
  int starts = 0;
  bool restart = false;
  std::vector<int> internal;
  int mdCount = 0;
  std::array<int, kMaxMdFilesToolkit + 1> mdUnits{};
};

// The block is built on first use and lives until the program ends. It is separate from the
// RifState that rif::state() returns to the pointer-table code.
PlexanState& state() {
  static PlexanState s;
  return s;
}

// Does no range check, so k must already lie in 0 to kSlots. An empty owner keeps the old tag,
// whereas a blank one replaces it.
void setSlot(int k, int st, std::string_view owner, std::string_view text) {
  Slot& s = state().slots[static_cast<std::size_t>(k)];
  s.state = st;
  if (!owner.empty()) s.owner = padded(owner, 6);
  s.text = padded(text, 50);
}

// The build date "Mmm dd yyyy" as dd-MMM-yyyy.
std::string releaseDate() {
  constexpr std::string_view d = __DATE__;
  std::string month(d.substr(0, 3));
  UPCASE(FText(month));
  std::string day(d.substr(4, 2));
  // __DATE__ pads a day below 10 with a space, so "Jan  5 2025" becomes "05-JAN-2025".
  if (day[0] == ' ') day[0] = '0';
  return day + "-" + month + "-" + std::string(d.substr(7, 4));
}

void fillVersion(std::string_view k, std::string_view t, std::string_view v, FText key, FText title, FText version,
                 FText impupd, FText notes, FText date) {
  putText(key, k);
  putText(title, t);
  putText(version, v);
  putText(impupd, " ");
  putText(notes, " ");
  putText(date, releaseDate());
}

void refusal(std::string_view second, std::string_view third) {
  MSGPUT("*****    PLEXANT ACCESS IS REFUSED      *****");
  MSGPUT(second);
  MSGPUT(third);
  MSGUSE(0);
}

}  // namespace

void VERSION_3(FText key, FText title, FText version, FText impupd, FText notes, FText date) {
  fillVersion("PLEXANTD", "Ombra Interface File Toolkit", "8.3-10", key, title, version, impupd, notes, date);
}

void VERSION_4(FText key, FText title, FText version, FText impupd, FText notes, FText date) {
  fillVersion("VALDORD", "General Finite Element Library", "8.4-02", key, title, version, impupd, notes, date);
}

void registerToolkitVersionRoutines() {
  // The cast drops the parameter list, so whoever fetches the routine from the registry must cast
  // it back to this exact signature before calling it.
  AIRGCB(1, reinterpret_cast<AiRoutine>(&VERSION_3), "VERSION_3");
  AIRGCB(1, reinterpret_cast<AiRoutine>(&VERSION_4), "VERSION_4");
}

void PLXINC() { ++state().starts; }
int PLXNST() { return state().starts; }
// PLEXAN reads this switch but does not clear it, so while it is set each further PLEXAN call
// performs a full start.
void PLXSRS(bool restart) { state().restart = restart; }
bool PLXGRS() { return state().restart; }

void PLEXAN(int outputUnit, int printSwitch, int& slotCount, std::span<const int> storageUnits, int mdCount,
            std::span<const int> mdUnits, int& status) {
  PlexanState& s = state();
  // Captures status by reference and therefore reports the value it has at the moment of return.
  // The error line appears even when printSwitch asks for a silent start.
  auto finish = [&] {
    if (status != 0) {
      MSGPUT(Line("ERROR RETURN FROM PLEXAN, ERROR FLAG = ").i(status, 6).t(" ").str());
      MSGUSE(2);
    }
  };
  // A skipped start does not write status: the caller's own value stays, and finish prints it if
  // it is not zero.
  if (s.starts >= 1 && !s.restart) return finish();
  // Counted before the checks below, so a refused start counts too, and the next call returns at
  // once unless the restart switch is set.
  PLXINC();
  int in = 5, out = outputUnit;
  STDUNT(1, in, out);
  std::string key(7, ' '), title(100, ' '), version(10, ' '), impupd(10, ' '), notes(100, ' '), date(11, ' ');
  VERSION_3(FText(key), FText(title), FText(version), FText(impupd), FText(notes), FText(date));
  if (printSwitch != -1) {
    MSGPUT("Plexant    version $$$$$$$$ $$$$$$$$$$$");
    MSGFTX(version);
    MSGFTX(date);
    MSGUSE(0);
    MSGPUT(" ");
    MSGUSE(0);
  }
  // Must come before the unit loops, which index mdUnits up to mdCount; that array ends at
  // kMaxMdFilesToolkit. A refusal here leaves the slot table as it was.
  if (mdCount > kMaxMdFilesToolkit) {
    MSGPUT("*****    PLEXANT ACCESS IS REFUSED      *****");
    MSGPUT("*****   TOO MANY MD-FILES SPECIFIED     *****");
    MSGPUT("*****      NMD= $$$$$$$, MAX= $$$$$     *****");
    MSGFIN(mdCount);
    MSGFIN(kMaxMdFilesToolkit);
    MSGUSE(0);
    status = -1;
    return finish();
  }
  status = 0;
  DhsParams& p = DHSPAR();
  if (printSwitch == -1) {
    p.IPSWCD = p.IPSWMD = p.IPSWAL = p.IPSWSA = -1;
    p.IW = outputUnit;
  } else {
    p.IW = printSwitch;
  }
  if (slotCount == 10) slotCount = 30;
  // Limits only how many entries of the table are marked free: 120 gives 99 and a negative count
  // gives 0.
  const int nslots = std::clamp(slotCount, 0, kSlots);
  for (int k = 1; k <= kSlots; ++k) {
    Slot& sl = s.slots[static_cast<std::size_t>(k)];
    sl.state = -2;
    sl.text = padded("NOT OPENED", 50);
  }
  // From here on later steps overwrite earlier ones, so the order decides who owns a slot. With
  // slotCount 30, slots 1 to 30 become free and then 7 to 10 are reserved, leaving 1 to 6 and 11
  // to 30. With 60, slots 10 to 50 go to VALDOR, then 10 and 45 to 50 pass to PLEXAN, leaving 1 to
  // 9 and 51 to 60 free.
  for (int k = 1; k <= nslots; ++k) setSlot(k, 0, "<NONE>", "FREE");
  if (slotCount >= 50)
    for (int k = 10; k <= 50; ++k) setSlot(k, 2, "VALDOR", "INTERNAL VALDOR ARRAY");
  s.internal = slotCount < 50 ? std::vector<int>{10, 7, 8, 9} : std::vector<int>{10, 45, 46, 47, 48, 49, 50};
  for (const int k : s.internal) setSlot(k, 2, "PLEXAN", "INTERNAL PLEXANT ARRAY");
  const int nmd = std::max(mdCount, 0);
  s.mdCount = nmd;
  std::vector<std::int64_t> units(static_cast<std::size_t>(nmd)), flags(static_cast<std::size_t>(nmd), 1);
  for (int k = 1; k <= nmd; ++k) {
    // A list shorter than mdCount is not read past its end; the remaining files get unit 0.
    const int u = k <= static_cast<int>(mdUnits.size()) ? mdUnits[static_cast<std::size_t>(k - 1)] : 0;
    s.mdUnits[static_cast<std::size_t>(k)] = std::max(u, 0);
    units[static_cast<std::size_t>(k - 1)] = std::max(u, 0);
  }
  const std::vector<std::int64_t> storage{storageUnits.size() > 0 ? storageUnits[0] : 0,
                                          storageUnits.size() > 1 ? storageUnits[1] : 0};
  installRifContext();
  std::int64_t nsf = 0, nwr = 0;
  // Cleared just before opening, so that the failure lines printed further down can only concern
  // this start.
  forgetFileLayerFailure();
  OPEN00(slotCount, nmd, nsf, nwr, {}, flags, storage, units, {});
  p.IW = outputUnit;
  // Only now are the real units stored. A unit given as -21 went into OPEN00 as 0, and from here
  // mdFileUnit returns 21 for that file.
  for (int k = 1; k <= nmd; ++k) {
    const int u = k <= static_cast<int>(mdUnits.size()) ? mdUnits[static_cast<std::size_t>(k - 1)] : 0;
    s.mdUnits[static_cast<std::size_t>(k)] = u < 0 ? -u : u;
  }
  if (p.IERR < 0) {
    refusal("*****    CANNOT INITIATE I/O SYSTEM     *****", "*****        (  VALDOR/DHS  )           *****");
    // Its scratch files lie in the temporary folder (TMPDIR): which one
    // failed and why, else the reason is only in the message log.
    if (const std::vector<std::string> lines = fileLayerFailureLines(lastFileLayerFailure()); !lines.empty()) {
      for (const std::string& line : lines) MSGPUT(line);
      MSGUSE(0);
    }
    status = static_cast<int>(p.IERR);
  }
  finish();
}

void SLTTAK(std::string_view owner, std::string_view text, int& slot, int& status) {
  for (int k = 1; k <= kSlots; ++k) {
    if (state().slots[static_cast<std::size_t>(k)].state != 0) continue;
    // Padding first turns an empty owner into six blanks, so setSlot replaces the tag of the
    // slot's previous holder instead of keeping it.
    setSlot(k, 1, padded(owner, 6), text);
    slot = k;
    status = 0;
    return;
  }
  // With no free slot, the slot argument keeps the caller's value, so status must be looked at
  // first.
  status = -1;
}

void SLTREL(int slot, int& status) {
  PlexanState& s = state();
  if (slot == -1) {
    // Only state 1 is released, so the slots reserved for the libraries survive a release of
    // everything.
    for (int k = 1; k <= kSlots; ++k)
      if (s.slots[static_cast<std::size_t>(k)].state == 1) setSlot(k, 0, "<NONE>", "FREE");
    status = 0;
    return;
  }
  if (slot < 1 || slot > kSlots) {
    status = -1;
    return;
  }
  // Read before setSlot overwrites it, because the returned status depends on the old state: 0 if
  // the slot was taken, 1 if it was not.
  const int st = s.slots[static_cast<std::size_t>(slot)].state;
  if (st == 2) {
    status = -2;
    return;
  }
  setSlot(slot, 0, "<NONE>", "FREE");
  status = st == 1 ? 0 : 1;
}

void SLTFND(std::string_view owner, FText text, int& slot, int& status) {
  PlexanState& s = state();
  const std::string tag = padded(owner, 6);
  // This view looks into the caller's buffer, which putText overwrites on a match. The search must
  // therefore end there, since want no longer holds the wanted text.
  const std::string_view want = trimmedView(view(text));
  auto matches = [&](int k) {
    const Slot& sl = s.slots[static_cast<std::size_t>(k)];
    return sl.state == 1 && sl.owner == tag && sl.text.compare(0, want.size(), want) == 0;
  };
  // The search wraps round the table. Slot 40 gives 40 to 99 and then 1 to 40. With slot 0 and 12
  // found last, it runs 13 to 99 and then 1 to 12, so repeated calls with slot 0 visit the matches
  // in turn. After 99 the first stretch is empty and the second covers the whole table.
  std::vector<std::pair<int, int>> stretches;
  if (slot >= 1 && slot <= kSlots) stretches = {{slot, kSlots}, {1, slot}};
  else if (s.lastFound > 0) stretches = {{s.lastFound + 1, kSlots}, {1, s.lastFound}};
  else stretches = {{1, kSlots}};
  for (const auto& [from, to] : stretches)
    for (int k = from; k <= to; ++k) {
      if (!matches(k)) continue;
      putText(text, s.slots[static_cast<std::size_t>(k)].text);
      slot = k;
      s.lastFound = k;
      status = 0;
      return;
    }
  // Without a match, text, slot and the last found position all stay unchanged.
  status = 1;
}

SlotInfo slotInfo(int k) {
  // An invalid number gives state -2 with empty strings, whereas a real slot has strings padded to
  // 6 and 50 characters.
  if (k < 1 || k > kSlots) return {};
  const Slot& s = state().slots[static_cast<std::size_t>(k)];
  return {s.state, s.owner, s.text};
}

int mdFileCount() { return state().mdCount; }
int mdFileUnit(int k) {
  if (k < 1 || k > kMaxMdFilesToolkit) return 0;
  return state().mdUnits[static_cast<std::size_t>(k)];
}

void NUMRPT(int unit) {
  auto put = [&](std::string_view label, const std::string& value) {
    (void)rio::writeLine(unit, std::string(label) + value);
  };
  auto real = [](double v, int digits) { return edit::E(v, digits + 8, digits, 0, 1); };
  auto integer = [](long long v) { return edit::I(v, 0); };
  // The largest whole number that comes back unchanged from a real.
  auto accurate = [](auto one) {
    using R = decltype(one);
    long long n = 1;
    while (n < (1LL << 62) && static_cast<long long>(static_cast<R>(2 * n)) == 2 * n) n *= 2;
    while (static_cast<long long>(static_cast<R>(n + 1)) == n + 1) ++n;
    return n;
  };
  auto realKind = [&](auto one, std::string_view header, std::string_view x, int kind) {
    using R = decltype(one);
    using L = std::numeric_limits<R>;
    const std::string s = std::string(x);
    put(header, "");
    put("DIGITS(" + s + ")       : ", integer(L::digits));
    put("EPSILON(" + s + ")      : ", real(L::epsilon(), L::digits10 + 1));
    put("HUGE(" + s + ")         : ", real(L::max(), L::digits10 + 1));
    put("TINY(" + s + ")         : ", real(L::min(), L::digits10 + 1));
    put("MAXEXPONENT(" + s + ")  : ", integer(L::max_exponent));
    put("MINEXPONENT(" + s + ")  : ", integer(L::min_exponent));
    put("PRECISION(" + s + ")    : ", integer(L::digits10));
    put("RADIX(" + s + ")        : ", integer(L::radix));
    // Takes the smaller of the two decimal exponent limits, so that both ends are covered: for
    // float, 38 and -37 give 37; for double, 308 and -307 give 307.
    put("RANGE(" + s + ")        : ", integer(L::min_exponent10 < -L::max_exponent10 ? L::max_exponent10 : -L::min_exponent10));
    put("KIND(" + s + ")         : ", integer(kind));
    put("Accurate int(real): ", integer(accurate(one)));
  };
  realKind(1.0f, "==== Default Real (single precision) ==== ", "x", 4);
  realKind(1.0, "===== Double Precision ===== ", "xd", 8);
  auto intKind = [&](auto one, std::string_view header, std::string_view x, int kind) {
    using I = decltype(one);
    using L = std::numeric_limits<I>;
    const std::string s = std::string(x);
    put(header, "");
    // The sign bit is not counted, so the 16-bit kind shows 15 and the 32-bit kind 31.
    put("DIGITS(" + s + ")       : ", integer(L::digits));
    put("HUGE(" + s + ")         : ", integer(static_cast<long long>(L::max())));
    put("RANGE(" + s + ")        : ", integer(L::digits10));
    put("KIND(" + s + ")         : ", integer(kind));
  };
  intKind(std::int16_t{1}, "===== Single Integer ===== ", "is", 2);
  intKind(std::int32_t{1}, "===== Default Integer ===== ", "ik", 4);
  intKind(std::int64_t{1}, "===== Large  Integer ===== ", "id", 8);
  std::int64_t v = 9;
  // Eighteen steps are the most that fit: 9*10**18 is below the 64-bit maximum of about
  // 9.22*10**18, and one more multiplication would overflow.
  for (int n = 1; n <= 18; ++n) {
    v *= 10;
    put("VALUE 9*10**" + edit::I(n, 2) + " :", edit::I(v, 20));
  }
}

void resetPlexanForTest() { state() = PlexanState{}; }

}  // namespace wr
