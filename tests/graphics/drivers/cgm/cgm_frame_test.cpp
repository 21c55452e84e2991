// tests/graphics/drivers/cgm/cgm_frame_test.cpp: number formats, element
// framing, the open and describe, and the coordinate mapping.
#include <cmath>

#include "cgm_support.h"
#include "graphics/drivers/driver_harness.h"
#include "graphics/drivers/cgm/cgm_state.h"
#include "graphics/kernel/kernel.h"
#include "platform/os_system.h"
#include "platform/record_io.h"

namespace wr::test {
namespace {

std::string bytesOf(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }

struct FormatCase {
  const char* name;
  int kind;  // 0 character integer, 1 character real, 2 binary real
  double value;
  const char* bytes;
};

class CgmFormat : public ::testing::TestWithParam<FormatCase> {};

// Expected bytes: the basic format of the character encoding (5-bit groups,
// 0x20 more to come, 0x10 the sign of the first) and the 16.16 fixed point
// of the binary encoding.
TEST_P(CgmFormat, EncodesTheValue) {
  const FormatCase& c = GetParam();
  std::vector<unsigned char> out;
  if (c.kind == 0) cgm::appendBasicInteger(out, static_cast<long>(c.value), 3);
  if (c.kind == 1) cgm::appendCharReal(out, c.value);
  if (c.kind == 2) cgm::appendFixedReal(out, c.value);
  const std::string b = bytesOf(out);
  EXPECT_EQ(hex(b, 0, b.size()), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CgmFormat,
    ::testing::Values(FormatCase{"IntMinusOne", 0, -1, "51"}, FormatCase{"IntSixteen", 0, 16, "60 50"},
                      FormatCase{"IntZero", 0, 0, "40"}, FormatCase{"IntFifteen", 0, 15, "4F"},
                      FormatCase{"IntMax", 0, 32767, "60 7F 7F 5F"},
                      FormatCase{"IntHighBitsDropped", 0, 32768 + 5, "45"},
                      FormatCase{"RealTen", 1, 10.0, "60 74 60 60 40"},
                      FormatCase{"RealMinusHalf", 1, -0.5, "71 60 60 40"},
                      FormatCase{"RealTiny", 1, -1e-6, "40"},
                      FormatCase{"FixedHalf", 2, 0.5, "00 00 80 00"},
                      FormatCase{"FixedMinusHalf", 2, -0.5, "FF FF 80 00"},
                      FormatCase{"FixedNotANumber", 2, std::nan(""), "00 00 00 00"},
                      FormatCase{"FixedClamped", 2, 1e9, "7F FF 00 00"}),
    [](const ::testing::TestParamInfo<FormatCase>& i) { return std::string(i.param.name); });

TEST(CgmFormat, CharacterIntegersReadBack) {
  // every value of the 15 bits the integers keep comes back from its bytes
  for (long v = -32767; v <= 32767; v += 97) {
    std::vector<unsigned char> out;
    cgm::appendBasicInteger(out, v, 3);
    CharToken t{false, {}, out};
    ASSERT_EQ(charInteger(t), v);
  }
}

using CgmFrameTest = CgmTest;

TEST_F(CgmFrameTest, BinaryShortAndLongForms) {
  // TEXT parameters: point 8, flag 2, length byte 1, the characters
  const std::string f = run(Options{.variant = 3},
                            {move(0.1f, 0.1f), point(5, 0.5f, 0.1f), point(9, 0.1f, 0.2f),
                             textCmd(std::string(19, 'a')), textCmd(std::string(20, 'b')),
                             textCmd(std::string(18, 'c'))});
  std::vector<BinElement> texts;
  for (const BinElement& e : readBinary(f))
    if (e.cls == 4 && e.id == 4) texts.push_back(e);
  ASSERT_EQ(texts.size(), 3u);
  // 30 bytes: short form preceded by a two-byte NO-OP
  EXPECT_FALSE(texts[0].longForm);
  EXPECT_EQ(texts[0].params.size(), 30u);
  EXPECT_EQ(hex(f, texts[0].offset - 2, 4), "00 00 40 9E");
  // 31 bytes: long form, length field 31, then the length word
  EXPECT_TRUE(texts[1].longForm);
  EXPECT_EQ(hex(f, texts[1].offset, 4), "40 9F 00 1F");
  // 29 bytes: one zero byte after the element
  EXPECT_EQ(texts[2].params.size(), 29u);
  EXPECT_EQ(static_cast<unsigned char>(f[texts[2].offset + 2 + 29]), 0);
  EXPECT_EQ(f.size() % 2, 0u);
}

TEST_F(CgmFrameTest, BinaryRealsOfAPolyline) {
  const std::string f = run(Options{.variant = 3}, {move(0.5f, -0.5f), draw(0.25f, 0.75f)});
  for (const BinElement& e : binaryElements(f)) {
    if (e.cls != 4 || e.id != 1) continue;
    ASSERT_EQ(e.params.size(), 16u);
    const std::string p = bytesOf(e.params);
    EXPECT_EQ(hex(p, 0, 8), "00 00 80 00 FF FF 80 00");
    EXPECT_EQ(hex(p, 8, 8), "00 00 40 00 00 00 C0 00");
    return;
  }
  FAIL() << "no POLYLINE";
}

TEST_F(CgmFrameTest, CharacterPointListIsIncremental) {
  const std::string f = run(Options{.variant = 2}, {move(0, 0), draw(1, 0), draw(1, 1)});
  for (const CharElement& e : readCharacter(f)) {
    if (isoNameOf(e) != "POLYLINE") continue;
    ASSERT_EQ(e.params.size(), 6u);
    std::vector<double> v;
    for (const CharToken& t : e.params) v.push_back(charReal(t));
    EXPECT_EQ(v, (std::vector<double>{0, 0, 1, 0, 0, 1}));
    return;
  }
  FAIL() << "no POLYLINE";
}

TEST_F(CgmFrameTest, DescribeGivesAtMostItsTable) {
  openDriver(Options{.variant = 2, .metric = 1, .rsx = 300});
  for (int i = 1; i <= 40; ++i) buf_.word[static_cast<std::size_t>(i)] = -7;
  for (int k = 1; k <= 10; ++k) buf_.setAnswerReal(k, -7.0f);
  control(1, {30, 1, 10, 81});
  const std::vector<int> ints(buf_.word.begin() + 1, buf_.word.begin() + 26);
  EXPECT_EQ(ints, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 33, 1, 1, 4, 0, 255, 1, 2, 8, 0, 1, 0, -7}));
  // 27 x 19 cm: aspect 27/19 by 1, the unit side 0.19 m, raster 300 by 300
  const std::vector<double> want{27.0 / 19, 1, 10000, 0.19, 1 / 300.1, 10, 1 / 300.1, -7};
  for (int k = 1; k <= 8; ++k) EXPECT_NEAR(buf_.answerReal(k), want[static_cast<std::size_t>(k - 1)], 1e-6) << k;
}

TEST_F(CgmFrameTest, OpenAnswersAndDefaultSizes) {
  openDriver(Options{.variant = 3});
  EXPECT_EQ(ctl_.p(4), 0);
  EXPECT_EQ(ctl_.p(5), 0);
  EXPECT_EQ(ctl_.p(6), 1067);
  control(1, {0, 1, 0, 81});  // no reals asked: all seven
  EXPECT_NEAR(buf_.answerReal(1), 1.42, 1e-6);
  EXPECT_NEAR(buf_.answerReal(4), 1.0, 1e-6);
  EXPECT_NEAR(buf_.answerReal(7), 1 / 512.1, 1e-9);
  EXPECT_EQ(control(3).p(1), 0);
}

TEST_F(CgmFrameTest, ViewportWaitsForTheNextSequence) {
  // a viewport alone keeps the mapping; the start of a sequence applies it
  const std::string f = run(Options{.variant = 3},
                            {beginSequence(), viewport(0.5f, 0.25f, 0.5f, 0.25f), move(1, 1), draw(0.5f, 0.5f),
                             beginSequence(), move(1, 1), draw(0.5f, 0.5f)});
  std::vector<std::vector<double>> lines;
  for (const BinElement& e : binaryElements(f)) {
    if (e.cls != 4 || e.id != 1) continue;
    std::vector<double> v;
    for (std::size_t k = 0; k < e.params.size(); k += 4) v.push_back(fixedReal(e.params, k));
    lines.push_back(v);
  }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (std::vector<double>{1, 1, 0.5, 0.5}));
  EXPECT_EQ(lines[1], (std::vector<double>{0.5, 0.5, 0.25, 0.25}));
}

