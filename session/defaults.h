// session/defaults.h: the program's own named settings and display
// identifications with their initial values, defined in a new database
// (RSINCD), and the definer of a list of single settings that it shares
// with the environment and fatigue module's settings.
//
// Every scalar is defined with a blank reset flag and only when its key is
// new (an existing key keeps its value); the array settings are written
// from position 1 at every call.
//
// State block: none. Units: none (the scratch unit is stored as a setting).
// Statuses: RSINCD 0 done; the status of EFINCD when that fails; 1 when a
// later definition or put fails (the settings defined before stay).
#pragma once

#include <span>
#include <string_view>

namespace wr {

// Defines the environment and fatigue module's settings (EFINCD), then the
// program's scalars and arrays; the integer "SCRATCH RIF" takes
// scratchUnit. Called with the settings store's directory installed.
void RSINCD(int scratchUnit, int& status);

// One single setting with its initial value.
struct SettingDefault {
  enum Kind { kText, kInteger, kReal };
  std::string_view key;
  Kind kind;
  std::string_view text = {};
  int integer = 0;
  float real = 0.0f;
};
constexpr SettingDefault textSetting(std::string_view key, std::string_view value) {
  return {key, SettingDefault::kText, value};
}
constexpr SettingDefault intSetting(std::string_view key, int value) {
  return {key, SettingDefault::kInteger, {}, value};
}
constexpr SettingDefault realSetting(std::string_view key, float value) {
  return {key, SettingDefault::kReal, {}, 0, value};
}

// Defines each setting in turn (DADFTC, DADFIC, DADFRC, blank reset flag);
// true when every definition gave status 0, false at the first that did
// not (the later ones are not made).
bool defineSettings(std::span<const SettingDefault> settings);

}  // namespace wr
