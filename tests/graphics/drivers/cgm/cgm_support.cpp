// tests/graphics/drivers/cgm/cgm_support.cpp: streams, the driver's files,
// and readers of the three encodings.
#include "cgm_support.h"

#include <bit>
#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "graphics/kernel/kernel.h"
#include "platform/record_io.h"

namespace wr::test {

// Keeps the bit pattern and does not convert the value: 1.0f becomes 0x3F800000, not 1.
int realWord(float v) { return std::bit_cast<int>(v); }

// A command of a single word with its argument inside it. In realCmd and intCmd the same field
// holds the number of words that follow, so the two kinds are not interchangeable.
Cmd inlineCmd(int cls, int type, int argument) { return Cmd{{picCommand(cls, type, argument)}}; }

Cmd realCmd(int cls, int type, std::vector<float> reals) {
  Cmd c{{picCommand(cls, type, static_cast<int>(reals.size()))}};
  for (float r : reals) c.words.push_back(realWord(r));
  return c;
}

// The count is taken from the list, so {4, 2, 2, 1, 0, 0, 1} gives a count of 7 and a command of 8
// words.
Cmd intCmd(int cls, int type, std::vector<int> ints) {
  Cmd c{{picCommand(cls, type, static_cast<int>(ints.size()))}};
  c.words.insert(c.words.end(), ints.begin(), ints.end());
  return c;
}

// Three coordinates follow the command word, and z is always 0 here.
Cmd point(int type, float x, float y) {
  return Cmd{{picCommand(pic::kPoint, type), realWord(x), realWord(y), realWord(0)}};
}
Cmd move(float x, float y) { return point(pic::kMove, x, y); }
Cmd draw(float x, float y) { return point(pic::kDraw, x, y); }

// Two characters of seven bits go into each word, the first in the higher byte: "Wa" is 0x5761.
// The argument counts characters, not words, so "FILLS" has argument 5 but three words, the last
// of them 0x5300 with an empty lower byte.
Cmd textCmd(const std::string& characters) {
  Cmd c{{picCommand(pic::kText, pic::kHardwareText, static_cast<int>(characters.size()))}};
  for (std::size_t i = 0; i < characters.size(); i += 2) {
    int word = (static_cast<unsigned char>(characters[i]) & 0x7F) << 8;
    if (i + 1 < characters.size()) word |= static_cast<unsigned char>(characters[i + 1]) & 0x7F;
    c.words.push_back(word);
  }
  return c;
}

// The id must not be 0, because the word would then be the same as that of endSequence.
Cmd beginSequence(int id) { return Cmd{{pic::kPicture + id * 16}}; }
Cmd endSequence() { return Cmd{{pic::kPicture}}; }
// Size and centre for x, then for y; the constants 1 and 0.5 fill the third pair.
Cmd window(float w, float cx, float h, float cy) { return realCmd(pic::kAttribute, pic::kWindow, {w, cx, h, cy, 1, 0.5f}); }
Cmd viewport(float w, float cx, float h, float cy) {
  return realCmd(pic::kAttribute, pic::kViewport, {w, cx, h, cy, 1, 0.5f});
}
Cmd colourIndex(int index) { return intCmd(pic::kColour, pic::kColourIndex, {index}); }
// The start index comes first and then three words a colour, so two colours make a count of 1 + 2
// * 3 = 7.
Cmd colourTable(int start, const std::vector<std::array<int, 3>>& colours) {
  std::vector<int> words{start};
  for (const auto& c : colours) words.insert(words.end(), c.begin(), c.end());
  return intCmd(pic::kColour, pic::kColourTable, words);
}
// The tests use 0 to begin another picture and 255 to end the metafile.
Cmd newPicture(int argument) { return inlineCmd(pic::kControl, pic::kClear, argument); }

// The parts must not bring brackets of their own, since this adds the one pair round all of them.
Stream joined(std::initializer_list<Stream> parts) {
  Stream s{beginSequence()};
  for (const Stream& p : parts) s.insert(s.end(), p.begin(), p.end());
  s.push_back(endSequence());
  return s;
}

// ---- the fixture ----

void CgmTest::SetUp() {
  // The kernel, the driver and the record units keep state beyond the life of a fixture, so each
  // test puts them back before it starts and again when it ends.
  resetGraphicsKernelForTest();
  resetCgmDriverForTest();
  rio::resetUnits();
}

void CgmTest::TearDown() {
  // Still open when a test stops before finish or never calls it. After finish the descriptor is
  // -1 and is not closed twice.
  if (fd_ >= 0) ::close(fd_);
  resetCgmDriverForTest();
  resetGraphicsKernelForTest();
  rio::resetUnits();
}

DevCtl CgmTest::control(int function, std::vector<int> params) {
  // Starts from a fresh block, so no parameter of an earlier call stays behind.
  ctl_ = DevCtl{};
  ctl_.control() = 16 * 256 + 64 + function;
  // p counts from 1 while the vector counts from 0, so params[6] becomes p(7). At most 16 are
  // taken.
  for (std::size_t k = 0; k < params.size() && k < 16; ++k) ctl_.p(static_cast<int>(k) + 1) = params[k];
  CGMDRV(drvop::kControl, buf_, ctl_);
  return ctl_;
}

// The clear text variant writes through a record unit and the others through a plain descriptor.
// Either number goes to the driver in the same parameter, the seventh, and the member that was set
// tells finish what to close.
void CgmTest::openDriver(const Options& o, const std::string& name) {
  path_ = dir_.file(name);
  int channel = 0;
  if (o.variant == 4) {
    unit_ = 20;
    rio::OpenSpec spec;
    spec.file = path_;
    spec.status = "REPLACE";
    ASSERT_EQ(rio::open(unit_, spec), 0);
    channel = unit_;
  } else {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd_, 0);
    channel = fd_;
  }
  // The order of this list is the interface to the driver, and the variant stands in it twice. The
  // third value packs the character set into its low part: set 2 gives 35 * 256 + 2 = 8962.
  control(0, {o.variant, 0, 35 * 256 + o.charSet, 0, 0, 0, channel, o.metric, o.variant, o.rsx, o.rsy,
              o.width, o.height, o.scheme, 0, 0});
}

