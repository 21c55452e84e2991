// Tests of the command-file recorder: the records read back by a Fortran
// program (when gfortran is there) and by a reader of the framing written
// here, the point commands without z, the record boundary, the name from
// the options, and the refusal where no console can give a name.
#include "graphics/drivers/cmdfile/command_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "platform/record_io.h"
#include "graphics/drivers/record_file.h"
#include "support/test_support.h"

namespace wr {
namespace {

using test::TempDir;
using Record = std::vector<int>;

int magic() {
  int w = 0;
  std::memcpy(&w, "OVMB", 4);
  return w;
}

int bits(float v) { return std::bit_cast<int>(v); }

std::vector<Record> recordsOf(const std::string& path) { return test::recordsOf<int>(path); }

class CommandFile : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGraphicsKernelForTest();
    resetCommandFileForTest();
    rio::resetUnits();
    ASSERT_EQ(test::openUnit6(dir_), 0);
    registerCommandFileRecorder();
  }
  void TearDown() override {
    resetCommandFileForTest();
    resetGraphicsKernelForTest();
    rio::resetUnits();
  }
  const GraphicsDriver& drv() { return *driverOf(9); }
  void nameOption(const std::string& name) {
    const std::string_view names[] = {name};
    ASSERT_EQ(DEVOPT({}, 0, {}, 0, names, 1), 0);
  }
  // Start and open the recorder directly; option word 3 as given.
  void open(const std::string& name, int option3 = 0) {
    file_ = dir_.file(name);
    nameOption(name);  // the kernel keeps 40 characters: a name in the test's folder
    DrvBuf b;
    drv().start(drv(), b, ctl_);
    ctl_.control() = 16 * 256 + 64;
    ctl_.p(9) = option3;
    drv().control(drv(), b, ctl_);
    EXPECT_EQ(ctl_.p(6), 9);
  }
  int send(std::vector<int> words) {
    DrvBuf b;
    b.count() = static_cast<int>(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) b.word[i + 1] = words[i];
    drv().command(drv(), b, ctl_);
    return b.status;
  }
  void end() {
    DrvBuf b;
    drv().end(drv(), b, ctl_);
  }

  TempDir dir_;
  DevCtl ctl_;
  std::string file_;
};

TEST_F(CommandFile, EndingRightAfterTheOpenWritesOneEmptyRecord) {
  open("empty.cmd");
  end();
  Record want(280, 0);
  want[0] = magic();
  EXPECT_EQ(recordsOf(file_), std::vector<Record>{want});
  EXPECT_TRUE(test::unit6Records(dir_).empty());  // the name was given: no prompt
}

TEST_F(CommandFile, PointsLoseTheirZUnlessAllThreeAreAsked) {
  open("points.cmd");
  send({21, bits(1), bits(2), bits(3)});
  send({53 + 1024, bits(4), bits(5)});  // already without z
  send({8 + 16 + 7 * 256});
  end();
  const Record r = recordsOf(file_).at(0);
  EXPECT_EQ(Record(r.begin(), r.begin() + 8),
            (Record{magic(), 21 + 1024, bits(1), bits(2), 53 + 1024, bits(4), bits(5), 8 + 16 + 7 * 256}));
  EXPECT_EQ(r[8], 0);

  resetCommandFileForTest();
  open("three.cmd", 1);
  send({21, bits(1), bits(2), bits(3)});
  end();
  const Record t = recordsOf(file_).at(0);
  EXPECT_EQ(Record(t.begin(), t.begin() + 5), (Record{magic(), 21, bits(1), bits(2), bits(3)}));
}

