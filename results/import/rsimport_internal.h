// results/import/rsimport_internal.h: what the readers of the import share:
// record reads into a buffer with R(i) access, the index of the result
// references (WDRESREF) of the open file, the include-kinematics flag and
// names built from numbers.
#pragma once

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wr::rsimp {

// A record read by reference values: R(i) is word i (1-based), 0 beyond
// the words delivered.
struct Record {
  std::vector<float> w;
  int nw = 0;
  float R(int i) const { return i >= 1 && i <= nw ? w[static_cast<std::size_t>(i - 1)] : 0.0f; }
  int I(int i) const;  // rounded to the nearest integer (-1 when not a number)
};

// GRES73 of group (8 characters) at the reference values: 0 done (also a
// record cut to the room), else the toolkit's status; -7325 without a read
// once a transfer failed since rsBeginTransfers.
int read(std::string_view group, std::initializer_list<int> refs, Record& rec);
// The number of records of a group (0 for an unknown group; status out).
int count(std::string_view group, int* status = nullptr);

// Whether the record holds the `need` words its layout asks for. A shorter
// one is refused: reported (group, references, words held and needed; the
// first ten of a file one by one) and counted, never read as zeros.
bool complete(std::string_view group, std::initializer_list<int> refs, const Record& rec, int need);
// Records refused so far for the open file.
int refusedRecords();
// Whether the database could not be written: an import stops storing at
// once (the session takes back what the command stored).
bool databaseFailed();

// One entry of a result reference: (kind, index, value) for first order,
// (kind, index 1, value 1, index 2, value 2) for second order.
struct RefEntry {
  int kind = 0;
  int i1 = 0;
  float v1 = 0;
  int i2 = 0;
  float v2 = 0;
};
struct Reference {
  int status = 0;  // of the read (0: present)
  int number = 0;  // R(2)
  int order = 0;   // R(3)
  std::vector<RefEntry> entries;
};
// The result reference of that number, read once per file.
const Reference& reference(int number);

// The frequencies of each first-order heading index, in record order,
// from one scan of WDRESREF (records 1 .. count).
struct HeadingFrequencies {
  std::vector<int> refs;
  std::vector<float> values;
  bool malformed = false;
};
struct FrequencyIndex {
  bool built = false;
  int status = 0;  // negative: the scan failed
  bool headingFirst = true;
  std::unordered_map<int, HeadingFrequencies> byIndex;
};
const FrequencyIndex& frequencyIndex(bool heading);

void forget();
// Records the name of the input found (rsOpenedInput); "" forgets it.
void setOpenedInput(std::string name);

// Whether the current data set has a row of that name in the table of the
// key field ("TRC.NAM").
bool exists(std::string_view field, std::string_view name);

int kinematicsFlag();

// "FILE READ changes <what> from <old> to <value>" (severity 1), with as
// many digits as show the two apart; nothing when they are equal.
void reportChange(std::string_view what, float old, float value);

// Opens the scratch direct-access file (toolkit file 1) that a formatted,
// unformatted or WAMIT results file is copied into. false when the toolkit
// answers "ERROR": the headline, the scratch file and the system's reason
// are reported (severity 2); the copy cannot go on without it.
bool openScratchCopy(std::string_view headline);

// The value left-justified without blanks.
std::string num(int value);
// Pads text with blanks to width.
std::string pad(std::string_view text, std::size_t width);

}  // namespace wr::rsimp