// Returns the status of the last command, so an earlier one is overwritten, and an empty stream
// gives 0. To check the status of one command, send it alone.
int CgmTest::send(const Stream& s) {
  int status = 0;
  for (const Cmd& c : s) {
    // Keeps the copy below inside the driver's buffer; a command that is too long fails the test
    // and the rest of the stream is not sent.
    if (c.words.size() > static_cast<std::size_t>(DrvBuf::kWords)) {
      ADD_FAILURE() << "a command of " << c.words.size() << " words does not fit the driver buffer";
      return -1;
    }
    buf_.count() = static_cast<int>(c.words.size());
    // The words of a command start at index 1 of the buffer.
    for (std::size_t i = 0; i < c.words.size(); ++i) buf_.word[i + 1] = c.words[i];
    CGMDRV(drvop::kCommand, buf_, ctl_);
    status = buf_.status;
  }
  return status;
}

// Ends the sequence, then the metafile, and closes the file before reading it back. A metafile
// that has already ended is left as it is, as EndOfMetafile checks.
std::string CgmTest::finish() {
  send(endSequence());
  send(newPicture(255));
  if (fd_ >= 0) {
    ::close(fd_);
    // Marks the descriptor as closed, so neither TearDown nor a second finish closes a number that
    // may by then belong to another file.
    fd_ = -1;
  }
  if (unit_ > 0) {
    rio::close(unit_);
    unit_ = 0;
  }
  return readFile(path_);
}

// One complete metafile from opening to closing. A second run in the same test needs another name
// if the first file is to be kept.
std::string CgmTest::run(const Options& o, const Stream& s, const std::string& name) {
  openDriver(o, name);
  send(s);
  return finish();
}

// ---- binary ----

int be16(const std::vector<unsigned char>& p, std::size_t at) {
  // The cast makes the value signed: FF FF is -1 and 7F FF is 32767. A list that is too short
  // throws from at.
  return static_cast<std::int16_t>((p.at(at) << 8) | p.at(at + 1));
}

// The whole part is signed and the fraction is always added, so -0.5 is FF FF 80 00, that is -1 +
// 0.5. The value 1.42 is stored as 00 01 6B 85, which reads as 1 + 27525 / 65536, hence the
// tolerance in the tests.
double fixedReal(const std::vector<unsigned char>& p, std::size_t at) {
  const int whole = be16(p, at);
  const int fraction = (p.at(at + 2) << 8) | p.at(at + 3);
  return whole + fraction / 65536.0;
}

