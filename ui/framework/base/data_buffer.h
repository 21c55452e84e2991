// ui/framework/base/data_buffer.h: named data buffers: ordered lists of
// typed entries under text keys, which carry every value between the
// framework and the application.
//
// There may be several buffers (kept in creation order, never removed); one
// is current and every entry operation works on it. The first operation
// creates the buffer "DEFAULT" and makes it current when none is. New
// buffers match keys ignoring case; BfSetExact switches the current one to
// exact matching. Keys are unique within a buffer under its rule: a put on
// an existing key replaces its values, a put on a key of another type fails.
// An entry holds any number of values, texts of any length.
//
// Entry types (BfEntry::type): 1 INT, 2 IVC, 3 REA, 4 RVC, 5 DBL, 6 DVC,
// 7 TXT, 8 TVC (scalars hold one value; a TXT's text may be none).
//
// Failures are reported through the message module: the lines of the
// failure are put into the message buffer (MSGPUT) and the status word is
// set (MSGSTS) to module "DATABUF", the operation's name, the BfStatus code
// and severity 2; a failed get leaves its outputs at 0 or none and the
// buffer unchanged. Success leaves the status word as it is.
// BfStatus: -1 no entry with that key, -2 entry of another type, -3 index
// out of range, -4 text truncated, -5 entries truncated, -11 a file could
// not be opened, -99 out of memory.
//
// State block: the buffers and the current one (resetDataBuffersForTest()).
// Units: BfBufWrite and BfBufDump write to a free unit (10 to 99) and close
// it; standard output for a none path.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/framework/base/strings.h"
#include "ui/framework/base/text_lists.h"

namespace wr {

inline constexpr int kBfInt = 1;
inline constexpr int kBfIvc = 2;
inline constexpr int kBfRea = 3;
inline constexpr int kBfRvc = 4;
inline constexpr int kBfDbl = 5;
inline constexpr int kBfDvc = 6;
inline constexpr int kBfTxt = 7;
inline constexpr int kBfTvc = 8;

inline constexpr int kBfNoKey = -1;
inline constexpr int kBfWrongType = -2;
inline constexpr int kBfBadIndex = -3;
inline constexpr int kBfTextCut = -4;
inline constexpr int kBfEntriesCut = -5;
inline constexpr int kBfNoFile = -11;
inline constexpr int kBfNoMemory = -99;

struct BfEntry {
  std::string key;
  int type = 0;
  int count = 0;  // number of values; 1 for a scalar
  std::vector<int> ints;
  std::vector<float> reals;
  std::vector<double> doubles;
  VkTextVec texts;
};

struct BfBuffer {
  std::string name;
  bool exact = false;
  std::vector<BfEntry> entries;  // insertion order
  std::size_t readPosition = 0;  // of BfFirst / BfNext
};

// The type's name ("INT" ... "TVC"); empty for another code.
std::string_view bfTypeName(int type);

// ---- buffers ----
// A new buffer appended to the list (matching ignoring case).
BfBuffer* BfAppendBuffer(VkTextIn name);
// Makes the buffer of that name (ignoring case) current, creating it.
void BfSelect(VkTextIn name);
BfBuffer* BfFindBuffer(VkTextIn name);
// The current buffer (DEFAULT made current when there is none).
BfBuffer& bfCurrent();
void BfSetExact(int flag);
void BfDeleteAll();
// A new entry without values at the end of the current buffer; nullptr
// for a none key (reported as out of memory, as an entry that cannot be made).
BfEntry* BfAppendEntry(VkTextIn key, int type);

// ---- entries of the current buffer ----
void BfGetInt(VkTextIn key, int& value);
void BfGetRea(VkTextIn key, float& value);
void BfGetDbl(VkTextIn key, double& value);
VkText BfGetTxt(VkTextIn key);
// Values from the 0-based position `first` on: the entry's count less
// first, at most max when max > 0. A scalar of the matching kind (INT for
// IVC, ...; TXT for TVC) counts as a vector of one, read only at position 0.
// A count of 0 or below, or a position above 0 on a scalar, gives no values
// and no failure; a negative position fails with -3.
std::vector<int> BfGetIvc(VkTextIn key, int max, int first);
std::vector<float> BfGetRvc(VkTextIn key, int max, int first);
std::vector<double> BfGetDvc(VkTextIn key, int max, int first);
VkTextVec BfGetTvc(VkTextIn key, int max, int first);
// The text at the 0-based index of a TVC entry, or of a TXT entry at 0.
VkText BfGetTv1(VkTextIn key, int index);

void BfPutInt(VkTextIn key, int value);
void BfPutRea(VkTextIn key, float value);
void BfPutDbl(VkTextIn key, double value);
void BfPutTxt(VkTextIn key, VkTextIn text);
// Replaces the values of an entry of that type (none left for an empty
// span); creates the entry when the key is new and there are values.
void BfPutIvc(VkTextIn key, std::span<const int> values);
void BfPutRvc(VkTextIn key, std::span<const float> values);
void BfPutDvc(VkTextIn key, std::span<const double> values);
void BfPutTvc(VkTextIn key, std::span<const VkText> values);

void BfDelete(VkTextIn key);
int BfNumVal(VkTextIn key);      // 0 when there is no entry
int BfMaxTextLen(VkTextIn key);  // TXT length or longest TVC text; 0 otherwise
VkText BfKeyType(VkTextIn key);  // "INT" ... "TVC"; none when there is no entry
// Walk of the current buffer: key and type of the first / next entry; none
// at the end.
VkText BfFirst(int& type);
VkText BfNext(int& type);

// The current buffer in its text form, to the file (created anew) or, for
// a none path, to standard output.
void BfBufWrite(VkTextIn path);
// A short listing, to the file (appended to when append is not 0) or to
// standard output.
void BfBufDump(VkTextIn path, int append);

// The BfStatus of the last entry operation: 0 when it succeeded.
int bfLastStatus();

// For tests: no buffers.
void resetDataBuffersForTest();

}  // namespace wr
