// tests/graphics/drivers/cgm/cgm_header_test.cpp: the metafile header with
// its defaults, and the frame of each picture.
#include <map>

#include "cgm_support.h"

namespace wr::test {
namespace {

using CgmHeaderTest = CgmTest;

// Gives the names in file order, with "?" for an element the table does not know, so a comparison
// with a wanted list checks order as well as presence.
std::vector<std::string> namesOf(const std::vector<BinElement>& els) {
  std::vector<std::string> out;
  for (const BinElement& e : els) out.push_back(isoNameOf(e));
  return out;
}

// The ten bytes are the two-byte opcode 30 20, a lone string terminator 1B 5C, the string opener
// 1B 58 and the text "CGM ". readCharacter steps over the lone terminator, so the name is still
// the first parameter of the first element.
TEST_F(CgmHeaderTest, CharacterFileBegins) {
  const std::string f = run(Options{.variant = 2}, {});
  EXPECT_EQ(hex(f, 0, 10), "30 20 1B 5C 1B 58 43 47 4D 20");
  // the name: "CGM " and the 24 characters of the date and time
  const std::vector<CharElement> els = readCharacter(f);
  ASSERT_FALSE(els.empty());
  // Guards the index in the next check, since a missing parameter would otherwise be read out of
  // range.
  ASSERT_EQ(els[0].params.size(), 1u);
  EXPECT_EQ(els[0].params[0].text.size(), 28u);
}

TEST_F(CgmHeaderTest, ClearTextFileBegins) {
  const std::vector<std::string> lines = splitLines(run(Options{.variant = 4}, {}));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], " Beg_MF");
  EXPECT_EQ(lines[1].substr(0, 9), "    \"CGM ");
  // Four blanks of indent, then the 28 characters of the name between two quotes: 4 + 28 + 2 = 34.
  EXPECT_EQ(lines[1].size(), 4u + 30u);
  EXPECT_EQ(lines[2], " ;");
  EXPECT_EQ(lines[3], " MF_Version");
  EXPECT_EQ(lines[4], "         1");
  EXPECT_EQ(lines[5], " ;");
}

TEST_F(CgmHeaderTest, ClearTextPrecisionsOneValueARecord) {
  const std::vector<TextElement> els = readClearText(run(Options{.variant = 4}, {}));
  std::map<std::string, std::vector<std::string>> by;
  // Indexed by standard name; when an element occurs twice the later one replaces the earlier. A
  // name that never occurs gives an empty list below, so its comparison fails instead of crashing.
  for (const TextElement& e : els) by[isoNameOf(e)] = e.params;
  EXPECT_EQ(by["INTEGER PRECISION"], (std::vector<std::string>{"-32767", "32767"}));
  EXPECT_EQ(by["INDEX PRECISION"], (std::vector<std::string>{"-8191", "8191"}));
  EXPECT_EQ(by["REAL PRECISION"], (std::vector<std::string>{"-32767.", "32767.", "5"}));
  EXPECT_EQ(by["VDC TYPE"], (std::vector<std::string>{"REAL"}));
  EXPECT_EQ(by["METAFILE ELEMENT LIST"], (std::vector<std::string>{"\"DRAWINGPLUS\""}));
  // Each record is one string. readClearText strips the leading blanks but keeps those inside, so
  // the padding between the numbers is part of what is checked.
  EXPECT_EQ(by["COLOUR VALUE EXTENT"], (std::vector<std::string>{"0,  0,  0", "255,255,255"}));
  ASSERT_EQ(by["CHARACTER SET LIST"].size(), 22u);
  EXPECT_EQ(by["CHARACTER SET LIST"][0], "STD94");
  EXPECT_EQ(by["CHARACTER SET LIST"][3], "\"`\"");
}

