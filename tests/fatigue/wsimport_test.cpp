// tests/fatigue/wsimport_test.cpp: scatter diagrams read from a results
// interface file through the toolkit's reads (here an in-memory file of
// records): names, texts, totals, directions and their keys, a diagram in
// several parts, a second reading, and a table of damaged diagrams with
// their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "database/dalib.h"
#include "fatigue_fixture.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;

// An interface file as the toolkit's reads see it: records of data groups
// by their reference values, text records by their one reference.
struct MemoryFile {
  // The reference values are compared as a whole list, so WSCATTER {1, 1} and {1, 2} are two parts
  // of one diagram, while WDRESREF uses a single value.
  std::map<std::pair<std::string, std::vector<int>>, std::vector<float>> records;
  // Diagram number to its name and text lines. An empty name stands for a text record that gives
  // no name.
  std::map<int, std::pair<std::string, std::vector<std::string>>> texts;  // TDSCATTE
  int failing = 0;  // a file-layer failure (negative) of every read of WSCATTER
};
// The installed reads take no context argument, so they reach the file through this one static
// object. It lives as long as the process, and a test has to replace its contents to start afresh.
MemoryFile& file() {
  static MemoryFile f;
  return f;
}

// Shared first step of both numeric reads. It returns 0 and points `words` into the map, or
// returns a non-zero status and leaves `words` as it was, so callers must test the status before
// using it. The pointer holds only until file() is assigned anew.
int lookUp(std::string_view group, std::span<const int> refs, const std::vector<float>*& words) {
  const MemoryFile& f = file();
  // Tested before the search, so a set failure hides WSCATTER records that do exist. Other groups
  // are still read.
  if (group == "WSCATTER" && f.failing != 0) return f.failing;
  const auto it = f.records.find({std::string(group), std::vector<int>(refs.begin(), refs.end())});
  if (it == f.records.end()) return kIfNoRecord;
  words = &it->second;
  return 0;
}

// Reads a record from its start. One longer than the buffer is cut to the buffer size and gives
// kIfTooLong, with `delivered` still telling how many words are valid.
void gres73(std::string_view group, int& delivered, std::span<const int> refs,
            std::span<float> buffer, int& status) {
  delivered = 0;
  const std::vector<float>* words = nullptr;
  status = lookUp(group, refs, words);
  if (status != 0) return;
  delivered = static_cast<int>(std::min(words->size(), buffer.size()));
  std::copy_n(words->begin(), delivered, buffer.begin());
  if (words->size() > buffer.size()) status = kIfTooLong;
}

// Reads the rest of a record from word `first`, counted from 1, so `first` must be at least 1.
// With 308 words, first = 9 and a buffer of 200, 300 words are left: 200 are delivered and the
// status is kIfTooLong, which says that more can be fetched.
void grem73(std::string_view group, int& delivered, std::span<const int> refs, int first,
            std::span<float> buffer, int& status) {
  delivered = 0;
  const std::vector<float>* words = nullptr;
  status = lookUp(group, refs, words);
  if (status != 0) return;
  // Word 308 of 308 can still be read; 309 is beyond the record. The test also keeps the
  // subtraction for `left` from wrapping below zero.
  if (first > static_cast<int>(words->size())) {
    status = kIfBeyondRecord;
    return;
  }
  const std::size_t from = static_cast<std::size_t>(first - 1);
  const std::size_t left = words->size() - from;
  delivered = static_cast<int>(std::min(left, buffer.size()));
  std::copy_n(words->begin() + static_cast<std::ptrdiff_t>(from), delivered, buffer.begin());
  if (left > buffer.size()) status = kIfTooLong;
}

// The group name is ignored, as texts exist for one group only. A record without a name or without
// lines is still a success: status 0 with nnames or nlines at 0.
void gtxt73(std::string_view, std::span<const int> refs, FText name, int& nnames, int maxLines,
            TextArray lines, int& nlines, int& status) {
  nnames = 0;
  nlines = 0;
  const auto it = file().texts.find(refs[0]);
  if (it == file().texts.end()) {
    status = kIfNoRecord;
    return;
  }
  status = 0;
  if (!it->second.first.empty()) {
    putText(name, it->second.first);
    nnames = 1;
  }
  for (const std::string& l : it->second.second) {
    // Stops at the smaller of the caller's limit and the array's own size; further lines are
    // dropped without a status.
    if (nlines >= maxLines || nlines >= lines.count()) break;
    putText(lines.element(nlines++), l);
  }
}

