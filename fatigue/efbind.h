// fatigue/efbind.h: the field binding the module's callbacks use to read and
// write the fields of the dialog being served, behind an installable table.
//
// The framework's binding routines (the XS routines and AINTRY) are not part
// of the build yet; until they are, the framework (or a test) installs them
// here with installEfBinding, in the shapes below, which are the shapes of
// those routines. With nothing installed every get and put answers status 1
// ("no such key") and the retry count is dropped.
//
// State block: the installed table; resetEfBindingForTest().
// Units: none. Statuses: the binding statuses (XsStatus): 0 done, 1 no such
// key, negative buffer codes.
#pragma once

#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

struct EfBinding {
  void (*getAlternative)(std::string_view ident, FText text, int& status) = nullptr;  // XSGALT
  void (*getInt)(std::string_view ident, int& value, int& status) = nullptr;          // XSGINT
  void (*getReal)(std::string_view ident, float& value, int& status) = nullptr;       // XSGREA
  void (*putAlternative)(std::string_view ident, std::string_view text, int& status) = nullptr;  // XSPALT
  void (*putInt)(std::string_view ident, int value, int& status) = nullptr;     // XSPINT
  void (*putReal)(std::string_view ident, float value, int& status) = nullptr;  // XSPREA
  int (*newTry)(int levels) = nullptr;                                          // AINTRY
};

// Entries left null keep the "no such key" answer.
void installEfBinding(const EfBinding& binding);

// The calls the module makes, through the installed table.
void efGetAlternative(std::string_view ident, FText text, int& status);
void efGetInt(std::string_view ident, int& value, int& status);
void efGetReal(std::string_view ident, float& value, int& status);
void efPutAlternative(std::string_view ident, std::string_view text, int& status);
void efPutInt(std::string_view ident, int value, int& status);
void efPutReal(std::string_view ident, float value, int& status);
// How many item levels line mode steps back after a refused command.
void efNewTry(int levels);

// For tests: nothing installed.
void resetEfBindingForTest();

}  // namespace wr
