// print/destinations.cpp: PTINIT, PTPRID and the print destinations.
#include "print/destinations.h"

#include <algorithm>
#include <array>

#include "common/ai_services.h"
#include "common/banner.h"
#include "common/callit.h"
#include "common/files.h"
#include "common/iostxt.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "common/versions.h"
#include "print/dururu_state.h"
#include "print/page.h"
#include "platform/record_io.h"

namespace wr {

using namespace dururu;

namespace {

// 0 when the name can be a destination's, else 92 or 93.
int checkName(std::string_view name) {
  const std::size_t n = trimmedView(name).size();
  if (n == 0) return 92;
  return n > static_cast<std::size_t>(kNameLength) ? 93 : 0;
}

// Slots count from 1 and the array from 0. The range is not tested here, so the slot must have
// passed defined() or come from a search that found it.
Destination& destination(int slot) { return state().destinations[static_cast<std::size_t>(slot - 1)]; }

bool defined(int slot) { return slot >= 1 && slot <= state().destinationCount; }

// The folder of the destination's file ("[]": the working folder).
std::string_view directoryOf(const Destination& d) {
  return trimmedView(d.directory) == "[]" ? std::string_view(" ") : std::string_view(d.directory);
}

std::string fileNameOf(const Destination& d) {
  std::string name(kFileNameLength + 80, ' ');
  FILNAM(directoryOf(d), d.file, d.extension, FText(name));
  return std::string(trimmedView(name));
}

// A print file that could not be written (or closed): its name, the reason,
// as an error.
void reportFile(std::string_view file, std::string_view what, int iostat, const std::string& system,
                std::string_view after = "") {
  MSGPUT("The print file " + std::string(file));
  MSGPUT(std::string(what) + " (" + ioReason(iostat, system) + ")" + std::string(after) + ".");
  MSGUSE(2);
}

// Hands what the unit holds to the system and reports a write that failed
// since the unit was last checked: 121 then, else 0.
int checkUnit(int unit, const std::string& file) {
  PrintUnitWrites w = printUnitWrites(unit);
  if (!w.written) return 0;
  // Flushing is tried only while no failure is noted. A failed flush is noted on the unit and the
  // record read again, so that early and late failures take the same path below.
  if (w.status == 0) {
    const int ios = rio::flush(unit);
    if (ios != 0) notePrintWriteFailure(unit, ios, rio::lastSystemErrorText());
    w = printUnitWrites(unit);
  }
  takePrintUnitWrites(unit);
  if (w.status == 0) return 0;
  // A failure that was already reported gives no second message, but the status is still 121.
  if (!w.reported) reportFile(file, "could not be written", w.status, w.reason, ": it is incomplete");
  return 121;
}

// Closes the unit; every destination printing on it has its file closed.
// A write or the close that failed is reported with the file (121, 119).
int closeUnit(int unit) {
  // The name is fetched while the unit is still connected, as the messages after the close need
  // it.
  std::string file = rio::fileOf(unit);
  // This must come before CLSUNT, because the flush inside needs the open unit.
  const int unwritten = file.empty() ? 0 : checkUnit(unit, file);
  int iostat = 0;
  CLSUNT(unit, iostat);
  if (iostat != 0) {
    // When the failed write has already been found, the failed close adds no message, though its
    // 119 takes the place of the 121.
    if (unwritten == 0) {
      reportFile(file, "could not be closed", iostat, rio::lastSystemErrorText(), ": it may be incomplete");
    }
    return 119;
  }
  clearPrintUnitWrites(unit);
  State& s = state();
  for (int i = 0; i < s.destinationCount; ++i) {
    Destination& d = s.destinations[static_cast<std::size_t>(i)];
    // Several slots may share a unit, so each of them is marked closed, not just the one the
    // caller had in mind.
    if (d.unit == unit) d.open = 0;
  }
  return unwritten;
}

std::string named(const Destination& d) { return std::string(trimmedView(d.name)); }

}  // namespace

namespace dururu {

int unwrittenDestination(int slot) {
  const Destination& d = destination(slot);
  // Unlike checkUnit, this only looks at the recorded state: it flushes nothing and does not take
  // the record. A failure still on record gives 121 again at the next call, while the reported
  // mark keeps the message to one.
  const PrintUnitWrites w = printUnitWrites(d.unit);
  if (w.status == 0) return 0;
  if (!w.reported) {
    reportFile(fileNameOf(d), "could not be written", w.status, w.reason, ": it is incomplete");
    notePrintFailureReported(d.unit);
  }
  return 121;
}

int openDestinationFile(int slot) {
  State& s = state();
  Destination& d = destination(slot);
  // Another destination's file on the same unit is closed first, so that
  // the lines of one destination never land in the other's file.
  for (int i = 0; i < s.destinationCount; ++i) {
    const Destination& other = s.destinations[static_cast<std::size_t>(i)];
    // Any failure of that close, a late write (121) as well as the close itself (119), stops the
    // new file from being opened and becomes 120. After a successful close no slot on the unit is
    // marked open, so the loop does not close it twice.
    if (i + 1 != slot && other.open == 1 && other.unit == d.unit && closeUnit(d.unit) != 0) return 120;
  }
  int iostat = 0;
  FILFMT(d.unit, directoryOf(d), d.file, d.extension, "NEW", iostat);
  if (iostat != 0) {
    reportFile(fileNameOf(d), "cannot be opened", iostat, rio::lastSystemErrorText());
    return 120;
  }
  // Failures recorded for the unit belong to the file it held before. They are cleared ahead of
  // the banner, so that a failed banner line counts against the new file.
  clearPrintUnitWrites(d.unit);
  d.open = 1;
  const Identification& id = s.id;
  // Only a width of exactly 79, which PTDDEF gives the screen, takes the narrow banner; 80 already
  // takes the long one.
  PRGBAN(d.unit, id.program, id.title, id.version, id.update, id.notes, id.date, d.chars == 79 ? "NARROW" : "LONG");
  return 0;
}

}  // namespace dururu

void PTINIT(int dumpUnit, int& status) {
  // The whole state is replaced, so the dump unit has to be stored after this line, and
  // identification and destinations must be set up again after PTINIT.
  state() = State{};
  state().dumpUnit = dumpUnit;
  status = 0;
}

void PTPRID(std::string_view system, std::string_view program, std::string_view title,
            std::string_view version, std::string_view update, std::string_view notes,
            std::string_view date, int n, std::span<const std::string> lines, int& status) {
  // Two of the banner lines are the program line and the blank one. The test stands before the
  // first assignment, so a refused call leaves the old identification whole.
  if (n > kMaxBannerLines - 2) {
    status = 3;
    return;
  }
  status = 0;
  // A negative count is taken as no further lines.
  n = std::max(n, 0);
  Identification& id = state().id;
  id.system = padded(system, 8);
  id.program = padded(program, 9);
  id.title = padded(title, 256);
  id.version = padded(version, 8);
  id.update = padded(update, 8);
  id.notes = padded(notes, 131);
  id.date = padded(date, 11);
  std::string first = padded("PROGRAM: SSSSSSSS PPPPPPPPP VV.V-VV DD-MMM-YYYY", kBannerLineLength);
  // Positions count from 0, so 9 is column 10. Each replacement is padded to exactly the length it
  // replaces, which keeps the later columns in place. The version is held in 8 characters but
  // shown in 7.
  first.replace(9, 8, padded(id.system, 8));
  first.replace(18, 9, padded(id.program, 9));
  first.replace(28, 7, padded(id.version, 7));
  first.replace(36, 11, padded(id.date, 11));
  for (auto& b : id.banner) b.assign(kBannerLineLength, ' ');
  id.banner[0] = first;
  for (int i = 0; i < n; ++i) {
    // When n is larger than the number of lines given, the rest become blank lines and still
    // count.
    const std::string_view line =
        static_cast<std::size_t>(i) < lines.size() ? std::string_view(lines[static_cast<std::size_t>(i)]) : "";
    id.banner[static_cast<std::size_t>(i + 2)] = padded(line, kBannerLineLength);
  }
  // With n = 4 the count is 6; with n = 0 it is 2, the program line and the blank line.
  id.bannerCount = 2 + n;
}

void PTDDEF(std::string_view name, int unit, int type, int& slot, int& status) {
  status = checkName(name);
  if (status != 0) return;
  if (type < kPtFileType || type > kPtCsvType) {
    status = 62;
    return;
  }
  State& s = state();
  // Searched before the table is tested for room, so a known name gives 95 and its slot even when
  // the table is full.
  if (const int found = findDestination(name); found != 0) {
    slot = found;
    status = 95;
    return;
  }
  if (s.destinationCount == kMaxDestinations) {
    status = 1;
    return;
  }
  // The count goes up first, so the first destination gets slot 1, which is element 0 of the
  // array.
  slot = ++s.destinationCount;
  Destination& d = destination(slot);
  d.name = tenCharacters(name);
  d.unit = unit;
  d.type = type;
  d.open = 0;
  if (type == kPtScreenType) {
    int lines = 0;
    SCRLIN(lines);
    d.chars = 79;
    // When the terminal gives no usable line count, 24 is taken.
    d.lines = lines > 0 ? lines : 24;
  } else {
    d.chars = 131;
    d.lines = printPageSize();
  }
}

void PTDSEL(std::string_view name, int& slot, int& status) {
  status = checkName(name);
  if (status != 0) return;
  const int found = findDestination(name);
  // An unknown name leaves both slot and the current destination as they were.
  if (found == 0) {
    status = 89;
    return;
  }
  slot = found;
  state().current = found;
}

void PTDSIZ(int slot, int lines, int chars, int& status) {
  if (!defined(slot)) {
    status = 2;
    return;
  }
  Destination& d = destination(slot);
  // Zero or less means "leave as it is" and passes. Both sizes are tested before either is stored,
  // so a good width with a bad page length changes nothing.
  if (chars > 0 && chars < kPtLeastLineLength) {
    MSGPUT("Print destination " + named(d) + " cannot have " + std::to_string(chars) + " characters a line:");
    MSGPUT("its page headings need at least " + std::to_string(kPtLeastLineLength) + ". The size is not changed.");
    MSGUSE(2);
    status = 94;
    return;
  }
  // The extra line is for one row: if the headings took 6 lines, 7 would be accepted and 6
  // refused.
  const int least = leastPageLines(d.type) + 1;
  if (lines > 0 && lines < least) {
    MSGPUT("Print destination " + named(d) + " cannot have " + std::to_string(lines) + " lines a page:");
    MSGPUT("its headings and a row need at least " + std::to_string(least) + ". The size is not changed.");
    MSGUSE(2);
    status = 94;
    return;
  }
  status = 0;
  // A width above kLineLength is cut to it without a message, and the status stays 0.
  if (chars > 0) d.chars = std::min(chars, kLineLength);
  if (lines > 0) d.lines = lines;
}

void PTDFIL(std::string_view name, std::string_view directory, std::string_view file, int& status) {
  status = 0;
  const int slot = findDestination(name);
  if (slot == 0) {
    status = 89;
    return;
  }
  Destination& d = destination(slot);
  if (d.type == kPtScreenType) {
    status = 118;
    return;
  }
  const std::string_view dir = fromFirstNonBlank(directory);
  const std::string_view base = fromFirstNonBlank(file);
  if (base.empty()) {
    status = 117;
    return;
  }
  const std::string_view extension = d.type == kPtCsvType ? ".csv" : ".LIS";
  // For example "out/" and "report" on a print file give 4 + 6 + 4 = 14 characters.
  const std::size_t length = dir.size() + base.size() + extension.size();
  if (length > static_cast<std::size_t>(kFileNameLength)) {
    MSGPUT("Print destination " + named(d) + ": the file name with its directory has " + std::to_string(length) +
           " characters;");
    MSGPUT("at most " + std::to_string(kFileNameLength) + " are allowed. The file is not changed.");
    MSGUSE(2);
    status = 124;
    return;
  }
  if (d.open == 1) {
    // The old file is closed while the destination still carries its name. If that gives 119 or
    // 121, the routine returns before the new name is stored.
    PTDCLS(0, slot, status);
    if (status != 0) return;
  }
  d.directory = std::string(dir);
  d.file = std::string(base);
  d.extension = std::string(extension);
  d.open = 0;
}

void PTDCLS(int mode, int slot, int& status) {
  status = 0;
  State& s = state();
  if (mode == 0) {
    if (!defined(slot)) {
      status = 2;
      return;
    }
    // The close goes by unit, so other slots on the same unit lose their open mark too.
    status = closeUnit(destination(slot).unit);
    return;
  }
  for (int i = 0; i < s.destinationCount; ++i) {
    const Destination& d = s.destinations[static_cast<std::size_t>(i)];
    if (d.type != kPtScreenType && d.open == 1) {
      const int st = closeUnit(d.unit);
      // The loop goes on after a failure so that the remaining files are still closed. If one file
      // gives 121 and a later one 119, the status is 121.
      if (st != 0 && status == 0) status = st;
    }
  }
}

void PTDFLS(int& status) {
  status = 0;
  State& s = state();
  for (int i = 0; i < s.destinationCount; ++i) {
    const Destination& d = s.destinations[static_cast<std::size_t>(i)];
    if (d.type == kPtScreenType || d.open != 1) continue;
    // The files stay open. For a unit not written since its last check this returns 0 without
    // flushing.
    const int st = checkUnit(d.unit, fileNameOf(d));
    if (st != 0 && status == 0) status = st;
  }
}

std::optional<PrintDestinationInfo> printDestinationInfo(int slot) {
  if (!defined(slot)) return std::nullopt;
  const Destination& d = destination(slot);
  // The values follow the order of the fields in PrintDestinationInfo, so the two must be changed
  // together. The texts are copies and do not follow later changes to the destination.
  return PrintDestinationInfo{d.name, d.unit, d.type, d.chars, d.lines, d.directory, d.file, d.extension, d.open == 1};
}

int currentPrintDestination() { return state().current; }

void VERSION_8(FText key, FText title, FText version, FText impupd, FText notes, FText date) {
  // __DATE__ is the day this source was compiled, so the release date changes with a rebuild.
  fillVersionRecord("DURURU", "OMBRA Extended Print Module", "5.5-05", releaseDateOf(__DATE__), key,
                    title, version, impupd, notes, date);
}

void registerPrintVersions() {
  AIRGCB(1, asAiRoutine(&VERSION_8), "VERSION_8");
  AIRGCB(1, asAiRoutine(&VERSION_9), "VERSION_9");
}

void openPrintFileForTest(int slot, int& status) {
  // The slot is tested here because openDestinationFile uses it as an index without a test.
  status = defined(slot) ? openDestinationFile(slot) : 120;
}

void resetDururuForTest() { state() = State{}; }

}  // namespace wr