// One sea state in the order its three words take in a WSCATTER record. `value` is a probability
// for kind 1 and a number of occurrences for kind 2.
struct Row {
  float hs, tz, value;
};

class WsImportTest : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
    int st = 0;
    DADFRC("STRUCT ORIENT", 0.0f, " ", st);
    // Drops the records, texts and failure status a previous test left in the static file.
    file() = MemoryFile{};
    // Installed for each test anew, because one test removes the reads with resetWsImportForTest.
    installWsToolkit({gres73, grem73, gtxt73});
  }
  // Diagram k: part 1 with the first `inPart` rows, further parts of
  // `perPart` rows each.
  static void addDiagram(int k, int reference, int kind, const std::vector<Row>& rows,
                         int inPart = -1, int perPart = 200, int columns = 3, int announced = -1) {
    // `announced` below 0 means the true number of rows. `columns` changes the header only, as
    // three words are written per row in any case. `perPart` must be positive, or the loop over
    // the further parts would not advance.
    const int n = static_cast<int>(rows.size());
    if (inPart < 0) inPart = n;
    // Builds one part: eight header words, then the rows. Only part 1 carries the reference, kind,
    // counts and columns; in later parts header words 1 to 7 stay 0.
    const auto part = [&](int from, int count, bool first) {
      std::vector<float> w(8, 0.0f);
      if (first) {
        w[3] = static_cast<float>(reference);
        w[4] = static_cast<float>(kind);
        w[5] = static_cast<float>(announced >= 0 ? announced : n);
        w[6] = static_cast<float>(count);
        w[7] = static_cast<float>(columns);
      }
      for (int i = from; i < from + count; ++i) {
        const Row& r = rows[static_cast<std::size_t>(i)];
        w.insert(w.end(), {r.hs, r.tz, r.value});
      }
      // The length includes the header and is set last, once the rows are in: three rows give 8 +
      // 3 * 3 = 17 words.
      w[0] = static_cast<float>(w.size());
      return w;
    };
    file().records[{"WSCATTER", {k, 1}}] = part(0, inPart, true);
    int j = 2;
    for (int from = inPart; from < n; from += perPart, ++j)
      file().records[{"WSCATTER", {k, j}}] = part(from, std::min(perPart, n - from), false);
  }
  // Result reference record r with (kind, index, value) entries.
  static void addReference(int r, const std::vector<std::array<float, 3>>& entries) {
    // Four header words, the last being the number of entries, then three words per entry. Two
    // entries make a record of 4 + 2 * 3 = 10 words.
    std::vector<float> w{0.0f, 0.0f, 0.0f, static_cast<float>(entries.size())};
    for (const auto& e : entries) w.insert(w.end(), e.begin(), e.end());
    w[0] = static_cast<float>(w.size());
    file().records[{"WDRESREF", {r}}] = w;
  }
  // Runs the import on the file as it stands, without clearing anything, so a second call reads
  // the same diagrams again. The start value -99 shows up in a check if the status is never set.
  static int import() {
    int st = -99;
    EFWSRI(st);
    return st;
  }
};

// Two distinct Hs values, two distinct Tz values and a sum of 1, which is where the expected
// parameters 2, 2 and 1 come from.
const std::vector<Row> kThree{{1.0f, 5.0f, 0.25f}, {2.0f, 5.0f, 0.5f}, {2.0f, 7.0f, 0.25f}};
constexpr float kPi = 3.1415927f;

// Reference 0 makes the diagram omnidirectional: the registered direction 0 must stay without an
// assignment. With no text record the name is built from the diagram number, SCAT1.
TEST_F(WsImportTest, OmnidirectionalDiagramWithoutText) {
  addDirection(0.0f);
  addDiagram(1, 0, 1, kThree);
  EXPECT_EQ(import(), 0);
  const StoredStatistics s = statistics("SCAT1");
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.text, "Omnidirectional scatter diagram for");
  EXPECT_EQ(s.type, "SCATTER");
  EXPECT_EQ(s.hs, (std::vector<float>{1.0f, 2.0f, 2.0f}));
  EXPECT_EQ(s.period, (std::vector<float>{5.0f, 5.0f, 7.0f}));
  EXPECT_EQ(s.prb, (std::vector<float>{0.25f, 0.5f, 0.25f}));
  EXPECT_EQ(s.par, (std::vector<float>{2.0f, 2.0f, 1.0f}));
  EXPECT_EQ(s.spc, Lines(3, "PDPM1"));
  EXPECT_EQ(s.spr, Lines(3, "NONE"));
  EXPECT_EQ(s.input, "");
  EXPECT_EQ(function("PDPM1").type, "WAV-SHA-PM");
  EXPECT_EQ(assignedTo(DIRKEY(0.0f)), "NONE");
  EXPECT_EQ(shownLines(), (Lines{"Total probability of the scatter diagram:   1.00"}));
}