std::vector<BinElement> readBinary(const std::string& bytes) {
  std::vector<BinElement> out;
  std::size_t i = 0;
  auto byte = [&bytes](std::size_t k) { return static_cast<unsigned char>(bytes.at(k)); };
  // A header takes two bytes, so a single byte left at the end is not read as an element.
  while (i + 1 < bytes.size()) {
    BinElement e;
    e.offset = i;
    // Four bits of class, seven of id and five of length: 0x1022 is class 1, id 1, length 2, the
    // METAFILE VERSION.
    const int w = (byte(i) << 8) | byte(i + 1);
    i += 2;
    e.cls = w >> 12;
    e.id = (w >> 5) & 127;
    int length = w & 31;
    if (length < 31) {
      for (int k = 0; k < length; ++k) e.params.push_back(byte(i++));
      // Elements start on even offsets; the padding byte after an odd length is skipped and not
      // counted as a parameter.
      if (length % 2 != 0) ++i;
    } else {
      e.longForm = true;
      bool more = true;
      while (more) {
        const int lw = (byte(i) << 8) | byte(i + 1);
        i += 2;
        // The top bit of a length word says that another partition follows, and the other 15 bits
        // are the length of this one. The partitions are joined in params, so callers see one
        // unbroken list.
        more = (lw & 0x8000) != 0;
        const int n = lw & 0x7FFF;
        ++e.partitions;
        for (int k = 0; k < n; ++k) e.params.push_back(byte(i++));
        if (n % 2 != 0) ++i;
      }
    }
    // Reading a parameter past the end already throws from at, so what is caught here is a missing
    // padding byte after the last element.
    if (i > bytes.size()) ADD_FAILURE() << "element at " << e.offset << " runs past the end";
    out.push_back(std::move(e));
  }
  return out;
}

// Drops the NO-OPs, which have class 0 and id 0. The offsets still refer to the full file, so the
// bytes around an element can be found from them.
std::vector<BinElement> binaryElements(const std::string& bytes) {
  std::vector<BinElement> out;
  for (BinElement& e : readBinary(bytes))
    if (e.cls != 0 || e.id != 0) out.push_back(std::move(e));
  return out;
}

// ---- character ----

std::vector<CharElement> readCharacter(const std::string& bytes) {
  std::vector<CharElement> out;
  std::size_t i = 0;
  auto at = [&bytes](std::size_t k) { return static_cast<unsigned char>(bytes.at(k)); };
  while (i < bytes.size()) {
    const unsigned char b = at(i);
    // The ranges of the first byte do not overlap: 2/0 to 2/15 is an opcode of one byte, 3/0 to
    // 3/15 one of two bytes, and parameters start at 4/0. No lengths are stored, so an element
    // ends where the next opcode begins.
    if (b >= 0x20 && b <= 0x2F) {
      out.push_back(CharElement{{b}, {}});
      ++i;
    } else if (b >= 0x30 && b <= 0x3F) {
      out.push_back(CharElement{{b, at(i + 1)}, {}});
      i += 2;
    } else if (b == 0x1B && i + 1 < bytes.size() && at(i + 1) == 0x58) {
      // A string runs from 1B 58 to 1B 5C and is taken whole, since its characters would otherwise
      // be read as opcodes.
      CharToken t{true, {}, {}};
      i += 2;
      while (!(at(i) == 0x1B && at(i + 1) == 0x5C)) t.text += static_cast<char>(at(i++));
      i += 2;
      // Parameters belong to the last opcode read; any that come before the first opcode are
      // dropped.
      if (!out.empty()) out.back().params.push_back(t);
    } else if (b == 0x1B) {
      i += 2;  // a lone string terminator
    } else if (b >= 0x40) {
      CharToken t;
      while (true) {
        t.raw.push_back(at(i));
        // Bit 0x20 says that another byte of the same number follows. In 60 74 60 60 40 the first
        // four have it and the last does not, so this is one token of five bytes.
        if ((at(i++) & 0x20) == 0) break;
      }
      if (!out.empty()) out.back().params.push_back(t);
    } else {
      ++i;  // a format effector between elements
    }
  }
  return out;
}

// The first byte holds the sign in bit 0x10 and four bits of value, and each later byte adds five
// bits. So 51 is -1, and 61 48 is 1 * 32 + 8 = 40.
long charInteger(const CharToken& t) {
  long v = t.raw.at(0) & 0x0F;
  for (std::size_t k = 1; k < t.raw.size(); ++k) v = v * 32 + (t.raw[k] & 0x1F);
  return (t.raw[0] & 0x10) ? -v : v;
}

// The number has 16 binary places, so 655360 stands for 10.
double charReal(const CharToken& t) { return static_cast<double>(charInteger(t)) / 65536.0; }

// ---- clear text ----