TEST_F(CommandFile, CommandRunsOnIntoTheNextRecord) {
  open("long.cmd");
  for (int i = 0; i < 93; ++i) send({11 + 2 * 256, i, i + 1000});  // 279 words
  ASSERT_EQ(rio::flush(kCommandFileUnit), 0);
  ASSERT_EQ(recordsOf(file_).size(), 1u);  // written when full
  send({4 + 6 * 16 + 256, bits(0.5f)});
  send({10});
  end();
  const std::vector<Record> r = recordsOf(file_);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0][0], magic());
  EXPECT_EQ(r[0][279], 92 + 1000);
  // The second record: the magic word, the new commands, then what the
  // buffer held of the first record.
  EXPECT_EQ(Record(r[1].begin(), r[1].begin() + 5),
            (Record{magic(), 4 + 6 * 16 + 256, bits(0.5f), 10, 11 + 2 * 256}));
  EXPECT_EQ(r[1][5], r[0][5]);
}

// A word count beyond the driver buffer records the buffer's words only.
TEST_F(CommandFile, ACountBeyondTheBufferRecordsItsWordsOnly) {
  open("count.cmd");
  DrvBuf b;
  b.count() = 500;
  Record want{magic()};
  for (int i = 1; i <= DrvBuf::kWords; ++i) {
    b.word[static_cast<std::size_t>(i)] = i == 1 ? 8 + 2 * 256 : 1000 + i;
    want.push_back(b.word[static_cast<std::size_t>(i)]);
  }
  drv().command(drv(), b, ctl_);
  EXPECT_EQ(b.status, 0);
  send({10});
  end();
  want.push_back(10);
  const std::vector<Record> r = recordsOf(file_);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(Record(r[0].begin(), r[0].begin() + static_cast<std::ptrdiff_t>(want.size())), want);
  EXPECT_EQ(r[0][want.size()], 0);
}

TEST_F(CommandFile, NoNameAndNoConsoleIsRefusedWithItsMessage) {
  rio::OpenSpec spec;
  spec.file = dir_.file("input.txt");  // unit 5 on a file: no console
  { std::ofstream(spec.file) << "answer.cmd\n"; }
  ASSERT_EQ(rio::open(5, spec), 0);
  EXPECT_EQ(NITDEV(8), 133);
  int result = 0;
  EXPECT_EQ(INQDRV(8, result), 0);
  EXPECT_EQ(result, 1);  // the driver is there
  const std::vector<std::string> lines = test::unit6Records(dir_);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], " Error when opening file");
  EXPECT_FALSE(rio::fileExists(dir_.file("answer.cmd")));
}

TEST_F(CommandFile, PictureRecordedThroughTheKernel) {
  file_ = dir_.file("kernel.cmd");
  nameOption("kernel.cmd");
  ASSERT_EQ(NITDEV(8), 0);
  ASSERT_EQ(BGNPIC(2), 0);
  LINE(0.5f, 0.25f, 1);
  ASSERT_EQ(ENDPIC(), 0);
  ASSERT_EQ(RLSDEV(8), 0);
  const std::vector<Record> r = recordsOf(file_);
  ASSERT_EQ(r.size(), 1u);
  // Search the draw: its command word without z, then x and y.
  const Record& w = r[0];
  bool found = false;
  for (std::size_t i = 1; i + 2 < w.size(); ++i) {
    if (w[i] == 53 + 1024 && w[i + 1] == bits(0.5f) && w[i + 2] == bits(0.25f)) found = true;
  }
  EXPECT_TRUE(found);
  EXPECT_NE(std::find(w.begin(), w.end(), 8 + 4 * 16 + 255 * 256), w.end());  // the final clear

#ifdef WR_READ_RECORDS
  // The same records as a Fortran program reads them with READ(u).
  const std::string out = dir_.file("fortran.txt");
  const std::string cmd = std::string("'") + WR_READ_RECORDS + "' '" + file_ + "' 280 '" + out + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(out);
  std::string line;
  std::vector<Record> fortran;
  while (std::getline(in, line)) {
    EXPECT_EQ(line.substr(0, 4), "OVMB");
    std::istringstream words(line.substr(4));
    Record rec;
    for (long v; words >> v;) rec.push_back(static_cast<int>(v));
    fortran.push_back(rec);
  }
  EXPECT_EQ(fortran, r);
#endif
}

}  // namespace
}  // namespace wr
