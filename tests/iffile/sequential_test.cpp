// tests/iffile/sequential_test.cpp: the formatted (OIF) and unformatted
// (OIU) forms: their cards and records as written, reading them record by
// record, the copy into a direct-access file as the import makes it, the
// round trip OIF -> OIN -> OIF, and a table of broken files.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cstdio>
#include <string>
#include <vector>

#include "iffile/rif_support.h"
#include "platform/record_io.h"

namespace wr {
namespace {

using test::SequentialRifTest;

// Writes result records to a sequential file on kSeqUnit, closes it and reads it back through
// GREC73, comparing cards, bytes, words and statuses. Most files are made by the toolkit itself
// with writeTo, put and closeAll; writeRecords and writeText go round it to build files with
// chosen contents, among them broken ones. The current input and output set by MDCI02 and the one
// unit are shared by all helpers, so a file is closed before the next is opened. In the reads,
// status 0 means a record delivered, a positive status a special record or a cut one, and a
// negative status the end of reading.
class Sequential : public SequentialRifTest {
 protected:
  // The sequential unit made the current output (nothing as input).
  static void writeTo(const std::string& path, bool formatted) {
    // The unit has to be open before MDCI02 is called, since that call gets its number and form
    // but no file name.
    openUnit(path, formatted, true);
    int in = 0, out = kSeqUnit, st = -1;
    MDCI02(in, "DEFAULT", out, kind(formatted), 0, st);
    ASSERT_EQ(st, 0);
  }
  // Ends the use of both kinds of file: CLOS73 closes the toolkit's files, then the unit itself is
  // closed. A failing CLOS73 leaves the function at once, so the unit then stays open; the status
  // of the unit's own close is dropped.
  static void closeAll() {
    int st = -1;
    CLOS73(0, st);
    ASSERT_EQ(st, 0);
    (void)rio::close(kSeqUnit);
  }
  // A small file of every kind of record the import meets.
  static void writeSample() {
    EXPECT_EQ(put("IDENT", {4, 1, 2, 3}), 0);  // type 2: no NW in the file
    EXPECT_EQ(put("TEXT", test::textRecord({"A box of 100 m", "second line"})), 0);
    EXPECT_EQ(put("TDBODNAM", test::namedText(1, "BOX", {"the box"}, 16)), 0);
    // The two W1MOTION records differ in their references (1,1) and (1,2), and their 6 and 9 words
    // need two and three cards.
    EXPECT_EQ(put("W1MOTION", {6, 1, 1, 0.5f, -1.25f, 3.0e10f}), 0);
    EXPECT_EQ(put("W1MOTION", {9, 1, 2, 1, 2, 3, 4, 5, 6}), 0);
    EXPECT_EQ(put("W2MOTDIF", {5, 1, 2, 1, 0.125f}), 0);
    // Three words leave one field of the card over. It is filled with 0, but the count of 3 keeps
    // that 0 out of the record read back.
    EXPECT_EQ(put("WBODCON", {3, 1, 7}), 0);
    EXPECT_EQ(put("IEND", {0, 0, 0, 0}), 0);
  }
  // The sample written to s.OIF (formatted) or s.OIU and closed; its name.
  static std::string sampleFile(bool formatted) {
    const std::string path = formatted ? "s.OIF" : "s.OIU";
    writeTo(path, formatted);
    writeSample();
    closeAll();
    return path;
  }
  // Reads the whole sequential file: (name, words) of each record given
  // with status 0, until IEND or a failure; the last status in status.
  static std::vector<std::pair<std::string, std::vector<float>>> readAll(const std::string& path, bool formatted,
                                                                       int& status) {
    openUnit(path, formatted, false);
    int in = kSeqUnit, out = 0, st = -1;
    // With 0 as output there is no direct-access file beside the input, unlike in records().
    MDCI02(in, kind(formatted), out, "DEFAULT", 0, st);
    EXPECT_EQ(st, 0);
    std::vector<std::pair<std::string, std::vector<float>>> got;
    std::string name(8, ' ');
    std::vector<float> rec(200);
    for (;;) {
      int nw = 0, len = 200;
      GREC73(FText(name), nw, rec, len, st);
      status = st;
      // IEND comes with the positive status 7301, so it has to be recognised by its name; the next
      // line would otherwise skip it and read on past the end.
      if (st < 0 || trimmedView(name) == "IEND") break;
      // A positive status, such as 7304 for a record longer than the 200 words of room, leaves the
      // record out of the result but does not end the read.
      if (st != 0) continue;
      got.emplace_back(std::string(trimmedView(name)), std::vector<float>(rec.begin(), rec.begin() + nw));
    }
    return got;
  }
  // Every record of a sequential file read whole (room for 10000 words),
  // a scratch direct-access file taking its table definitions.
  static std::vector<std::pair<std::string, std::vector<float>>> records(const std::string& path, bool formatted, int& status) {
    openUnit(path, formatted, false);
    EXPECT_NE(open73("records", "SCRATCH"), "ERROR");
    int in = kSeqUnit, out = 1, st = -1;
    // The scratch file is opened before this call, because MDCI02 makes it the current output by
    // its number, 1.
    MDCI02(in, kind(formatted), out, "VALDOR", 0, st);
    std::vector<std::pair<std::string, std::vector<float>>> got;
    std::string name(8, ' ');
    std::vector<float> rec(10000);
    for (;;) {
      int nw = 0, len = 10000;
      GREC73(FText(name), nw, rec, len, st);
      status = st;
      if (st < 0 || trimmedView(name) == "IEND") break;
      if (st == 0) got.emplace_back(std::string(trimmedView(name)), std::vector<float>(rec.begin(), rec.begin() + nw));
    }
    return got;
  }
  // Unformatted records as bytes: a first record of the name and four
  // 4-byte numbers, a continuation record of numbers.
  static std::vector<std::byte> record(const std::string& name, const std::vector<float>& v) {
    // Eight bytes of blank-padded name and four for each word: the usual four words make 24 bytes.
    // The words are copied as they lie in memory, with no change of byte order.
    std::vector<std::byte> b(8 + 4 * v.size());
    std::memcpy(b.data(), padded(name, 8).data(), 8);
    std::memcpy(b.data() + 8, v.data(), 4 * v.size());
    return b;
  }
  static std::vector<std::byte> numbers(const std::vector<float>& v) {
    std::vector<std::byte> b(4 * v.size());
    std::memcpy(b.data(), v.data(), b.size());
    return b;
  }
  static void writeRecords(const std::string& path, const std::vector<std::vector<std::byte>>& recs) {
    rio::OpenSpec spec;
    spec.file = path;
    spec.status = "REPLACE";
    spec.form = rio::Form::Unformatted;
    ASSERT_EQ(rio::open(kSeqUnit, spec), 0);
    // Each byte vector becomes one record on the unit, so the lengths of the vectors are the
    // record lengths the reader meets.
    for (const auto& r : recs) ASSERT_EQ(rio::writeRecord(kSeqUnit, r), 0);
    (void)rio::close(kSeqUnit);
  }
  static void writeText(const std::string& path, const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    // Binary mode keeps each line end a single newline character on every platform.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(s.data(), 1, s.size(), f);
    std::fclose(f);
  }
};

TEST_F(Sequential, FormattedCardsAreLaidOutInColumns) {
  writeTo("s.OIF", true);
  writeSample();
  closeAll();
  const auto l = test::splitLines(test::readFile("s.OIF"));
  // A card holds the name in 8 columns and four numbers of 16 columns each; continuation cards
  // start with 8 blanks. IDENT and TEXT begin with their word 2, as their count is not written.
  // TDBODNAM carries 4 as its count, then the reference 1, 103 for a name of 3 characters (100 +
  // 3) and 116 for one line of 16 (100 * 1 + 16). The value 3.0e10f prints as 3.00000010E+10
  // because the nearest float is 30000001024.
  const std::vector<std::string> want{
      "IDENT     1.00000000E+00  2.00000000E+00  3.00000000E+00  0.00000000E+00",
      "TEXT      0.00000000E+00  0.00000000E+00  2.00000000E+00  7.20000000E+01",
      padded("A box of 100 m", 72),
      padded("second line", 72),
      "TDBODNAM  4.00000000E+00  1.00000000E+00  1.03000000E+02  1.16000000E+02",
      "        BOX",
      "        the box         ",
      "W1MOTION  6.00000000E+00  1.00000000E+00  1.00000000E+00  5.00000000E-01",
      "         -1.25000000E+00  3.00000010E+10",
      "W1MOTION  9.00000000E+00  1.00000000E+00  2.00000000E+00  1.00000000E+00",
      "          2.00000000E+00  3.00000000E+00  4.00000000E+00  5.00000000E+00",
      "          6.00000000E+00",
      "W2MOTDIF  5.00000000E+00  1.00000000E+00  2.00000000E+00  1.00000000E+00",
      "          1.25000000E-01",
      "WBODCON   3.00000000E+00  1.00000000E+00  7.00000000E+00  0.00000000E+00",
      "IEND                0.00            0.00            0.00            0.00"};
  EXPECT_EQ(l, want);
}

TEST_F(Sequential, BothFormsReadBackRecordByRecord) {
  for (const bool formatted : {true, false}) {
    SCOPED_TRACE(formatted ? "OIF" : "OIU");
    const std::string path = sampleFile(formatted);
    int st = 0;
    const auto got = readAll(path, formatted, st);
    EXPECT_EQ(st, 7301);
    // Eight records were written; IEND ends the read and is not among the seven.
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[0].first, "IDENT");
    // A type-2 record carries no length in either form: its words 2 to 5
    // (the four words written, then a 0) up to the next record's name.
    EXPECT_EQ(got[0].second, (std::vector<float>{5, 1, 2, 3, 0}));
    EXPECT_EQ(got[1].second, test::textRecord({"A box of 100 m", "second line"}));
    EXPECT_EQ(got[2].second, test::namedText(1, "BOX", {"the box"}, 16));
    EXPECT_EQ(got[3].second, (std::vector<float>{6, 1, 1, 0.5f, -1.25f, 3.0e10f}));
    EXPECT_EQ(got[4].second, (std::vector<float>{9, 1, 2, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(got[5].first, "W2MOTDIF");
    // The count on the card gives the length here, so the filling 0 in the fourth field is not
    // taken for a word.
    EXPECT_EQ(got[6].second, (std::vector<float>{3, 1, 7}));
    closeAll();
  }
}

TEST_F(Sequential, TheCountedFormOfTheEarlierBuildReadsAsTheCurrentOne) {
  // The boxes as the build of commit 4bdf4fb wrote them (IDENT with its
  // word count first) and as written now.
  int now = 0, before = 0;
  // records() is used rather than readAll() for its room of 10000 words, since a record longer
  // than the room would be left out of the comparison.
  const auto current = records(std::string(WR_FIXTURES) + "/results/BOX.OIU", false, now);
  closeAll();
  const auto earlier = records(std::string(WR_FIXTURES) + "/results/BOX_4bdf4fb.OIU", false, before);
  closeAll();
  EXPECT_EQ(before, now);  // at the same IEND record
  // Two reads that both stopped early would also compare equal, so the number of records is
  // checked as well.
  ASSERT_GT(current.size(), 100u);
  // Were the count in the other file taken for data, its IDENT would come out as {6, 5, 1, 1, 0,
  // 0} and the comparison below would fail.
  EXPECT_EQ(current.front(), (std::pair<std::string, std::vector<float>>{"IDENT", {5, 1, 1, 0, 0}}));
  EXPECT_TRUE(earlier == current);
}

TEST_F(Sequential, ARecordThatHoldsItsCountByChanceLeavesTheFileUncounted) {
  // IDENT's word 2 is 5: 4 plus its one continuation word, as the counted
  // form would have it; GCOORD's word 2 (12) is no count of its words.
  using Records = std::vector<std::pair<std::string, std::vector<float>>>;
  const Records written{{"IDENT", {6, 5, 1, 2, 3, 4}},
                        {"GCOORD", {5, 12, 1.5f, -2.0f, 3.25f}},
                        {"W1MOTION", {6, 1, 1, 0.5f, -1.25f, 3.0e10f}},
                        {"GCOORD", {7, 13, 1, 2, 3, 4, 5}}};
  writeTo("c.OIU", false);
  for (const auto& [name, rec] : written) EXPECT_EQ(put(name, rec), 0) << name;
  EXPECT_EQ(put("IEND", {0, 0, 0, 0}), 0);
  closeAll();
  int st = 0;
  // The choice between the two forms holds for the whole file: the one GCOORD that does not fit
  // its count makes IDENT's 5 a data word too. IDENT then has 1 + 4 + 1 = 6 words, the first being
  // the count that the reader puts in front.
  EXPECT_EQ(records("c.OIU", false, st), written);
  EXPECT_EQ(st, 7301);
  closeAll();
  EXPECT_EQ(copyIn("c.OIU", false), 7301);
  std::vector<float> r;
  EXPECT_EQ(get("IDENT", {1}, r), 0);
  EXPECT_EQ(r, written[0].second);
  // The reference of GCOORD is its word 2, so the 12 has to survive as data for the record to be
  // found.
  EXPECT_EQ(get("GCOORD", {12}, r), 0);
  EXPECT_EQ(r, written[1].second);
  closeAll();

  // Files as records: the counted form, whose every such record holds its
  // count, and the same first records followed by one that does not.
  const auto iend = record("IEND", {0, 0, 0, 0});
  const struct {
    const char* what;
    std::vector<std::vector<std::byte>> recs;
    Records read;
  } cases[] = {
      {"counted",
       {record("IDENT", {5, 1, 1, 0}), numbers({0}), record("GCOORD", {6, 7, 1, 2}), numbers({3, 4}), iend},
       {{"IDENT", {5, 1, 1, 0, 0}}, {"GCOORD", {6, 7, 1, 2, 3, 4}}}},
      {"a later record off its count",
       {record("IDENT", {5, 1, 1, 0}), numbers({0}), record("GCOORD", {9, 7, 1, 2}), numbers({3}), iend},
       {{"IDENT", {6, 5, 1, 1, 0, 0}}, {"GCOORD", {6, 9, 7, 1, 2, 3}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeRecords("b.OIU", c.recs);
    // In the first case IDENT holds 4 + 1 = 5 words and GCOORD 4 + 2 = 6, as their first words
    // say, so those are taken as counts. In the second GCOORD says 9 but holds 5 words; the file
    // is uncounted, and both records get a new count in front, 1 + 5 = 6.
    EXPECT_EQ(records("b.OIU", false, st), c.read);
    EXPECT_EQ(st, 7301);
    closeAll();
  }
}

TEST_F(Sequential, AContinuationThatLooksLikeANamedRecordIsWrittenAsTwo) {
  // GCOORD (type 2): words 6 and 7 hold the characters of a record name.
  float a = 0, b = 0;
  // The two floats carry the eight characters "GNODE   " as bit patterns. With the four words
  // after them they make a continuation of 24 bytes, the very length and start of a named first
  // record.
  std::memcpy(&a, "GNOD", 4);
  std::memcpy(&b, "E   ", 4);
  const std::vector<float> rec{11, 1, 2, 3, 4, a, b, 5, 6, 7, 8};
  writeTo("n.OIU", false);
  EXPECT_EQ(put("GCOORD", rec), 0);
  EXPECT_EQ(put("IEND", {0, 0, 0, 0}), 0);
  closeAll();
  openUnit("n.OIU", false, false);
  std::vector<std::size_t> sizes;
  // Reads below the toolkit, straight from the unit, to see the record lengths as written; the
  // loop ends at the first status other than 0.
  for (std::vector<std::byte> r; rio::readRecord(kSeqUnit, r) == 0;) sizes.push_back(r.size());
  (void)rio::close(kSeqUnit);
  // The name and words 2 to 5 make 24 bytes. Words 6 to 11 would make another 24, so they are
  // split into 5 words (20 bytes) and 1 word (4 bytes), neither of which has the length of a named
  // record. The last 24 is IEND.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{24, 20, 4, 24}));
  int st = 0;
  const auto got = records("n.OIU", false, st);
  EXPECT_EQ(st, 7301);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, "GCOORD");
  // The reader joins both continuations again, so the split does not show in the record.
  EXPECT_EQ(got[0].second, rec);
  closeAll();
}

TEST_F(Sequential, TheImportCopyKeepsEveryRecordApart) {
  for (const bool formatted : {true, false}) {
    SCOPED_TRACE(formatted ? "OIF" : "OIU");
    const std::string path = sampleFile(formatted);
    EXPECT_EQ(copyIn(path, formatted), 7301);
    std::vector<float> r;
    // The records are asked for in the reverse of their order in the file, so the references and
    // not the position must find them.
    EXPECT_EQ(get("W1MOTION", {1, 2}, r), 0);
    EXPECT_EQ(r.back(), 6);
    EXPECT_EQ(get("W1MOTION", {1, 1}, r), 0);
    EXPECT_EQ(r[5], 3.0e10f);
    EXPECT_EQ(get("W2MOTDIF", {1, 2}, r), 0);
    EXPECT_EQ(get("WBODCON", {1}, r), 0);
    EXPECT_EQ(get("IDENT", {1}, r), 0);
    std::string tname(16, ' ');
    int flag = 0, n = 0, st = -1;
    std::vector<std::string> lines(4, std::string(72, ' '));
    const std::array<int, 1> one{1};
    GTXT73("TDBODNAM", one, 1, FText(tname), flag, 1, lines, n, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(trimmedView(tname), "BOX");
    EXPECT_EQ(trimmedView(lines[0]), "the box");
    // Room is offered for 4 lines, but the count that comes back is the 2 lines the record holds.
    GTXT73("TEXT", one, 1, FText(tname), flag, 4, lines, n, st);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(trimmedView(lines[1]), "second line");
    closeAll();
    EXPECT_FALSE(rio::fileExists("copy.OIN"));  // the scratch copy is gone
  }
}

TEST_F(Sequential, FormattedToDirectToFormattedKeepsTheBytes) {
  writeTo("a.OIF", true);
  writeSample();
  closeAll();
  std::vector<std::string> order;
  ASSERT_EQ(copyIn("a.OIF", true, &order), 7301);
  // Write every group back, in the order of the file, from the direct-access
  // copy (its current input) through GREC73.
  openUnit("b.OIF", true, true);
  // The direct-access copy becomes the input and the new sequential file the output, the reverse
  // of the import in copyIn.
  int in = 1, out = kSeqUnit, st = -1;
  MDCI02(in, "VALDOR", out, "FORMATTED", 0, st);
  ASSERT_EQ(st, 0);
  std::vector<std::string> groups;
  // Neighbouring equal names are joined, so W1MOTION stands once in the list. The loop below reads
  // both of its records, and a second entry would write them twice.
  for (const auto& n : order)
    if (groups.empty() || groups.back() != n) groups.push_back(n);
  std::vector<float> rec(1000);
  for (const auto& g : groups) {
    // Sets the sequential read to the start of the group; GREC73 then gives its records one by one
    // until 7303 says that there are no more.
    RSEQ73(g, 1, st);
    ASSERT_EQ(st, 0) << g;
    std::string name = padded(g, 8);
    for (;;) {
      int nw = 0, len = 1000;
      GREC73(FText(name), nw, rec, len, st);
      if (st == 7303) break;
      ASSERT_EQ(st, 0) << g;
      // This variable hides the fixture's put() inside the loop; the call after the loops is the
      // function again.
      int put = -1;
      PRES73(g, nw, rec, len, put);
      ASSERT_EQ(put, 0) << g;
    }
  }
  // copyIn stops at IEND without storing or listing it, so it has to be written by hand.
  ASSERT_EQ(put("IEND", {0, 0, 0, 0}), 0);
  closeAll();
  EXPECT_EQ(test::readFile("b.OIF"), test::readFile("a.OIF"));
}

TEST_F(Sequential, WideNumbersAfterAFormatRecord) {
  writeTo("w.OIF", true);
  EXPECT_EQ(put("FORMAT24", {4, 24, 0, 0}), 0);
  EXPECT_EQ(put("MYGROUP", {5, 1, 1.0f / 3.0f, 1e-30f, 7}), 0);
  EXPECT_EQ(put("IEND", {0, 0, 0, 0}), 0);
  closeAll();
  const auto l = test::splitLines(test::readFile("w.OIF"));
  // The four cards are the FORMAT24 record, two for the five words of MYGROUP, and IEND.
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], "FORMAT24            4.00           24.00            0.00            0.00");
  // From here on a number takes 24 columns instead of 16: 8 + 4 * 24 = 104 columns. The FORMAT24
  // card itself still has the narrow fields.
  EXPECT_EQ(l[1].size(), 8u + 4 * 24);
  EXPECT_EQ(l[1].substr(8, 24), "  5.0000000000000000E+00");
  int st = 0;
  openUnit("w.OIF", true, false);
  int in = kSeqUnit, out = 0;
  MDCI02(in, "FORMATTED", out, "DEFAULT", 0, st);
  std::string name(8, ' ');
  std::vector<float> rec(20);
  int nw = -1, len = 20;
  GREC73(FText(name), nw, rec, len, st);
  // The first call returns the FORMAT24 record alone, with status 7354 and no words. The data
  // record comes with the next call, already read in the wide fields.
  EXPECT_EQ(st, 7354);
  EXPECT_EQ(nw, 0);
  GREC73(FText(name), nw, rec, len, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(nw, 5);
  // An exact comparison holds because the 17 significant digits on the card are more than the 9 a
  // float needs to come back unchanged.
  EXPECT_EQ(rec[2], 1.0f / 3.0f);
  EXPECT_EQ(rec[3], 1e-30f);
  closeAll();
}

TEST_F(Sequential, LongRecordsAreCutAtTheirOwnBoundaries) {
  writeTo("l.OIF", true);
  std::vector<float> big(30);
  for (std::size_t k = 0; k < big.size(); ++k) big[k] = static_cast<float>(k + 1);
  big[0] = 30;
  EXPECT_EQ(put("MYGROUP", big), 0);
  std::vector<float> ident(21, 1.0f);
  ident[0] = 21;
  EXPECT_EQ(put("IDENT", ident), 0);
  EXPECT_EQ(put("IEND", {0, 0, 0, 0}), 0);
  closeAll();
  openUnit("l.OIF", true, false);
  int in = kSeqUnit, out = 0, st = 0;
  MDCI02(in, "FORMATTED", out, "DEFAULT", 0, st);
  std::string name(8, ' ');
  std::vector<float> rec(10);
  int nw = 0, len = 10;
  GREC73(FText(name), nw, rec, len, st);
  EXPECT_EQ(st, 7304);
  // The room is 10 words, but a record with its count on the card is cut after whole cards of 4
  // words, so 8 are delivered. The count returned is still the full 30.
  EXPECT_EQ(len, 8);
  EXPECT_EQ(nw, 30);
  EXPECT_EQ(rec[7], 8);
  // The rest of the record is there for GREM73.
  std::vector<float> part(30);
  // MYGROUP's reference is its word 2, which is 2 here. Reading on from word 9 gives the remaining
  // 30 - 8 = 22 words.
  const std::array<int, 1> ref{2};
  GREM73("MYGROUP", nw, ref, 1, 9, part, 30, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(nw, 22);
  EXPECT_EQ(part[0], 9);
  // The call before left 8 in len, so the room has to be set again before each read.
  len = 10;
  GREC73(FText(name), nw, rec, len, st);  // a type-2 record: 1 + 4 k words
  EXPECT_EQ(st, 7304);
  // The count of IDENT is not on its card, so it is added to the whole cards: 1 + 2 * 4 = 9 words
  // fit in the room of 10.
  EXPECT_EQ(len, 9);
  EXPECT_EQ(trimmedView(name), "IDENT");
  len = 10;
  GREC73(FText(name), nw, rec, len, st);
  // The rest of the cut IDENT was not fetched, and the next read still goes past it to IEND.
  EXPECT_EQ(st, 7301);
  closeAll();
}

TEST_F(Sequential, WritingALongRecordInParts) {
  writeTo("p.OIF", true);
  std::vector<float> first{12, 1, 3, 4, 5, 6, 7, 8, 9, 10};
  int len = 10, st = -1;
  // The record is announced with 12 words while only 10 are given. Two whole cards are written,
  // and len returns 8 as the number of words taken.
  PRES73("MYGROUP", 12, first, len, st);
  EXPECT_EQ(st, 7304);
  EXPECT_EQ(len, 8);
  const std::array<int, 1> ref{1};
  // The rest starts at word 9, so the 9 and 10 that were already in the first part are passed
  // again; going on from word 11 would lose them.
  const std::vector<float> rest{9, 10, 11, 12};
  PREM73("MYGROUP", 12, ref, 1, 9, rest, 4, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(put("IEND", {0, 0, 0, 0}), 0);
  closeAll();
  int end = 0;
  const auto got = readAll("p.OIF", true, end);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].second, (std::vector<float>{12, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  closeAll();
}

TEST_F(Sequential, ControlRecordsAndTableDefinitions) {
  // The -4 in the first word makes the first NEWGROUP card a definition of the group, not a data
  // record; the second has the count 4 and the references 3 and 4.
  writeText("c.OIF", {"FORMAT16            4.00           16.00            0.00            0.00",
                      "        -9.99000000E+02  0.00000000E+00  0.00000000E+00  0.00000000E+00",
                      "NEWGROUP-4.00000000E+00  2.00000000E+00  3.00000000E+00  4.00000000E+00",
                      "NEWGROUP 4.00000000E+00  3.00000000E+00  4.00000000E+00  5.00000000E+00",
                      "IEND                1.00            0.00            0.00            0.00",
                      "ENDFILE             0.00            0.00            0.00            0.00"});
  openUnit("c.OIF", true, false);
  ASSERT_NE(open73("out", "NEW"), "ERROR");
  int in = kSeqUnit, out = 1, st = 0;
  MDCI02(in, "FORMATTED", out, "VALDOR", 0, st);
  std::string name(8, ' ');
  std::vector<float> rec(20);
  int nw = 0, len = 20;
  // One call passes over the FORMAT16 record, the card without a name and the definition, and
  // returns with the first data record.
  GREC73(FText(name), nw, rec, len, st);  // the definition made the table
  EXPECT_EQ(st, 0);
  EXPECT_EQ(trimmedView(name), "NEWGROUP");
  int put = -1;
  PRES73(name, nw, rec, len, put);
  EXPECT_EQ(put, 0);
  GREC73(FText(name), nw, rec, len, st);
  // IEND with 1 in its first field gives 7302, where an IEND of zeros gives 7301, and the read can
  // go on. ENDFILE then ends it with -7301.
  EXPECT_EQ(st, 7302);
  GREC73(FText(name), nw, rec, len, st);
  EXPECT_EQ(st, -7301);
  EXPECT_TRUE(contains(lines(), "Unsupported data type ignored."));
  in = 1;
  out = 1;
  // Makes the direct-access file the input as well, since GRES73 refuses a sequential one.
  MDCI02(in, "VALDOR", out, "VALDOR", 0, st);
  std::vector<float> r;
  EXPECT_EQ(get("NEWGROUP", {3, 4}, r), 0);
  int nrec = 0, nref = 0;
  std::array<int, 3> mx{};
  GNRC73("NEWGROUP", nrec, mx, nref, st);
  EXPECT_EQ(nref, 2);
  closeAll();
}

TEST_F(Sequential, AnOverflowingValueIsReportedAndTheRecordKept) {
  writeText("o.OIF", {"MYGROUP  4.00000000E+00  1.00000000E+00  1.00000000E+50 -1.00000000E-60",
                      "IEND                0.00            0.00            0.00            0.00"});
  int st = 0;
  const auto got = readAll("o.OIF", true, st);
  ASSERT_EQ(got.size(), 1u);
  // 1.0E+50 is beyond the float range and becomes the largest float, and -1.0E-60 is too small and
  // becomes 0. The comparison with 0.0f would hold for a negative zero too.
  EXPECT_EQ(got[0].second[2], FLT_MAX);
  EXPECT_EQ(got[0].second[3], 0.0f);
  EXPECT_TRUE(contains(lines(), "Overflow or Underflow occurred when reading"));
  closeAll();
}

// Broken files: each stops the read with its status and a message naming
// the file and the record; nothing half-read is delivered.
TEST_F(Sequential, BrokenFormattedFilesStopWithTheirMessage) {
  const std::string ok = "IEND                0.00            0.00            0.00            0.00";
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int status;
    const char* message;
    std::size_t delivered = 0;
  };
  // A count of 9 needs three cards, so a named card or the end of the file after fewer breaks the
  // record. The "no IEND" case differs from the others: its record is whole and delivered, and the
  // read ends with -7301 at the end of the data.
  const std::vector<Case> cases{
      {"count larger than the cards",
       {"MYGROUP  9.00000000E+00  1.00000000E+00  2.00000000E+00  3.00000000E+00",
        "         4.00000000E+00  5.00000000E+00  6.00000000E+00  7.00000000E+00",
        "OTHER    4.00000000E+00  1.00000000E+00  2.00000000E+00  3.00000000E+00", ok},
       -7326,
       "Record ends before all its words are read"},
      {"cut off in a record",
       {"MYGROUP  9.00000000E+00  1.00000000E+00  2.00000000E+00  3.00000000E+00"},
       -7326,
       "Record ends before all its words are read"},
      {"no number", {"MYGROUP  4.00000000E+00  1.0000x000E+00  2.00000000E+00  3.00000000E+00", ok}, -7326,
       "Error reading formatted results file."},
      {"text lines missing", {"TEXT     0.00000000E+00  0.00000000E+00  3.00000000E+00  7.20000000E+01", "one"}, -7326,
       "Record ends before all its words are read"},
      {"no IEND", {"MYGROUP  4.00000000E+00  1.00000000E+00  2.00000000E+00  3.00000000E+00"}, -7301,
       "End of result file data.", 1},
      {"length zero", {"MYGROUP  0.00000000E+00  1.00000000E+00  2.00000000E+00  3.00000000E+00", ok}, -7356,
       "Record is empty or destroyed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeText("b.OIF", c.lines);
    int st = 0;
    const auto got = readAll("b.OIF", true, st);
    EXPECT_EQ(st, c.status);
    EXPECT_EQ(got.size(), c.delivered);
    closeAll();
    const auto out = lines();
    EXPECT_TRUE(contains(out, c.message));
    // At the plain end of the data there is no broken record to name, so this line is not asked
    // for there.
    if (c.status != -7301) {
      EXPECT_TRUE(contains(out, "File: b.OIF Record:"));
    }
    // Unit 6 is opened again for the messages of the next case, after lines() has read those of
    // this one.
    ASSERT_EQ(openUnit6(dir_), 0);
  }
}

TEST_F(Sequential, BrokenUnformattedFilesStopWithTheirMessage) {
  auto write = [](const std::vector<std::vector<std::byte>>& recs, std::size_t cut = 0) {
    writeRecords("b.OIU", recs);
    if (cut) {
      std::string s = test::readFile("b.OIU");
      // Cutting bytes off the end of the file damages the last record alone, so the records before
      // it can still be read.
      s.resize(s.size() - cut);
      std::FILE* f = std::fopen("b.OIU", "wb");
      std::fwrite(s.data(), 1, s.size(), f);
      std::fclose(f);
    }
  };
  const auto iend = record("IEND", {0, 0, 0, 0});
  struct Case {
    const char* what;
    std::vector<std::vector<std::byte>> recs;
    std::size_t cut;
    int status;
    const char* message;
    std::size_t delivered = 0;
  };
  std::vector<std::byte> shortCont(12);
  // The count of 9 leaves 9 - 4 = 5 words, or 20 bytes, for the continuation, and shortCont has
  // 12. The 7 bytes after IDENT are no multiple of 4. A first record needs 24 bytes and the last
  // case gives 10. The 3 bytes cut in the framing case fall on IEND, so MYGROUP before it is still
  // delivered.
  const std::vector<Case> cases{
      {"type-2 continuation of part of a word", {record("IDENT", {1, 1, 0, 0}), std::vector<std::byte>(7), iend}, 0,
       -7327, "Record length is not a whole number of words: 7 bytes."},
      {"continuation shorter than the count", {record("MYGROUP", {9, 1, 2, 3}), shortCont, iend}, 0, -7327,
       "Record ends before all its words are read"},
      {"continuation missing", {record("MYGROUP", {9, 1, 2, 3})}, 0, -7327, "Record ends before all its words are read"},
      {"framing damaged", {record("MYGROUP", {4, 1, 2, 3}), iend}, 3, -7327, "Error reading unformatted results file.", 1},
      {"first record too short", {std::vector<std::byte>(10), iend}, 0, -7327, "Error reading unformatted results file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(c.recs, c.cut);
    int st = 0;
    const auto got = readAll("b.OIU", false, st);
    EXPECT_EQ(st, c.status);
    EXPECT_EQ(got.size(), c.delivered);
    closeAll();
    const auto out = lines();
    EXPECT_TRUE(contains(out, c.message));
    ASSERT_EQ(openUnit6(dir_), 0);
  }
}

TEST_F(Sequential, ATextGroupOfSeveralReferencesIsReportedNotDropped) {
  create("t");
  const std::array<int, 3> temp{-1, 0, 0};
  int st = -1;
  PTAB73("TWOTEXT", temp, 42, st);
  ASSERT_EQ(st, 0);
  // The record can be stored in the direct-access file; it is the text read with two references
  // and the sequential output that refuse the group.
  ASSERT_EQ(put("TWOTEXT", {5, 1, 1, 101, 0}), 0);
  reopen("t");
  std::string tname(8, ' ');
  int flag = 0, n = 0;
  std::vector<std::string> text(1, std::string(72, ' '));
  const std::array<int, 2> refs{1, 1};
  GTXT73("TWOTEXT", refs, 2, FText(tname), flag, 1, text, n, st);
  EXPECT_EQ(st, -7301);
  openUnit("t.OIF", true, true);
  int in = 1, out = kSeqUnit;
  // The direct-access file stays the input, and only the output changes to the formatted file, so
  // the next put meets the sequential writer.
  MDCI02(in, "VALDOR", out, "FORMATTED", 0, st);
  // The same words that were stored with status 0 above now give -7339, and the message names the
  // group.
  EXPECT_EQ(put("TWOTEXT", {5, 1, 1, 101, 0}), -7339);
  closeAll();
  EXPECT_TRUE(contains(lines(), "Impossible data group type. IDGR: TWOTEXT"));
}

TEST_F(Sequential, DirectAccessRoutinesRefuseASequentialInput) {
  writeTo("s.OIF", true);
  writeSample();
  closeAll();
  openUnit("s.OIF", true, false);
  int in = kSeqUnit, out = 0, st = 0;
  MDCI02(in, "FORMATTED", out, "DEFAULT", 0, st);
  std::vector<float> r;
  // Reading by references needs the direct-access form and is refused, while CSEL73 and RSEQ73
  // below still return 0 on a sequential input.
  EXPECT_EQ(get("IDENT", {1}, r), -7308);
  int ref = 0;
  CSEL73(ref, st);
  EXPECT_EQ(st, 0);
  RSEQ73("IDENT", 0, st);
  EXPECT_EQ(st, 0);
  closeAll();
}

}  // namespace
}  // namespace wr