std::vector<TextElement> readClearText(const std::string& text) {
  std::vector<TextElement> out;
  for (const std::string& line : splitLines(text)) {
    if (line == " ;") continue;
    // Exactly one leading blank marks an element name; deeper lines are its parameters. The indent
    // is therefore part of the format this reader depends on.
    if (line.size() > 1 && line[0] == ' ' && line[1] != ' ') {
      std::string name = line.substr(1);
      // The closing " ;" may stand on the line of the name, and has to go before the keyword can
      // be looked up.
      if (name.size() > 2 && name.substr(name.size() - 2) == " ;") name.resize(name.size() - 2);
      out.push_back(TextElement{name, {}});
      continue;
    }
    std::string p = line;
    // A line of blanks becomes an empty parameter, which fails the token check in the encoding
    // test.
    p.erase(0, p.find_first_not_of(' '));
    if (!out.empty()) out.back().params.push_back(p);
  }
  return out;
}

// Underscores and case carry no meaning in clear text names, so "Beg_MF" becomes BEGMF, the form
// the table uses.
std::string canonicalKeyword(const std::string& name) {
  std::string k;
  for (char c : name)
    if (c != '_') k += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return k;
}

// ---- the table of elements ----

const std::vector<IsoElement>& isoElements() {
  // Each row holds the name, the binary class and id, the opcode as column/row pairs, and the
  // keyword. An empty opcode or keyword means the encoding has no such element. Class -1 does the
  // same for the binary encoding, whose four-bit class is never negative.
  static const std::vector<IsoElement> table{
      {"BEGIN METAFILE", 0, 1, "3/0 2/0", "BEGMF"},
      {"END METAFILE", 0, 2, "3/0 2/1", "ENDMF"},
      {"BEGIN PICTURE", 0, 3, "3/0 2/2", "BEGPIC"},
      {"BEGIN PICTURE BODY", 0, 4, "3/0 2/3", "BEGPICBODY"},
      {"END PICTURE", 0, 5, "3/0 2/4", "ENDPIC"},
      {"METAFILE VERSION", 1, 1, "3/1 2/0", "MFVERSION"},
      {"METAFILE DESCRIPTION", 1, 2, "3/1 2/1", "MFDESC"},
      {"VDC TYPE", 1, 3, "3/1 2/2", "VDCTYPE"},
      {"INTEGER PRECISION", 1, 4, "3/1 2/3", "INTEGERPREC"},
      {"REAL PRECISION", 1, 5, "3/1 2/4", "REALPREC"},
      {"INDEX PRECISION", 1, 6, "3/1 2/5", "INDEXPREC"},
      {"COLOUR PRECISION", 1, 7, "3/1 2/6", "COLRPREC"},
      {"COLOUR INDEX PRECISION", 1, 8, "3/1 2/7", "COLRINDEXPREC"},
      {"MAXIMUM COLOUR INDEX", 1, 9, "3/1 2/8", "MAXCOLRINDEX"},
      {"COLOUR VALUE EXTENT", 1, 10, "3/1 2/9", "COLRVALUEEXT"},
      {"METAFILE ELEMENT LIST", 1, 11, "3/1 2/10", "MFELEMLIST"},
      {"METAFILE DEFAULTS REPLACEMENT", 1, 12, "", ""},
      {"BEGIN METAFILE DEFAULTS REPLACEMENT", -1, 0, "3/1 2/11", "BEGMFDEFAULTS"},
      {"END METAFILE DEFAULTS REPLACEMENT", -1, 0, "3/1 2/12", "ENDMFDEFAULTS"},
      {"CHARACTER SET LIST", 1, 14, "3/1 2/14", "CHARSETLIST"},
      {"SCALING MODE", 2, 1, "3/2 2/0", "SCALEMODE"},
      {"MARKER SIZE SPECIFICATION MODE", 2, 4, "3/2 2/3", "MARKERSIZEMODE"},
      {"VDC EXTENT", 2, 6, "3/2 2/5", "VDCEXT"},
      {"BACKGROUND COLOUR", 2, 7, "3/2 2/6", "BACKCOLR"},
      {"VDC REAL PRECISION", 3, 2, "3/3 2/1", "VDCREALPREC"},
      {"POLYLINE", 4, 1, "2/0", "LINE"},
      {"POLYMARKER", 4, 3, "2/2", "MARKER"},
      {"TEXT", 4, 4, "2/3", "TEXT"},
      {"POLYGON", 4, 7, "2/6", "POLYGON"},
      {"CELL ARRAY", 4, 9, "2/8", "CELLARRAY"},
      {"CIRCLE", 4, 12, "3/4 2/0", "CIRCLE"},
      {"CIRCULAR ARC CENTRE", 4, 15, "3/4 2/3", "ARCCTR"},
      {"LINE TYPE", 5, 2, "3/5 2/1", "LINETYPE"},
      {"LINE WIDTH", 5, 3, "3/5 2/2", "LINEWIDTH"},
      {"LINE COLOUR", 5, 4, "3/5 2/3", "LINECOLR"},
      {"MARKER TYPE", 5, 6, "3/5 2/5", "MARKERTYPE"},
      {"MARKER SIZE", 5, 7, "3/5 2/6", "MARKERSIZE"},
      {"MARKER COLOUR", 5, 8, "3/5 2/7", "MARKERCOLR"},
      {"TEXT FONT INDEX", 5, 10, "3/5 3/1", "TEXTFONTINDEX"},
      {"TEXT PRECISION", 5, 11, "3/5 3/2", "TEXTPREC"},
      {"CHARACTER EXPANSION FACTOR", 5, 12, "3/5 3/3", "CHAREXPAN"},
      {"CHARACTER SPACING", 5, 13, "3/5 3/4", "CHARSPACE"},
      {"TEXT COLOUR", 5, 14, "3/5 3/5", "TEXTCOLR"},
      {"CHARACTER HEIGHT", 5, 15, "3/5 3/6", "CHARHEIGHT"},
      {"CHARACTER ORIENTATION", 5, 16, "3/5 3/7", "CHARORI"},
      {"CHARACTER SET INDEX", 5, 19, "3/5 3/10", "CHARSETINDEX"},
      {"INTERIOR STYLE", 5, 22, "3/6 2/1", "INTSTYLE"},
      {"FILL COLOUR", 5, 23, "3/6 2/2", "FILLCOLR"},
      {"HATCH INDEX", 5, 24, "3/6 2/3", "HATCHINDEX"},
      {"PATTERN INDEX", 5, 25, "3/6 2/4", "PATINDEX"},
      {"PATTERN TABLE", 5, 32, "3/6 2/11", "PATTABLE"},
      {"PATTERN SIZE", 5, 33, "3/6 2/12", "PATSIZE"},
      {"COLOUR TABLE", 5, 34, "3/6 3/0", "COLRTABLE"},
  };
  return table;
}

