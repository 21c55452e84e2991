// tests/graphics/drivers/record_file.h: the records of an unformatted
// sequential file read by the framing alone (a 4-byte length before and
// after each record), independently of the record-file service.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace wr::test {

// Each record as 32-bit words of type T (float or int).
template <class T>
std::vector<std::vector<T>> recordsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::vector<T>> out;
  std::size_t at = 0;
  while (at + 8 <= bytes.size()) {
    std::uint32_t n = 0, m = 0;
    std::memcpy(&n, bytes.data() + at, 4);
    if (at + 8 + n > bytes.size()) break;
    std::vector<T> r(n / 4);
    std::memcpy(r.data(), bytes.data() + at + 4, n);
    std::memcpy(&m, bytes.data() + at + 4 + n, 4);
    EXPECT_EQ(m, n);
    out.push_back(r);
    at += 8 + n;
  }
  EXPECT_EQ(at, bytes.size());
  return out;
}

}  // namespace wr::test