TEST_F(CgmHeaderTest, BinaryHeaderElementsAndDefaults) {
  const std::string f = run(Options{.variant = 3}, {});
  const std::vector<BinElement> els = binaryElements(f);
  const std::vector<std::string> want{"BEGIN METAFILE", "METAFILE VERSION", "METAFILE DESCRIPTION",
                                      "VDC TYPE", "INTEGER PRECISION", "REAL PRECISION", "INDEX PRECISION",
                                      "COLOUR PRECISION", "COLOUR INDEX PRECISION", "MAXIMUM COLOUR INDEX",
                                      "COLOUR VALUE EXTENT", "METAFILE ELEMENT LIST", "CHARACTER SET LIST",
                                      "METAFILE DEFAULTS REPLACEMENT"};
  // The iterator begin() + 14 and the indices up to 13 below need at least this many elements.
  ASSERT_GE(els.size(), want.size());
  const std::vector<std::string> names = namesOf(els);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 14), want);
  // short forms, each behind a NO-OP, but the character set list (44
  // bytes) and the defaults replacement
  for (std::size_t k = 0; k < 14; ++k) {
    // A short header holds lengths up to 30 and 31 marks the long form, so the 44 bytes of element
    // 12 cannot fit a short one.
    EXPECT_EQ(els[k].longForm, k >= 12) << want[k];
    if (k < 12) {
      // A NO-OP is a header word of class 0, id 0 and length 0, thus two zero bytes just before
      // the offset of the element. The offsets count from the start of the file although
      // binaryElements leaves the NO-OPs out.
      EXPECT_EQ(hex(f, els[k].offset - 2, 2), "00 00") << want[k];
    }
  }
  EXPECT_EQ(els[12].params.size(), 44u);
  EXPECT_EQ(be16(els[5].params, 0), 1);   // fixed-point reals
  EXPECT_EQ(be16(els[5].params, 2), 16);  // 16 + 16 bits
  // the elements inside the defaults replacement, with their NO-OPs
  const std::string inner(els[13].params.begin(), els[13].params.end());
  // The parameter bytes of the defaults replacement are themselves a run of elements with the same
  // headers, so the same reader takes them apart.
  EXPECT_EQ(namesOf(binaryElements(inner)),
            (std::vector<std::string>{"VDC REAL PRECISION", "MARKER SIZE SPECIFICATION MODE", "VDC EXTENT",
                                      "TEXT PRECISION", "CHARACTER SET INDEX", "COLOUR TABLE"}));
  // readBinary keeps the NO-OPs that binaryElements drops: 6 elements and 6 NO-OPs make 12.
  EXPECT_EQ(readBinary(inner).size(), 12u);  // all six short, behind NO-OPs
}

TEST_F(CgmHeaderTest, ColourSchemeAndVdcExtent) {
  struct Case {
    Options o;
    int first;         // red of colour 0
    // Whether a VDC EXTENT is expected at all; w and h are compared when the element is found, so
    // the zeros of the fourth case are not used.
    bool extent;
    double w, h;
  };
  // Non-metric sizes come out divided by 100 (250 by 50 gives 2.5 by 0.5), metric ones unchanged
  // (30 by 20). A negative width leaves the extent out, and the cases that set no size expect 1.42
  // by 1.
  const std::vector<Case> cases{{Options{.variant = 3}, 0, true, 1.42, 1.0},
                                {Options{.variant = 3, .scheme = 1}, 255, true, 1.42, 1.0},
                                {Options{.variant = 3, .metric = 1, .width = 30, .height = 20}, 0, true, 30, 20},
                                {Options{.variant = 3, .metric = 1, .width = -30, .height = 20}, 0, false, 0, 0},
                                {Options{.variant = 3, .width = 250, .height = 50}, 0, true, 2.5, 0.5}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    // The counter goes up here, after the trace has taken its value, so case 0 is traced as 0 and
    // writes h0.cgm.
    const std::string f = run(c.o, {}, "h" + std::to_string(n++) + ".cgm");
    const std::vector<BinElement> els = binaryElements(f);
    // Index 13 is the defaults replacement, in the header order that
    // BinaryHeaderElementsAndDefaults checks.
    const BinElement& defaults = els[13];
    const std::vector<BinElement> inner =
        binaryElements(std::string(defaults.params.begin(), defaults.params.end()));
    bool extent = false;
    for (const BinElement& e : inner) {
      if (isoNameOf(e) == "VDC EXTENT") {
        extent = true;
        // The extent is two corner points of two 4-byte reals each; bytes 0 to 7 are the first
        // corner, so the second has its x at 8 and its y at 12.
        EXPECT_NEAR(fixedReal(e.params, 8), c.w, 1e-4);
        EXPECT_NEAR(fixedReal(e.params, 12), c.h, 1e-4);
      }
      if (isoNameOf(e) == "COLOUR TABLE") {
        // Two bytes of start index and 8 colours of 3 bytes: 2 + 8 * 3 = 26. Byte 2 is then the
        // red of colour 0 and byte 5 the red of colour 1, which swap between 0 and 255 with the
        // scheme.
        ASSERT_EQ(e.params.size(), 26u);
        EXPECT_EQ(e.params[2], c.first);
        EXPECT_EQ(e.params[5], 255 - c.first);
      }
    }
    // Catches an extent that is missing as well as one that should not be there.
    EXPECT_EQ(extent, c.extent);
    // the first picture's background is colour 0
    for (const BinElement& e : els)
      if (isoNameOf(e) == "BACKGROUND COLOUR") {
        // The background is a direct colour, so its first byte is the red with no index before it.
        EXPECT_EQ(e.params[0], c.first);
      }
  }
}

