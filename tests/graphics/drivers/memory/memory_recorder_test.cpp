// Tests of the in-memory recorder: the words it copies into a recording
// area (written out by hand from the recorded form), its blocks of 50
// words, a full area and the resumed command, and pictures drawn through
// the kernel on the default device.
#include "graphics/drivers/memory/memory_recorder.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"

namespace wr {
namespace {

int bits(float v) { return std::bit_cast<int>(v); }

class Recorder : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMemoryRecorderForTest();
    block_.assign(400, -7);
    handle_ = memoryRecorderBlock(block_);
    control(64);
  }
  void TearDown() override { resetMemoryRecorderForTest(); }

  void control(int function) {
    ctl_.control() = function;
    MEMDRV(4, buf_, ctl_);
  }
  // A recording area of `size` words from position `base`, `used` taken.
  void area(int size, int used, int base) {
    ctl_.p(2) = size;
    ctl_.p(3) = used;
    ctl_.p(4) = 1;
    ctl_.p(5) = handle_;
    ctl_.p(6) = base;
    control(6 * 256 + 66);
  }
  int send(std::vector<int> words) {
    buf_.status = 0;
    buf_.count() = static_cast<int>(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) buf_.word[i + 1] = words[i];
    MEMDRV(2, buf_, ctl_);
    return buf_.status;
  }
  int point(int type, float x, float y, float z) { return send({type * 16 + 5, bits(x), bits(y), bits(z)}); }
  int used() {
    ctl_.p(1) = 0;
    control(256 + 69);
    return ctl_.p(1);
  }
  std::vector<int> at(int first, int n) {
    return std::vector<int>(block_.begin() + first - 1, block_.begin() + first - 1 + n);
  }

  std::vector<int> block_;
  int handle_ = 0;
  DrvBuf buf_;
  DevCtl ctl_;
};

TEST_F(Recorder, OpenAnswersARecordingDevice) {
  EXPECT_EQ(ctl_.p(4), 1);
  EXPECT_EQ(ctl_.p(5), 0);
  EXPECT_EQ(ctl_.p(6), 1);
}

TEST_F(Recorder, PointsKeepOnlyTheCoordinatesThatChanged) {
  area(100, 0, 1);
  point(3, 0.0f, 2.0f, 3.0f);   // x equals the start value 0
  point(3, 0.0f, 2.0f, 3.0f);   // all three repeat
  point(1, 1.5f, 2.0f, -1.0f);  // y repeats
  send({10});                   // a picture command writes the block
  const std::vector<int> want{53 + 256, bits(2.0f), bits(3.0f), 53 + 256 + 512 + 1024,
                              21 + 512, bits(1.5f), bits(-1.0f)};
  EXPECT_EQ(at(1, 7), want);
  EXPECT_EQ(used(), 7);  // the picture command itself is not recorded
}

TEST_F(Recorder, ClassOneAndPictureCommandsForgetTheLastPoint) {
  area(100, 0, 1);
  point(3, 1.0f, 1.0f, 1.0f);
  send({1 + 16 + 2 * 256, 77, 78});  // recorded whole, then the block written
  EXPECT_EQ(at(1, 7), (std::vector<int>{53, bits(1.0f), bits(1.0f), bits(1.0f), 1 + 16 + 512, 77, 78}));
  point(3, 1.0f, 1.0f, 1.0f);
  send({10 + 16 * 4});
  point(3, 1.0f, 1.0f, 1.0f);
  send({10});
  EXPECT_EQ(at(8, 8), (std::vector<int>{53, bits(1.0f), bits(1.0f), bits(1.0f), 53, bits(1.0f), bits(1.0f),
                                         bits(1.0f)}));
  EXPECT_EQ(used(), 15);
}

TEST_F(Recorder, DroppedCommandsLeaveNoWords) {
  area(100, 0, 1);
  const std::vector<std::vector<int>> dropped{{0}, {6}, {9}, {13}, {14 + 16}, {15}, {8 + 160},
                                              {11 + 16, 1, 2, 3, 4}, {11 + 96, 5, 6}};
  for (const auto& w : dropped) send(w);
  EXPECT_EQ(used(), 0);
  send({8 + 16 + 3 * 256});     // line type: copied
  send({11 + 2 * 256, 4});      // colour index: copied
  send({5 + 13 * 16, 1, 2, 3});  // type above 11: copied whole
  send({10});
  EXPECT_EQ(at(1, 7), (std::vector<int>{8 + 16 + 3 * 256, 11 + 2 * 256, 4, 5 + 13 * 16, 1, 2, 3}));
}

