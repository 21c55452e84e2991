// fuzz/platform/edit_read_fuzz.cpp: formatted input of integer and real
// fields (the reads behind every formatted record) on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/edit_descriptors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int d = data[0] % 12;
  std::string_view field(reinterpret_cast<const char*>(data + 1), size - 1);
  std::int64_t i = 0;
  (void)wr::edit::readInt(field, i);
  double dv = 0;
  (void)wr::edit::readReal(field, d, dv);
  float fv = 0;
  (void)wr::edit::readReal(field, d, fv);
  wr::edit::Edit e;
  if (wr::edit::parseEdit(field, e)) (void)wr::edit::formatReal(e, dv);
  return 0;
}
