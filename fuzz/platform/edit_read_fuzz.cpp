// fuzz/platform/edit_read_fuzz.cpp: formatted input of integer and real
// fields (the reads behind every formatted record, and the numbers read
// from texts) on arbitrary bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/txtlib.h"
#include "platform/edit_descriptors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int d = data[0] % 12;
  std::string_view field(reinterpret_cast<const char*>(data + 1), size - 1);
  std::int64_t i = 0;
  (void)wr::edit::readInt(field, i);
  // A read either gives a finite value or leaves the value alone; a field
  // that reads as a real also reads as a double.
  double dv = 7.0;
  const bool dok = wr::edit::readReal(field, d, dv);
  if (!std::isfinite(dv) || (!dok && dv != 7.0)) std::abort();
  float fv = 7.0f;
  const bool fok = wr::edit::readReal(field, d, fv);
  if (!std::isfinite(fv) || (!fok && fv != 7.0f) || (fok && !dok)) std::abort();
  int status = 0;
  const double t = wr::TXCTOD(field, status);
  if (!std::isfinite(t) || (status != 0 && t != 0.0)) std::abort();
  (void)wr::TXCTOI(field, status);
  wr::edit::Edit e;
  if (wr::edit::parseEdit(field, e)) (void)wr::edit::formatReal(e, dv);
  return 0;
}
