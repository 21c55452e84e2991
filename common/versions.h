// common/versions.h: the version records of the library modules, the
// program's own record, and GETVRS, which reads one item of the record
// installed under a registration name.
//
// A version routine fills a version record through six fixed-length texts,
// in this order: key, title, version, implementation update, notes, release
// date (each blank-padded or cut to the caller's length); readers give them
// 20, 255, 20, 20, 100 and 20 characters. The routines are installed in the
// callback registry in convention 1 under "VERSION_0" (the program) and
// "VERSION_5", "VERSION_10" to "VERSION_18" (the library modules); their
// registration names are their only public names.
//
// State block: none. Units: none. Statuses: GETVRS sets the status word of
// the named calls (CALSTS, common/callit.h): 0 the routine was called,
// 1 no routine of convention 1 installed under the name (the record then
// reads blank).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

using VersionRoutine = void (*)(FText key, FText title, FText version, FText impupd, FText notes,
                                FText date);

// A compiler date "Mmm dd yyyy" (__DATE__, given at the call site so that it
// is that module's build date) as the release date "dd-MMM-yyyy".
constexpr std::array<char, 11> releaseDateOf(const char (&built)[12]) {
  auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return {built[4] == ' ' ? '0' : built[4], built[5], '-', up(built[0]), up(built[1]), up(built[2]), '-',
          built[7], built[8], built[9], built[10]};
}

// Fills the six texts of a version record with a module's key, title and
// version, a blank implementation update and notes, and its release date.
inline void fillVersionRecord(std::string_view moduleKey, std::string_view moduleTitle,
                              std::string_view moduleVersion, const std::array<char, 11>& release,
                              FText key, FText title, FText version, FText impupd, FText notes,
                              FText date) {
  putText(key, moduleKey);
  putText(title, moduleTitle);
  putText(version, moduleVersion);
  putText(impupd, "");
  putText(notes, "");
  putText(date, std::string_view(release.data(), release.size()));
}

// Lengths the readers give the six items.
inline constexpr int kVerKeyLength = 20;
inline constexpr int kVerTitleLength = 255;
inline constexpr int kVerVersionLength = 20;
inline constexpr int kVerImpupdLength = 20;
inline constexpr int kVerNotesLength = 100;
inline constexpr int kVerDateLength = 20;

// A version record at the readers' lengths, all blank.
struct VersionRecord {
  std::string key = std::string(kVerKeyLength, ' ');
  std::string title = std::string(kVerTitleLength, ' ');
  std::string version = std::string(kVerVersionLength, ' ');
  std::string impupd = std::string(kVerImpupdLength, ' ');
  std::string notes = std::string(kVerNotesLength, ' ');
  std::string date = std::string(kVerDateLength, ' ');
};

// Fills record from the routine installed under name; sets the status word
// (0 called, 1 no routine of convention 1 under the name: the record is
// blank).
void readVersionRecord(std::string_view name, VersionRecord& record);

// One item of the record installed under name, chosen by the first letter
// of item: P key, S title, V version, I implementation update, R notes,
// D release date; any other gives "Error in GETVRS". Sets the status word
// as readVersionRecord does.
void GETVRS(std::string_view name, std::string_view item, FText result);

// Installs the program's and the library modules' version routines in the
// callback registry (AIRGCB, convention 1).
void registerVersionRoutines();

}  // namespace wr