// The index is counted over the whole file, so its place in the defaults replacement counts too.
TEST_F(CgmHeaderTest, CharacterSetIndexOneWritesNone) {
  const std::string one = run(Options{.variant = 2, .charSet = 1}, {}, "one.cgm");
  const std::string two = run(Options{.variant = 2, .charSet = 2}, {}, "two.cgm");
  auto count = [](const std::string& f) {
    int n = 0;
    for (const CharElement& e : readCharacter(f)) n += isoNameOf(e) == "CHARACTER SET INDEX";
    return n;
  };
  EXPECT_EQ(count(one), 0);
  EXPECT_EQ(count(two), 1);
}

TEST_F(CgmHeaderTest, PictureNamesCountInEachMetafile) {
  openDriver(Options{.variant = 3});
  // Opening the driver leads to the first picture, so k is the number of the picture each command
  // begins: nine commands, ten pictures.
  for (int k = 2; k <= 10; ++k) send(newPicture(0));
  const std::string f = finish();
  std::vector<std::string> names;
  for (const BinElement& e : binaryElements(f))
    if (isoNameOf(e) == "BEGIN PICTURE") names.emplace_back(e.params.begin() + 1, e.params.end());
  ASSERT_EQ(names.size(), 10u);
  // The number is set right in three places after "PICTURE ", which keeps the name at 11
  // characters for 1 and for 10. The byte skipped in front of it is the length of the string.
  EXPECT_EQ(names[0], "PICTURE   1");
  EXPECT_EQ(names[9], "PICTURE  10");
  // a new metafile numbers from 1 again
  const std::string g = run(Options{.variant = 3}, {}, "again.cgm");
  for (const BinElement& e : binaryElements(g))
    if (isoNameOf(e) == "BEGIN PICTURE") {
      EXPECT_EQ(std::string(e.params.begin() + 1, e.params.end()), "PICTURE   1");
    }
}

TEST_F(CgmHeaderTest, PictureThousandHasAsterisks) {
  openDriver(Options{.variant = 4});
  // 999 commands after the first picture reach number 1000, the first that does not fit three
  // places.
  for (int k = 2; k <= 1000; ++k) send(newPicture(0));
  const std::vector<TextElement> els = readClearText(finish());
  std::string last;
  for (const TextElement& e : els)
    if (isoNameOf(e) == "BEGIN PICTURE") last = e.params.at(0);
  // The loop leaves the name of the last picture; the quotes belong to the clear text record.
  EXPECT_EQ(last, "\"PICTURE ***\"");
}