const IsoElement& isoElement(const std::string& name) {
  for (const IsoElement& e : isoElements())
    if (name == e.name) return e;
  // An unknown name is a mistake in the calling test. It is recorded as a failure, and the first
  // row is returned so that the reference stays valid.
  ADD_FAILURE() << "no element " << name;
  return isoElements().front();
}

namespace {
std::vector<unsigned char> opcodeBytes(const char* notation) {
  std::vector<unsigned char> out;
  int col = 0, row = 0, used = 0;
  const char* p = notation;
  // The %n gives the characters used and is not counted in the result, so a full pair returns 2
  // and an empty notation ends the loop at once. "3/5 3/10" gives 35 3A.
  while (std::sscanf(p, "%d/%d%n", &col, &row, &used) == 2) {
    out.push_back(static_cast<unsigned char>(col * 16 + row));
    p += used;
  }
  return out;
}
}  // namespace

// Class and id together identify an element, since ids repeat between classes: id 1 is a POLYLINE
// in class 4 and a SCALING MODE in class 2.
std::string isoNameOf(const BinElement& e) {
  for (const IsoElement& i : isoElements())
    if (i.cls == e.cls && i.id == e.id) return i.name;
  return "?";
}

// Rows without an opcode are passed over, and the whole opcode must agree: 2/0 alone is a
// POLYLINE, while 3/0 2/0 is BEGIN METAFILE.
std::string isoNameOf(const CharElement& e) {
  for (const IsoElement& i : isoElements())
    if (*i.opcode && opcodeBytes(i.opcode) == e.opcode) return i.name;
  return "?";
}

std::string isoNameOf(const TextElement& e) {
  const std::string k = canonicalKeyword(e.name);
  for (const IsoElement& i : isoElements())
    if (*i.keyword && k == i.keyword) return i.name;
  return "?";
}

// Stops at the end of the data, so a file that is too short gives a shorter text and fails the
// comparison instead of reading past it.
std::string hex(const std::string& bytes, std::size_t from, std::size_t n) {
  std::string out;
  char b[8];
  for (std::size_t k = from; k < from + n && k < bytes.size(); ++k) {
    // The cast keeps bytes from 0x80 up at two digits; as a signed char, FF would print as
    // FFFFFFFF.
    std::snprintf(b, sizeof b, "%s%02X", out.empty() ? "" : " ", static_cast<unsigned char>(bytes[k]));
    out += b;
  }
  return out;
}

}  // namespace wr::test