TEST_F(CgmFrameTest, WindowMapsAtOnce) {
  // a window of side 2 centred on (1, 1) maps (2, 2) onto (1, 1) of a 1 x 1 plot
  const std::string f =
      run(Options{.variant = 3, .width = 100, .height = 100}, {window(2, 1, 2, 1), move(0, 0), draw(2, 2)});
  for (const BinElement& e : binaryElements(f)) {
    if (e.cls != 4 || e.id != 1) continue;
    EXPECT_EQ(fixedReal(e.params, 8), 1.0);
    EXPECT_EQ(fixedReal(e.params, 12), 1.0);
    return;
  }
  FAIL() << "no POLYLINE";
}

}  // namespace
}  // namespace wr::test

namespace wr::test {
namespace {

// A plot file that cannot be written is reported by the kernel after the
// open and again at the release, in every encoding.
TEST_F(CgmFrameTest, FullDiskReportedAtOpenAndRelease) {
  registerCgmDriver();
  ASSERT_EQ(openUnit6(dir_), 0);
  for (int variant : {2, 3, 4}) {
    SCOPED_TRACE(variant);
    int channel = 21;
    if (variant == 4) {
      rio::OpenSpec spec;
      spec.file = "/dev/full";
      ASSERT_EQ(rio::open(channel, spec), 0);
    } else {
      channel = OPNFIL(1, "/dev/full");
      ASSERT_GE(channel, 0);
    }
    const std::array<int, 3> options{channel, 0, variant};
    ASSERT_EQ(NITOPT(options, 3), 0);
    EXPECT_EQ(NITDEV(variant * 100 + 35), 352);
    ASSERT_EQ(BGNPIC(1), 0);
    ASSERT_EQ(ENDPIC(), 0);
    EXPECT_EQ(RLSDEV(variant * 100 + 35), 352);
    if (variant == 4) {
      rio::close(channel);
    } else {
      CIOCLF(channel);
    }
  }
  int reports = 0;
  for (const std::string& line : unit6Records(dir_)) reports += line.find("**VIMB ERROR") != std::string::npos;
  EXPECT_EQ(reports, 6);
}

// A picture drawn after a mark and taken back leaves the metafile as if it
// had never been drawn, in both byte encodings and in the clear text,
// written to a record file. The files are read by the readers of the
// standard.
TEST_F(CgmFrameTest, APictureTakenBackToItsMarkLeavesTheMetafileAsIfItWasNeverDrawn) {
  registerCgmDriver();
  for (const int variant : {2, 3}) {
    SCOPED_TRACE(variant);
    const std::string v = std::to_string(variant);
    const auto files = pagesWithoutAndWithOneTakenBack(
        variant * 100 + 35, dir_.file("plain" + v + ".cgm"), dir_.file("back" + v + ".cgm"),
        [variant](const std::string& path) {
          const int fd = OPNFIL(1, path);
          const std::array<int, 3> options{fd, 0, variant};
          return fd >= 0 && NITOPT(options, 3) == 0 && NITDEV(variant * 100 + 35) == 0 ? fd : -1;
        });
    EXPECT_TRUE(files[1] == files[0]);
    if (variant == 3) {
      int pictures = 0;
      for (const BinElement& e : binaryElements(files[1])) pictures += e.cls == 0 && e.id == 3;
      EXPECT_EQ(pictures, 2);
    } else {
      EXPECT_FALSE(readCharacter(files[1]).empty());
    }
  }
  std::array<std::string, 2> texts;
  for (const bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    rio::OpenSpec spec;
    spec.file = dir_.file(taken ? "back.txt.cgm" : "plain.txt.cgm");
    ASSERT_EQ(rio::open(21, spec), 0);
    const std::array<int, 3> options{21, 0, 4};
    ASSERT_EQ(NITOPT(options, 3), 0);
    ASSERT_EQ(NITDEV(435), 0);
    std::array<int, 2> done{};
    drawPagesTakingOneBack(435, taken, done);
    if (taken) {
      EXPECT_EQ(done, (std::array<int, 2>{1, 1}));
    }
    ASSERT_EQ(rio::close(21), 0);
    texts[taken ? 1 : 0] = readFile(spec.file);
  }
  EXPECT_TRUE(texts[1] == texts[0]);
  int pictures = 0;
  for (const TextElement& e : readClearText(texts[1])) pictures += canonicalKeyword(e.name) == "BEGPIC";
  EXPECT_EQ(pictures, 2);
}

}  // namespace
}  // namespace wr::test
