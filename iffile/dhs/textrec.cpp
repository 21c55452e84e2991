// iffile/dhs/textrec.cpp: TXWD73 and SWTX02.
#include "iffile/dhs/textrec.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "iffile/dhs/dhsmsg.h"

namespace wr {

// Packs texts into counted runs of 32-bit words, unpacks them again, and puts right the byte order
// of text words from a swapped MD-file. TXWD73 does both directions, and nameRecord is its packing
// mode applied to a name of 8 characters. A record from a file goes through SWTX02 first and then
// through MODE 2.
void TXWD73(FText TEXT, std::int64_t& NCHAR, std::span<std::int32_t> IWORDS, std::int64_t& NWORDS,
            std::int64_t MODE) {
  if (MODE == 1) {
    NCHAR = std::min<std::int64_t>(static_cast<std::int64_t>(TEXT.size()), kTextRecordMaxChars);
    NWORDS = (NCHAR - 1) / 4 + 2;
    // The blank work line supplies the padding: 5 characters give NWORDS = 4 / 4 + 2 = 3, and word
    // 3 takes character 5 and three blanks.
    std::string work(132, ' ');
    std::copy_n(TEXT.data(), NCHAR, work.begin());
    const std::int64_t n = std::min<std::int64_t>(NWORDS, static_cast<std::int64_t>(IWORDS.size()));
    if (n >= 1) IWORDS[0] = static_cast<std::int32_t>(NWORDS + 256 * NCHAR);
    for (std::int64_t k = 1; k < n; ++k) std::memcpy(&IWORDS[static_cast<std::size_t>(k)], &work[static_cast<std::size_t>(4 * (k - 1))], 4);
    return;
  }
  if (MODE != 2) return;
  const std::int64_t first = IWORDS.empty() ? 0 : IWORDS[0];
  NWORDS = first % 256;
  const std::int64_t nchar = first / 256;
  std::fill(TEXT.begin(), TEXT.end(), ' ');
  NCHAR = 0;
  // The limit of 20 text words keeps the copy below inside the work line.
  const bool accepted = NWORDS > 1 && nchar > 0 && NWORDS - 1 <= nchar && nchar <= 4 * (NWORDS - 1) &&
                        NWORDS - 1 <= 20 && NWORDS <= static_cast<std::int64_t>(IWORDS.size());
  if (!accepted) return;
  std::string work(132, ' ');
  for (std::int64_t k = 1; k < NWORDS; ++k) std::memcpy(&work[static_cast<std::size_t>(4 * (k - 1))], &IWORDS[static_cast<std::size_t>(k)], 4);
  putText(TEXT, work);
  NCHAR = nchar;
}

std::int64_t SWTX02(std::int64_t IFILE, std::span<std::int32_t> RECORD) {
  if (SWAP00(0, IFILE) < 1 || RECORD.empty()) return 0;
  // Word 1 is a number, used as it stands; reversal starts at word 2.
  const std::int64_t n = std::min<std::int64_t>(RECORD[0] & 0xFF, static_cast<std::int64_t>(RECORD.size()));
  for (std::int64_t k = 1; k < n; ++k) {
    auto* b = reinterpret_cast<unsigned char*>(&RECORD[static_cast<std::size_t>(k)]);
    std::swap(b[0], b[3]);
    std::swap(b[1], b[2]);
  }
  return n;
}

std::array<std::int32_t, 3> nameRecord(std::string_view name) {
  std::string n = padded(name, 8);
  std::array<std::int32_t, 3> w{};
  std::int64_t nchar = 0, nwords = 0;
  TXWD73(FText(n), nchar, w, nwords, 1);
  return w;
}

}  // namespace wr
