// common/versions.cpp: the version routines of the library modules and of
// the program, their registration, and GETVRS.
#include "common/versions.h"

#include <array>
#include <utility>

#include "common/ai_services.h"
#include "common/callit.h"
#include "platform/fixed_text.h"

namespace wr {
namespace {

// The views point at string literals, which live as long as the program. dateText must have 11
// characters, since fill reads up to index 10.
struct ModuleVersion {
  std::string_view registration;
  std::string_view key;
  std::string_view title;
  std::string_view version;
  std::string_view dateText;  // "Mmm dd yyyy"
};

// The position of an entry ties it to its routine in kRoutines; a new module needs a new entry and
// a larger array size.
constexpr std::array<ModuleVersion, 11> kModules{{
    {"VERSION_0", "WAVEREST", "Statistics of Wave-Induced Responses", "6.9-02", "Feb 19 2020"},
    {"VERSION_5", "DALIB", "DS Auxiliary library", "1.5-05", "Mar 19 2019"},
    {"VERSION_10", "DATDEF", "OMBRA data definitions", "5.5-04", "Mar 19 2019"},
    {"VERSION_11", "DS", " ", "6.5-09", "Mar 19 2019"},
    {"VERSION_12", "MATLIB", "HLXS Mathematical Library", "5.3-10", "Mar 19 2019"},
    {"VERSION_13", "NALIB", " ", "5.4-06", "Mar 19 2019"},
    {"VERSION_14", "MESSAG", "Message and simple error handling", "6.1-07", "Mar 19 2019"},
    {"VERSION_15", "MEMLIB", " ", "2.1-04", "Mar 19 2019"},
    {"VERSION_16", "AUXLIB", "Utility module", "8.2-02", "Mar 19 2019"},
    {"VERSION_17", "TXTLIB", "Text handling routines", "2.5-02", "Mar 19 2019"},
    {"VERSION_18", "CALLIT", " ", "1.3-04", "Mar 19 2019"},
}};

// Fills the six texts of a record from the module's constants; the date
// "Mmm dd yyyy" becomes "dd-MMM-yyyy".
void fill(const ModuleVersion& m, FText key, FText title, FText version, FText impupd, FText notes,
          FText date) {
  const std::string_view d = m.dateText;
  // "Feb 19 2020" gives "19-FEB-2020". The day is copied as it stands, so the table writes it with
  // two digits.
  const std::array<char, 11> release{d[4],           d[5],           '-',  upperAscii(d[0]),
                                     upperAscii(d[1]), upperAscii(d[2]), '-',  d[7],
                                     d[8],           d[9],           d[10]};
  fillVersionRecord(m.key, m.title, m.version, release, key, title, version, impupd, notes, date);
}

// A VersionRoutine has no argument that could name the module, so each table index gets its own
// function, with the index compiled in.
template <std::size_t I>
void versionRoutine(FText key, FText title, FText version, FText impupd, FText notes, FText date) {
  fill(kModules[I], key, title, version, impupd, notes, date);
}

template <std::size_t... I>
constexpr std::array<VersionRoutine, sizeof...(I)> routines(std::index_sequence<I...>) {
  // The pointers come out in index order, so kRoutines[i] fills in the record of kModules[i].
  return {&versionRoutine<I>...};
}

constexpr auto kRoutines = routines(std::make_index_sequence<kModules.size()>{});

}  // namespace

void readVersionRecord(std::string_view name, VersionRecord& record) {
  // Clearing first makes a failed look-up read as blank, whatever the caller's record held before.
  record = VersionRecord{};
  AiSlot slot;
  int status = 0;
  AIFNCB(name, slot, status);
  int word = 1;
  // The cast below is valid only for a function with the VersionRoutine signature; convention 1 is
  // the one registerVersionRoutines installs them under.
  if (status == 0 && slot.routine && slot.convention == 1) {
    reinterpret_cast<VersionRoutine>(slot.routine)(FText(record.key), FText(record.title),
                                                   FText(record.version), FText(record.impupd),
                                                   FText(record.notes), FText(record.date));
    word = 0;
  }
  // Set on both paths and after the routine has run, so the status word describes this look-up.
  CALSTS(2, word);
}

void GETVRS(std::string_view name, std::string_view item, FText result) {
  VersionRecord r;
  readVersionRecord(name, r);
  // The record is read before the letter is looked at, so an unknown item still sets the status
  // word. The letter must be upper case: "p" gives the error text.
  switch (item.empty() ? ' ' : item[0]) {
    case 'P':
      putText(result, r.key);
      break;
    case 'S':
      putText(result, r.title);
      break;
    case 'V':
      putText(result, r.version);
      break;
    case 'I':
      putText(result, r.impupd);
      break;
    case 'R':
      putText(result, r.notes);
      break;
    case 'D':
      putText(result, r.date);
      break;
    default:
      putText(result, "Error in GETVRS");
      break;
  }
}

void registerVersionRoutines() {
  for (std::size_t i = 0; i < kModules.size(); ++i) {
    // Until this has run, looking up these names finds none of the routines, and DACADM "ENTER"
    // keeps the names of the previous session.
    AIRGCB(1, asAiRoutine(kRoutines[i]), kModules[i].registration);
  }
}

}  // namespace wr
