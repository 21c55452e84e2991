// graphics/drivers/cgm/cgm_header.cpp: the metafile header with its
// defaults, the colour table element, and the frame of each picture.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "graphics/drivers/cgm/cgm_state.h"

namespace wr::cgm {
namespace {

constexpr std::string_view kDescription = "VIMB-F: CGM driver 1994-06";
// The designation tails of the eleven registered 94-character sets listed.
constexpr std::array<char, 11> kCharacterSets{'B', '`', 'G', 'K', 'f', 'A', 'Y', 'Z', 'L', '`', 'H'};

// Writes only the parameters, so the caller must begin and end the element. It serves both the
// metafile's real precision and that of VDC, which keeps the two equal. The binary form announces
// fixed-point numbers with 16 whole and 16 fraction bits.
void realPrecision() {
  switch (state().variant) {
    case kCharacter: putInts(std::array{16, -16, -16, 1}); break;
    case kBinary: putInts(std::array{1, 16, 16}); break;
    case kClearText:
      putReal(-32767.0);
      putReal(32767.0);
      putInt(5);
      break;
  }
}

// One precision parameter: the byte encodings' bit count, or the range the
// clear text names.
void precision(int bits, int low, int high) {
  if (state().variant == kClearText) {
    putInt(low);
    putInt(high);
  } else {
    putInt(bits);
  }
}

std::string metafileName() {
  char text[64];
  int length = 0;
  G1HDTX(5, FText(text, sizeof text), length);
  // The length is held to 0 to 60, within the 64-byte buffer; an empty title leaves just the
  // prefix.
  return "CGM " + std::string(text, static_cast<std::size_t>(std::clamp(length, 0, 60)));
}

}  // namespace

void writeMetafileHeader(int scheme) {
  State& s = state();
  s.defaultTable = {Rgb{0, 0, 0},     Rgb{255, 255, 255}, Rgb{255, 0, 0},   Rgb{0, 255, 0},
                    Rgb{0, 0, 255},   Rgb{0, 255, 255},   Rgb{255, 0, 255}, Rgb{255, 255, 0}};
  // A scheme other than 0 exchanges the first two colours, giving a white background and black as
  // colour 1.
  if (scheme != 0) std::swap(s.defaultTable[0], s.defaultTable[1]);
  const bool character = s.variant == kCharacter;
  const bool clear = s.variant == kClearText;

  beginElement(0, 1);
  if (character) {
    s.buf.push_back(0x1B);
    s.buf.push_back(0x5C);
  }
  putString(metafileName());
  endElement();

  beginElement(1, 1);
  putInt(1);
  endElement();
  beginElement(1, 2);
  putString(kDescription);
  endElement();
  beginElement(1, 3);
  putKeyword("REAL", 1);
  endElement();
  beginElement(1, 4);
  precision(16, -32767, 32767);
  endElement();
  beginElement(1, 5);
  realPrecision();
  endElement();
  beginElement(1, 6);
  // The clear-text limits are those of a signed 14-bit number, 2^13 - 1 = 8191.
  precision(character ? 14 : 16, -8191, 8191);
  endElement();
  beginElement(1, 7);
  // The clear text names the greatest component, 2^8 - 1 = 255, where the byte encodings name the
  // 8 bits.
  putInt(clear ? 255 : 8);
  endElement();
  beginElement(1, 8);
  putInt(clear ? 32767 : 16);
  endElement();
  beginElement(1, 9);
  putInt(32767);
  endElement();
  beginElement(1, 10);
  putColour(Rgb{0, 0, 0});
  putColour(Rgb{255, 255, 255});
  endElement();
  beginElement(1, 11);
  if (s.variant == kBinary) {
    putInts(std::array{1, -1, 1});
  } else {
    putString(character ? "A" : "DRAWINGPLUS");
  }
  endElement();
  beginElement(1, 14);
  for (char tail : kCharacterSets) {
    putKeyword("STD94", 0);
    putString(std::string_view(&tail, 1));
  }
  endElement();

  // The defaults element stays open around the elements that follow; beginning 1, 12 a second time
  // below closes it.
  beginElement(1, 12);
  beginElement(3, 2);
  realPrecision();
  endElement();
  beginElement(2, 4);
  putKeyword("ABSOLUTE", 0);
  endElement();
  if (s.vdcExtent) {
    beginElement(2, 6);
    putPoint(Point{0, 0});
    putPoint(Point{s.plw, s.plh});
    endElement();
  }
  beginElement(5, 11);
  putKeyword("STROKE", 2);
  endElement();
  // With 1 taken as already in force, the element is written only when another character set was
  // asked for.
  s.cache.charSet = 1;
  setAttribute("ILANGC", s.charSetIndex);
  writeColourTable(0, s.defaultTable);
  beginElement(1, 12);
  endElement();
}

void writeColourTable(int start, std::span<const Rgb> colours) {
  State& s = state();
  if (start > 255 || colours.empty()) return;
  // Entries past 255 are dropped: ten colours from 250 end at 255, so six are written.
  const int last = std::min(start + static_cast<int>(colours.size()) - 1, 255);
  // Inside the header's defaults the enclosing element is still open, so the buffer is not written
  // out there.
  if (!s.defaults) writeOut();
  beginElement(5, 34);
  // Two bytes for the start index and three for each colour: six colours need 20.
  setLength(static_cast<std::size_t>(3 * (last - start + 1) + 2));
  putInt(start);
  if (s.variant == kCharacter) putInt(0);
  for (int i = start; i <= last; ++i) {
    writeOutIfFull();
    putColour(colours[static_cast<std::size_t>(i - start)]);
  }
  endElement();
  if (!s.defaults) writeOut();
  // Entry 0 is also the background, which the next beginPicture writes.
  if (start == 0) s.background = colours[0];
}

// Attributes return to the metafile's defaults at each new picture, so the cache must forget the
// old values or needed elements would be skipped. The character set is the exception, as the
// header made the chosen one the default.
void resetPictureCaches() {
  State& s = state();
  s.cache = AttributeCache{};
  s.cache.charSet = s.charSetIndex;
}

void beginPicture(int argument) {
  State& s = state();
  // The first call, from open(), finds no picture to end.
  if (s.pictureOpen) {
    beginElement(0, 5);
    endElement();
    s.pictureOpen = false;
  }
  if (argument == 255) {
    beginElement(0, 2);
    endElement();
    completeFile();
    // Set only after END METAFILE is written; from then on command() writes nothing more.
    s.ended = true;
    return;
  }
  resetPictureCaches();
  ++s.pictureNumber;
  char name[24];
  // Numbers past 999 no longer fit the three places and become stars; 7 gives two extra spaces
  // before the digit.
  if (s.pictureNumber > 999) {
    std::snprintf(name, sizeof name, "PICTURE ***");
  } else {
    std::snprintf(name, sizeof name, "PICTURE %3d", s.pictureNumber);
  }
  beginElement(0, 3);
  putString(name);
  endElement();
  beginElement(2, 7);
  putColour(s.background);
  endElement();
  // VDC units are centimetres in metric mode, so the scale factor is 10 millimetres to the unit.
  if (s.metric) {
    beginElement(2, 1);
    putKeyword("METRIC", 1);
    if (s.variant == kBinary) {
      // The metric scale factor is always a 32-bit floating-point value.
      const auto bits = std::bit_cast<std::uint32_t>(10.0f);
      // The most significant byte goes first: 10.0 is 0x41200000 and gives 41, 20, 00, 00.
      for (int shift = 24; shift >= 0; shift -= 8) s.buf.push_back(static_cast<unsigned char>(bits >> shift));
    } else {
      putReal(10.0);
    }
    endElement();
  }
  // The background and scaling elements must stand before this one, which begins the picture body.
  beginElement(0, 4);
  endElement();
  completeFile();
  s.pictureOpen = true;
}

}  // namespace wr::cgm
