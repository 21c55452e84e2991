// fatigue/efbind.cpp: the installable field binding of the module's callbacks.
#include "fatigue/efbind.h"

namespace wr {
namespace {

// A get that ends with this status has not written its value argument, so the caller must test the
// status before using the value.
constexpr int kNoSuchKey = 1;

// The table is a function-local static, built on first use, so a call made while other files'
// statics are still being set up already finds a table of null entries.
EfBinding& binding() {
  static EfBinding b;
  return b;
}

}  // namespace

// The whole table is copied over the old one, not merged: an entry left null in b removes a
// routine installed earlier.
void installEfBinding(const EfBinding& b) { binding() = b; }

void efGetAlternative(std::string_view ident, FText text, int& status) {
  if (binding().getAlternative) return binding().getAlternative(ident, text, status);
  status = kNoSuchKey;
}

void efGetInt(std::string_view ident, int& value, int& status) {
  if (binding().getInt) return binding().getInt(ident, value, status);
  status = kNoSuchKey;
}

void efGetReal(std::string_view ident, float& value, int& status) {
  if (binding().getReal) return binding().getReal(ident, value, status);
  status = kNoSuchKey;
}

void efPutAlternative(std::string_view ident, std::string_view text, int& status) {
  if (binding().putAlternative) return binding().putAlternative(ident, text, status);
  status = kNoSuchKey;
}

void efPutInt(std::string_view ident, int value, int& status) {
  if (binding().putInt) return binding().putInt(ident, value, status);
  status = kNoSuchKey;
}

void efPutReal(std::string_view ident, float value, int& status) {
  if (binding().putReal) return binding().putReal(ident, value, status);
  status = kNoSuchKey;
}

void efNewTry(int levels) {
  // The int that newTry returns is dropped.
  if (binding().newTry) binding().newTry(levels);
}

void resetEfBindingForTest() { binding() = EfBinding{}; }

}  // namespace wr