// A word count beyond the driver buffer records the buffer's words only.
TEST_F(Recorder, ACountBeyondTheBufferRecordsItsWordsOnly) {
  area(300, 0, 1);
  buf_.status = 0;
  buf_.count() = 500;
  std::vector<int> words;
  for (int i = 1; i <= DrvBuf::kWords; ++i) {
    buf_.word[static_cast<std::size_t>(i)] = i == 1 ? 8 + 2 * 256 : 1000 + i;
    words.push_back(buf_.word[static_cast<std::size_t>(i)]);
  }
  MEMDRV(2, buf_, ctl_);
  EXPECT_EQ(buf_.status, 0);
  send({10});
  EXPECT_EQ(used(), DrvBuf::kWords);
  EXPECT_EQ(at(1, DrvBuf::kWords), words);
  EXPECT_EQ(block_[DrvBuf::kWords], -7);
}

TEST_F(Recorder, FiftyWordsWaitInTheBlockUntilAFurtherWord) {
  area(300, 0, 1);
  for (int i = 0; i < 25; ++i) send({8 + 2 * 256, i});  // 50 words
  EXPECT_EQ(block_[0], -7);
  send({8 + 2 * 256, 99});  // word 51 writes the first 50
  EXPECT_EQ(block_[49], 24);
  EXPECT_EQ(block_[50], -7);
  EXPECT_EQ(used(), 52);  // the two in the block count
}

TEST_F(Recorder, FullAreaResumesTheCommandInTheNextArea) {
  area(3, 0, 10);
  EXPECT_EQ(send({4 + 6 * 16 + 256, 55, 56, 57, 58}), 1);  // 3 of 5 words fit
  EXPECT_EQ(at(10, 3), (std::vector<int>{4 + 6 * 16 + 256, 55, 56}));
  area(10, 0, 100);
  EXPECT_EQ(send({4 + 6 * 16 + 256, 55, 56, 57, 58}), 0);  // the same buffer again
  send({10});
  EXPECT_EQ(at(100, 2), (std::vector<int>{57, 58}));
  EXPECT_EQ(used(), 2);
}

TEST_F(Recorder, NoAreaRecordsNothing) {
  EXPECT_EQ(point(3, 1.0f, 2.0f, 3.0f), 0);
  area(0, 0, 0);  // mode 0 from all words 0
  ctl_.p(4) = 0;
  control(6 * 256 + 66);
  point(3, 1.0f, 2.0f, 3.0f);
  EXPECT_EQ(used(), 0);
  EXPECT_EQ(block_[0], -7);
}

TEST_F(Recorder, DescribeSetsItsTwoIntegersWhateverIsAsked) {
  for (int& w : buf_.word) w = 0;
  ctl_.p(1) = 2;
  ctl_.p(3) = 4;
  control(4 * 256 + 65);
  EXPECT_EQ(buf_.word[8], 1);
  EXPECT_EQ(buf_.word[16], 5);
  EXPECT_FLOAT_EQ(buf_.answerReal(3), 10000.0f);
  EXPECT_FLOAT_EQ(buf_.answerReal(4), 1.0f);
  EXPECT_EQ(buf_.word[85], 0);  // real 5 was not asked for
}

// Through the kernel: the default device takes pictures and keeps them.
TEST(RecorderDevice, PicturesOnTheDefaultDeviceAreKept) {
  resetGraphicsKernelForTest();
  resetMemoryRecorderForTest();
  registerMemoryRecorder();
  ASSERT_EQ(NITDEV(0), 0);
  ASSERT_EQ(BGNPIC(3), 0);
  for (int i = 0; i < 3000; ++i) LINE(0.25f, 0.5f + (i % 2) * 0.25f, 1);  // grows the block
  ASSERT_EQ(ENDPIC(), 0);
  ASSERT_EQ(BGNPIC(4), 0);
  LINE(0.5f, 0.5f, 0);
  ASSERT_EQ(ENDPIC(), 0);
  EXPECT_EQ(RLSDEV(0), 0);

  const MemoryRecording& r = memoryRecording();
  ASSERT_EQ(r.pictures.size(), 2u);
  EXPECT_EQ(r.pictures[0].id, 3);
  // The pen starts up at the origin: a move there (all three coordinates
  // repeat the start values 0), the draw to (0.25, 0.5) with z left out,
  // then draws that keep only y.
  const std::span<const int> w = recordedWords(r.pictures[0]);
  ASSERT_GE(w.size(), 6u);
  EXPECT_EQ(w[0], 21 + 256 + 512 + 1024);
  EXPECT_EQ(w[1], 53 + 1024);
  EXPECT_EQ(w[2], bits(0.25f));
  EXPECT_EQ(w[3], bits(0.5f));
  EXPECT_EQ(w[4], 53 + 256 + 1024);
  EXPECT_EQ(w[5], bits(0.75f));
  EXPECT_EQ(w.size(), 4u + 2 * 2999);
  EXPECT_EQ(r.pictures[1].first, r.pictures[0].first + r.pictures[0].words);
  resetGraphicsKernelForTest();
}

}  // namespace
}  // namespace wr
