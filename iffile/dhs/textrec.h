// iffile/dhs/textrec.h: text records, the form in which the data handling
// system and the results interface file keep texts inside their files.
//
// A text record is a run of 32-bit words: word 1 = NWORDS + 256 x NCHAR
// (NCHAR at most 80 characters, NWORDS = (NCHAR - 1) / 4 + 2 words with
// word 1), then the characters four to a word in memory order (the first
// character in the word's first byte), blank-padded in the last word. An
// 8-character name takes 3 words, word 1 = 2051.
//
// Stateless. Units: none. No statuses: a record that cannot be unpacked
// gives a blank text and NCHAR 0.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

inline constexpr std::int64_t kTextRecordMaxChars = 80;
inline constexpr std::int64_t kTextRecordMaxWords = 21;

// MODE 1 packs TEXT (its declared length, at most 80 characters, trailing
// blanks counted) into IWORDS and returns NCHAR and NWORDS; MODE 2 unpacks
// IWORDS into TEXT (cut or blank-padded) and returns NCHAR and NWORDS (the
// value read, also for a record that is refused); any other MODE does
// nothing. A record is accepted when NWORDS > 1, NCHAR > 0 and NWORDS - 1
// <= NCHAR <= 4 (NWORDS - 1), and when IWORDS holds its words. Packing
// writes no more words than IWORDS holds.
void TXWD73(FText TEXT, std::int64_t& NCHAR, std::span<std::int32_t> IWORDS, std::int64_t& NWORDS,
            std::int64_t MODE);
// When MD-file IFILE is marked byte-swapped (mode 1 or more), reverses the
// four characters of each text word of RECORD (its word count is the low 8
// bits of its first word, at most RECORD's size) and returns that count;
// 0 when the file is not swapped.
std::int64_t SWTX02(std::int64_t IFILE, std::span<std::int32_t> RECORD);

// The text record of a name as 8 characters (blank-padded or cut): the 3
// words TXWD73 packs.
std::array<std::int32_t, 3> nameRecord(std::string_view name);

}  // namespace wr