TEST_F(WsImportTest, OccurrencesAreDividedByTheirTotal) {
  // The total is 10 + 30 + 60 = 100, so the first value is stored as 10 / 100 = 0.1. The stored
  // total is then 1, while the message shows the 100 from before the division.
  addDiagram(1, 0, 2, {{1.0f, 5.0f, 10.0f}, {2.0f, 5.0f, 30.0f}, {3.0f, 6.0f, 60.0f}});
  // The name is stored in capitals, and only the first of the two lines becomes the text.
  file().texts[1] = {"north", {"Northern North Sea", "second line"}};
  EXPECT_EQ(import(), 0);
  const StoredStatistics s = statistics("NORTH");
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.text, "Northern North Sea");
  EXPECT_FLOAT_EQ(s.prb[0], 0.1f);
  EXPECT_FLOAT_EQ(s.prb[1], 0.3f);
  EXPECT_FLOAT_EQ(s.prb[2], 0.6f);
  EXPECT_FLOAT_EQ(s.par[2], 1.0f);
  EXPECT_EQ(shownLines(), (Lines{"Total number occurencies in the scatter diagram:      100"}));
}

TEST_F(WsImportTest, DirectionsAndTheirKeys) {
  for (const float d : {0.0f, 90.0f, 180.0f, 350.0f}) addDirection(d);
  // At 180 degrees (radians as the file holds them; the last kind-1 entry
  // counts) with the orientation 0: the heading 180, key 54000.
  addReference(2, {{2.0f, 1.0f, 0.5f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, kPi}});
  addDiagram(1, 2, 1, kThree);
  EXPECT_EQ(import(), 0);
  EXPECT_EQ(statistics("SCAT1").text, "Scatter diagram for global wave direction: 180");
  EXPECT_EQ(assignedTo(54000), "SCAT1");
  // With the structure turned by 90 degrees the same direction is the
  // heading 90, key 45000.
  DACHRC("STRUCT ORIENT", 90.0f);
  // The same diagram is read a second time, so it needs a new name; as SCAT1 it would be refused
  // as already existing.
  file().texts[1] = {"TURNED", {"turned"}};
  EXPECT_EQ(import(), 0);
  EXPECT_EQ(assignedTo(45000), "TURNED");
  EXPECT_EQ(assignedTo(54000), "SCAT1");
  // At 10 degrees with the orientation 20 the heading is -10, registered as
  // 350. Reference record 1 gives the direction text but no assignment.
  DACHRC("STRUCT ORIENT", 20.0f);
  // Clears the file only. The rows and assignments made above stay in the database, which is why
  // TURNED can still be checked at the end.
  file() = MemoryFile{};
  addReference(3, {{1.0f, 1.0f, 10.0f * kPi / 180.0f}});
  addReference(1, {{1.0f, 1.0f, 0.5f * kPi}});
  addDiagram(1, 3, 1, kThree);
  addDiagram(2, 1, 1, kThree);
  file().texts[1] = {"TEN", {}};
  EXPECT_EQ(import(), 0);
  EXPECT_EQ(assignedTo(DIRKEY(350.0f)), "TEN");
  EXPECT_EQ(statistics("TEN").text, "");  // a text record without lines
  EXPECT_EQ(statistics("SCAT2").text, "Scatter diagram for global wave direction: 90");
  EXPECT_EQ(assignedTo(45000), "TURNED");  // reference 1: not assigned
}

// A diagram whose name is taken is reported and skipped, but this does not count as an error: the
// status stays 0 and the stored row and its assignment are unchanged.
TEST_F(WsImportTest, ReadingAgainSaysItExists) {
  addDirection(180.0f);
  addReference(2, {{1.0f, 1.0f, kPi}});
  addDiagram(1, 2, 1, kThree);
  addDiagram(2, 0, 1, kThree);
  file().texts[2] = {"OMNI", {"all directions"}};
  EXPECT_EQ(import(), 0);
  // Takes away the messages of the first import, so that the next comparison sees those of the
  // second alone.
  shownLines();
  const StoredStatistics before = statistics("SCAT1");
  EXPECT_EQ(import(), 0);
  EXPECT_EQ(shownLines(), (Lines{"Wave statistics SCAT1        already exists",
                                 "Wave statistics OMNI         already exists"}));
  EXPECT_EQ(rowNames("WST.NAM"), (Lines{"OMNI", "SCAT1"}));
  EXPECT_EQ(statistics("SCAT1").prb, before.prb);
  EXPECT_EQ(assignedTo(54000), "SCAT1");
}