TEST_F(CgmHeaderTest, MetricPicturesHaveScalingMode) {
  const std::string bin = run(Options{.variant = 3, .metric = 1}, {newPicture(0)}, "m.cgm");
  int scaling = 0;
  for (const BinElement& e : binaryElements(bin)) {
    if (isoNameOf(e) != "SCALING MODE") continue;
    ++scaling;
    // A 16-bit mode of 1, then the scale as a 32-bit IEEE float: 41 20 00 00 is 10.0.
    EXPECT_EQ(hex(std::string(e.params.begin(), e.params.end()), 0, 6), "00 01 41 20 00 00");
  }
  // One for the picture open from the start and one for the picture that newPicture begins.
  EXPECT_EQ(scaling, 2);
  const std::string chr = run(Options{.variant = 2, .metric = 1}, {}, "m2.cgm");
  for (const CharElement& e : readCharacter(chr)) {
    if (isoNameOf(e) != "SCALING MODE") continue;
    ASSERT_EQ(e.params.size(), 2u);
    EXPECT_EQ(charInteger(e.params[0]), 1);
    // By the rule of charReal this is 10 again: the second byte gives 20, three more groups of
    // five bits make 20 * 32768 = 655360, and 655360 / 65536 = 10.
    EXPECT_EQ(std::string(e.params[1].raw.begin(), e.params[1].raw.end()), "\x60\x74\x60\x60\x40");
  }
  for (const BinElement& e : binaryElements(run(Options{.variant = 3}, {newPicture(0)}, "n.cgm")))
    EXPECT_NE(isoNameOf(e), "SCALING MODE");
}

TEST_F(CgmHeaderTest, BackgroundFollowsColourZero) {
  const std::string f = run(Options{.variant = 3},
                            {colourTable(0, {{10, 20, 30}, {40, 50, 60}}), newPicture(0), colourTable(1, {{1, 2, 3}}),
                             newPicture(0)});
  std::vector<int> reds;
  for (const BinElement& e : binaryElements(f))
    if (isoNameOf(e) == "BACKGROUND COLOUR") reds.push_back(e.params[0]);
  // The first background is written before the table changes, so it keeps red 0. The second
  // picture takes the new colour 0, and the third still has it because the second table starts at
  // index 1.
  EXPECT_EQ(reds, (std::vector<int>{0, 10, 10}));
}

TEST_F(CgmHeaderTest, EndOfMetafile) {
  // with a picture open: END PICTURE then END METAFILE, the file complete
  openDriver(Options{.variant = 3});
  send(newPicture(255));
  // Read while the descriptor is still open, so the end command itself must have brought all bytes
  // to the file.
  const std::string f = readFile(path_);
  const std::vector<BinElement> els = binaryElements(f);
  ASSERT_GE(els.size(), 2u);
  EXPECT_EQ(isoNameOf(els[els.size() - 2]), "END PICTURE");
  EXPECT_EQ(isoNameOf(els.back()), "END METAFILE");
  // no picture open: a second end writes nothing; a new picture is refused
  EXPECT_EQ(send(newPicture(255)), 0);
  EXPECT_NE(send(newPicture(0)), 0);
  // Drawing after the end is accepted with status 0 but leaves no trace: the bytes compared below
  // are the same as before.
  EXPECT_EQ(send(Stream{move(0, 0), draw(1, 1), endSequence()}), 0);
  EXPECT_EQ(finish(), f);
}

TEST_F(CgmHeaderTest, AttributesStatedAgainInEachPicture) {
  // The same sequence runs before and after the new picture. Colour 3 is already current the
  // second time, so a second LINE COLOUR shows that the driver does not carry the attribute over
  // from the earlier picture.
  const Stream line{beginSequence(), colourIndex(3), move(0, 0), draw(1, 1), endSequence()};
  Stream s = line;
  s.push_back(newPicture(0));
  s.insert(s.end(), line.begin(), line.end());
  int colours = 0;
  for (const CharElement& e : readCharacter(run(Options{.variant = 2}, s))) colours += isoNameOf(e) == "LINE COLOUR";
  EXPECT_EQ(colours, 2);
}

}  // namespace
}  // namespace wr::test
