// tests/graphics/drivers/cgm/cgm_support.h: picture-code streams fed to the
// CGM driver's entry, the files it writes, and readers of the three
// encodings written from the standard's own rules (not from the driver).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/drivers/cgm/cgm.h"
#include "graphics/kernel/driver.h"
#include "support/test_support.h"

namespace wr::test {

// One picture command: the command word and its argument words.
struct Cmd {
  std::vector<int> words;
};
using Stream = std::vector<Cmd>;

int realWord(float v);
Cmd inlineCmd(int cls, int type, int argument = 0);
Cmd realCmd(int cls, int type, std::vector<float> reals);
Cmd intCmd(int cls, int type, std::vector<int> ints);
Cmd point(int type, float x, float y);  // class 5: 1 move, 3 draw, 5 text end, 9 anchor
Cmd move(float x, float y);
Cmd draw(float x, float y);
Cmd textCmd(const std::string& characters);
Cmd beginSequence(int id = 1);  // class 10 with a picture identifier
Cmd endSequence();              // class 10, value 0
Cmd window(float w, float cx, float h, float cy);
Cmd viewport(float w, float cx, float h, float cy);
Cmd colourIndex(int index);
Cmd colourTable(int start, const std::vector<std::array<int, 3>>& colours);
Cmd newPicture(int argument = 0);  // class 8 type 4
// One drawing sequence: its start, the parts in order, its end.
Stream joined(std::initializer_list<Stream> parts);

// The device option words of the open.
struct Options {
  int variant = 2;
  int metric = 0;
  int rsx = 0, rsy = 0;
  int width = 0, height = 0;
  int scheme = 0;
  int charSet = 2;  // low byte of parameter 3
};

// Opens the driver on a file of the test's folder, feeds it streams and
// gives back what it wrote.
class CgmTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the driver (control function 0) on "<name>" in the folder.
  void openDriver(const Options& o, const std::string& name = "out.cgm");
  // Sends each command as opcode 2; the buffer status of the last one.
  int send(const Stream& s);
  int send(const Cmd& c) { return send(Stream{c}); }
  // Ends the sequence and the metafile (class 10 value 0, then clear 255),
  // as the kernel's end of picture and release send them; closes the file
  // and reads it.
  std::string finish();
  // The whole file of a stream: open, stream, finish.
  std::string run(const Options& o, const Stream& s, const std::string& name = "out.cgm");
  // A control function; the block after it.
  DevCtl control(int function, std::vector<int> params = {});

  TempDir dir_;
  DrvBuf buf_;
  DevCtl ctl_;
  int fd_ = -1;
  int unit_ = 0;
  std::string path_;
};

// ---- binary encoding (ISO 8632-3) ----
struct BinElement {
  int cls = 0;
  int id = 0;
  std::vector<unsigned char> params;
  bool longForm = false;
  int partitions = 0;
  std::size_t offset = 0;  // of its header in the file
};
// Every element of the file in order (NO-OP elements included); a frame
// that runs past the end fails the test.
std::vector<BinElement> readBinary(const std::string& bytes);
// The same, without the NO-OP elements (class 0, id 0).
std::vector<BinElement> binaryElements(const std::string& bytes);
int be16(const std::vector<unsigned char>& p, std::size_t at);
double fixedReal(const std::vector<unsigned char>& p, std::size_t at);

// ---- character encoding (ISO 8632-2) ----
struct CharToken {
  bool isString = false;
  std::string text;                // a string
  std::vector<unsigned char> raw;  // a number: its bytes
};
struct CharElement {
  std::vector<unsigned char> opcode;
  std::vector<CharToken> params;
};
std::vector<CharElement> readCharacter(const std::string& bytes);
// A number token in the basic format: the integer, or the real of a
// mantissa with 16 fraction bits.
long charInteger(const CharToken& t);
double charReal(const CharToken& t);

// ---- clear-text encoding (ISO 8632-4) ----
struct TextElement {
  std::string name;                 // as written
  std::vector<std::string> params;  // the parameter records, trimmed
};
std::vector<TextElement> readClearText(const std::string& text);
// An element keyword in its canonical form: upper case, without the
// underscores the encoding ignores.
std::string canonicalKeyword(const std::string& name);

// ---- the elements of ISO 8632 the driver writes ----
struct IsoElement {
  const char* name;     // ISO 8632-1
  int cls;              // ISO 8632-1 class and element id (ISO 8632-3 header)
  int id;
  const char* opcode;   // ISO 8632-2 opcode in column/row notation
  const char* keyword;  // ISO 8632-4 element keyword
};
const std::vector<IsoElement>& isoElements();
const IsoElement& isoElement(const std::string& name);
// The ISO name of an element read from each encoding; "?" when none.
std::string isoNameOf(const BinElement& e);
std::string isoNameOf(const CharElement& e);
std::string isoNameOf(const TextElement& e);

std::string hex(const std::string& bytes, std::size_t from, std::size_t n);

}  // namespace wr::test