TEST_F(WsImportTest, ADiagramInSeveralParts) {
  std::vector<Row> rows;
  for (int i = 0; i < 625; ++i)
    rows.push_back({0.5f + static_cast<float>(i % 25), 3.5f + static_cast<float>(i / 25), 1.0f / 625.0f});
  // Stored as records {1, 1} to {1, 4}. The 625 rows are the most a diagram may have, and they
  // must come back joined in file order across the part borders.
  addDiagram(1, 0, 1, rows, 100, 200);  // parts of 100, 200, 200, 125 rows
  EXPECT_EQ(import(), 0);
  const StoredStatistics s = statistics("SCAT1");
  ASSERT_EQ(s.hs.size(), 625u);
  for (std::size_t i = 0; i < 625; ++i) {
    ASSERT_EQ(s.hs[i], rows[i].hs) << i;
    ASSERT_EQ(s.period[i], rows[i].tz) << i;
  }
  EXPECT_EQ(s.par[0], 25.0f);
  EXPECT_EQ(s.par[1], 25.0f);
  // Room for exactly the 25 classes each way and the 25 x 25 cells of this full diagram.
  std::vector<float> hs(25), tz(25), prob(625, 0.0f);
  int nhs = 0, ntz = 0, st = -1;
  EFWSGT("SCAT1", 25, 0.01f, 0.01f, nhs, hs, ntz, tz, prob, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(nhs, 25);
  EXPECT_EQ(ntz, 25);
}

// A damaged diagram 1 is refused with its message and a non-zero status;
// diagram 2 after it is stored all the same.
struct Damage {
  std::string what;
  // A plain function pointer, so a case can be a named function or a lambda, provided that the
  // lambda captures nothing.
  void (*make)();
  // The messages expected for diagram 1 alone; the closing line of diagram 2 is checked
  // separately.
  Lines lines;
};

// Written by hand because addDiagram also adds the parts that hold the remaining rows. The header
// announces 4 rows with 3 in this part, and the record has 8 + 9 = 17 words, so it is complete in
// itself and only record {1, 2} is lacking.
void shortOfRows() {
  std::vector<Row> rows(kThree);
  rows.push_back({4.0f, 8.0f, 0.1f});
  // Four rows announced, the continuation part missing.
  std::vector<float> w{0, 0, 0, 0, 1, 4, 3, 3};
  for (int i = 0; i < 3; ++i) w.insert(w.end(), {rows[i].hs, rows[i].tz, rows[i].value});
  w[0] = static_cast<float>(w.size());
  file().records[{"WSCATTER", {1, 1}}] = w;
}

TEST_F(WsImportTest, DamagedDiagrams) {
  const std::vector<Damage> cases{
      {"four columns",
       [] {
         file().records[{"WSCATTER", {1, 1}}] = {8, 0, 0, 0, 1, 0, 0, 4};
       },
       {"The scatter diagram SCAT1    read from the interface",
        "file containts   4 columns. It shall have 3 columns,",
        "the first for Hs, second for Tz and third for", "probablities or occurencies"}},
      {"no reference record",
       [] {
         std::vector<float> w{0, 0, 0, 7, 1, 1, 1, 3, 1, 5, 1};
         w[0] = static_cast<float>(w.size());
         file().records[{"WSCATTER", {1, 1}}] = w;
       },
       {"Cannot read record       7 of data group WDRESREF of the interface file,",
        "status     7306"}},
      {"no direction in the reference record",
       [] {
         std::vector<float> w{0, 0, 0, 4, 1, 1, 1, 3, 1, 5, 1};
         w[0] = static_cast<float>(w.size());
         file().records[{"WSCATTER", {1, 1}}] = w;
         // The record's one entry is of kind 2, and only entries of kind 1 give a direction.
         file().records[{"WDRESREF", {4}}] = {7, 0, 0, 1, 2, 1, 0.5f};
       },
       {"The result reference record       4 of scatter diagram       1",
        "gives no wave direction. The scatter diagram is not stored"}},
      {"occurrences adding up to 0",
       [] {
         // The two values add up to 0.4, which is not exactly zero but counts as a total of 0, and
         // the diagram is refused instead of being divided.
         std::vector<float> w{0, 0, 0, 0, 2, 2, 2, 3, 1, 5, 0.2f, 2, 5, 0.2f};
         w[0] = static_cast<float>(w.size());
         file().records[{"WSCATTER", {1, 1}}] = w;
       },
       {"Total number occurencies in the scatter diagram:        0",
        "The scatter diagram SCAT1    read from the interface file",
        "has no occurrences to divide by.", "The scatter diagram is not stored"}},
      {"fewer rows than announced", shortOfRows,
       {"The scatter diagram SCAT1    read from the interface file",
        "holds 3 of the 4 sea states it announces.", "The scatter diagram is not stored"}},
      {"more sea states than a diagram may have",
       [] {
         // One above the limit of 625. The record is a bare header without rows, so the expected
         // message also shows that the announced number is judged before the rows are counted.
         file().records[{"WSCATTER", {1, 1}}] = {8, 0, 0, 0, 1, 626, 626, 3};
       },
       {"The scatter diagram SCAT1    read from the interface file",
        "announces 626 sea states; it may have 0 to 625.", "The scatter diagram is not stored"}},
      {"a value that is not a number",
       [] {
         // The NaN stands in the Tz place; the header and the other two values are valid.
         std::vector<float> w{0, 0, 0, 0, 1, 1, 1, 3, 1, std::nanf(""), 1};
         w[0] = static_cast<float>(w.size());
         file().records[{"WSCATTER", {1, 1}}] = w;
       },
       {"The scatter diagram SCAT1    read from the interface file",
        "holds values that are not numbers.", "The scatter diagram is not stored"}},
      {"a record shorter than its header",
       [] { file().records[{"WSCATTER", {1, 1}}] = {5, 0, 0, 0, 1}; },
       {"Cannot read record       1 of data group WSCATTER of the interface file,",
        "status        0"}},
  };
  for (const Damage& c : cases) {
    // A GOOD row left from the previous case would make diagram 2 be refused as already existing.
    for (const std::string& name : rowNames("WST.NAM")) DEDYRD(wstFields()->table, wsFindRow(name));
    file() = MemoryFile{};
    c.make();
    addDiagram(2, 0, 1, kThree);
    file().texts[2] = {"GOOD", {"after it"}};
    // The status stays 1 although the last diagram read is stored: a later success does not wipe
    // out an earlier error.
    EXPECT_EQ(import(), 1) << c.what;
    Lines lines = shownLines();
    // Must stop the test here, since back() and pop_back() on an empty list are undefined.
    ASSERT_FALSE(lines.empty()) << c.what;
    EXPECT_EQ(lines.back(), "Total probability of the scatter diagram:   1.00") << c.what;
    lines.pop_back();
    EXPECT_EQ(lines, c.lines) << c.what;
    EXPECT_EQ(rowNames("WST.NAM"), (Lines{"GOOD"})) << c.what;
  }
}

// Diagram 1 finds the direction 180, diagram 2 finds none. If the first value were carried over,
// SECOND would be stored and could take over key 54000; instead it is refused and the status is 1.
TEST_F(WsImportTest, AnEarlierDirectionIsNotReused) {
  addDirection(180.0f);
  addReference(2, {{1.0f, 1.0f, kPi}});
  addReference(3, {{2.0f, 1.0f, 0.0f}});  // no kind-1 entry
  addDiagram(1, 2, 1, kThree);
  addDiagram(2, 3, 1, kThree);
  file().texts[1] = {"FIRST", {}};
  file().texts[2] = {"SECOND", {}};
  EXPECT_EQ(import(), 1);
  EXPECT_EQ(rowNames("WST.NAM"), (Lines{"FIRST"}));
  EXPECT_EQ(assignedTo(54000), "FIRST");
}

TEST_F(WsImportTest, FileLayerFailuresAndNoFile) {
  // A failure of the file layer is reported and ends the import.
  addDiagram(1, 0, 1, kThree);
  // A negative status ends the import with an error, unlike kIfNoRecord for the next diagram,
  // which is the normal end of the file in the other tests.
  file().failing = -3;
  EXPECT_EQ(import(), 1);
  EXPECT_EQ(shownLines(), (Lines{"Cannot read record       1 of data group WSCATTER of the interface file,",
                                 "status       -3"}));
  EXPECT_TRUE(rowNames("WST.NAM").empty());
  // Without the toolkit's reads there is no file: nothing is read.
  resetWsImportForTest();
  // The file still holds diagram 1 and the failure -3, so status 0 without messages shows that the
  // reads were not called.
  EXPECT_EQ(import(), 0);
  EXPECT_TRUE(shownLines().empty());
}

}  // namespace
}  // namespace wr::test
