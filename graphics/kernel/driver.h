// graphics/kernel/driver.h: the one protocol between the graphics kernel and
// every output driver: the picture code (command words and their classes),
// the driver buffer DRVBUF, the device control block DEVCTL, the table of
// driver entries by device type, and the kernel services a driver calls.
//
// Everything the kernel draws leaves it as picture code: a command word
// (class in bits 0-3, type in bits 4-7, from bit 8 an argument count or one
// inline argument) followed by integer or real argument words. The output
// router puts one command at a time into DRVBUF and calls the current
// device's driver with opcode 2; device control fills DEVCTL and calls it
// with opcode 4. A driver reads both blocks and answers through them.
//
// Drivers: each driver supplies one constant GraphicsDriver per device type
// it serves (in its own file under graphics/drivers/) and installs it with
// registerDriver(). The kernel never names a driver; a device type without
// a registered driver answers as the stub of an absent driver (its open is
// refused with "<code>-Driver not impl. or at least not loaded"), except
// the null device (type 2), which takes everything and draws nothing, and
// the screen and printer types (57, 7), which answer headless until the
// desktop interface registers its own drivers.
//
// State: the table of driver entries (one per process); DRVBUF and DEVCTL
// are part of the kernel state (g1Buffer(), g1Control()).
// Units: G1MSG writes on the standard output unit (STDUNT).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// ---- picture code ----
// Command classes and, per class, the types the kernel emits.
namespace pic {
inline constexpr int kProbe = 0;          // command word 0: is the driver present
inline constexpr int kDeviceWindow = 2;   // type 3: select device window (inline id)
inline constexpr int kAttribute = 4;      // real-valued attributes and geometry
inline constexpr int kPoint = 5;          // coordinates; no count in the word
inline constexpr int kText = 7;           // characters two per word, count inline
inline constexpr int kControl = 8;        // inline-valued attributes and device control
inline constexpr int kPicture = 10;       // begin (identifier from bit 4) / end (word 10)
inline constexpr int kColour = 11;        // colour, pattern and raster commands
inline constexpr int kFill = 12;          // software fill brackets and fill style

// class 2
inline constexpr int kSelectWindow = 3;
// class 4
inline constexpr int kJustify = 4;         // 2 reals: horizontal, vertical
inline constexpr int kMarkerSize = 6;      // 1 real
inline constexpr int kCharBody = 7;        // 2 reals: width and height parts
inline constexpr int kViewport = 9;        // 6 reals: x side, x centre, y ..., z ...
inline constexpr int kWindow = 11;         // 6 reals in the same order
inline constexpr int kCharMatrix = 12;     // 16 reals, 4 x 4 by columns
inline constexpr int kCharMatrixEnd = 14;  // inline 0
// class 5
inline constexpr int kMove = 1;
inline constexpr int kDraw = 3;
inline constexpr int kTextEnd = 5;     // point kind 2: end of a text
inline constexpr int kTextAnchor = 9;  // point kind 3: a direction, no move
// class 7
inline constexpr int kHardwareText = 1;
inline constexpr int kStrokeText = 2;
// class 8
inline constexpr int kMarker = 0;       // inline marker type
inline constexpr int kLineType = 1;     // inline 0..255
inline constexpr int kColourCode = 3;   // inline colour code (no colour table)
inline constexpr int kClear = 4;        // inline 0..255; 255 when released
inline constexpr int kPolygon = 11;     // inline interior type; 0 ends the polygon
inline constexpr int kLanguage = 12;    // inline national variant
inline constexpr int kFont = 13;        // inline font
// class 11
inline constexpr int kColourIndex = 0;  // 1 integer
inline constexpr int kColourTable = 1;  // first index, then r, g, b (0..255) per entry
inline constexpr int kPatternDef = 2;   // style (+256 when continued), nx, ny, cells
inline constexpr int kHatchDef = 3;     // style, 100 x angle in radians
inline constexpr int kPixelRun = 6;     // x, row, cell values
inline constexpr int kPatternSpan = 8;  // x1, x2, row
// class 12
inline constexpr int kSoftPattern = 0;  // inline 1 begin, 0 end
inline constexpr int kFillStyle = 1;    // inline 1 or 2
}  // namespace pic

// The command word of a class, a type and an inline argument (or count).
constexpr int picCommand(int cls, int type, int arg = 0) { return cls + type * 16 + arg * 256; }
constexpr int picClass(int word) { return word & 15; }
constexpr int picType(int word) { return (word >> 4) & 15; }
// The argument field: the count of argument words, or the inline argument.
constexpr int picArgument(int word) { return word >> 8; }
// Class 10: the picture identifier (0 for the end of picture).
constexpr int picPictureId(int word) { return word >> 4; }

// ---- DRVBUF ----
// The driver buffer: a status word, a count word (word 0) and 120 words
// numbered from 1. Word 1 is the command word, words 2 .. count its
// arguments (count = argument words + 1). Reals travel by their 32-bit
// pattern. The answer to "describe" puts its integers from word 1 and its
// reals in the real view, real k being word 80 + k (reals 1 to 40).
struct DrvBuf {
  static constexpr int kWords = 120;
  static constexpr int kRealBase = 80;

  int status = 0;                       // 0 done; set by the driver after opcode 2
  std::array<int, kWords + 1> word{};  // word[0] the count, word[1] the command word

  int& count() { return word[0]; }
  int count() const { return word[0]; }
  int& command() { return word[1]; }
  int command() const { return word[1]; }
  // Word i (1 to 120) read or written as a real.
  float real(int i) const { return std::bit_cast<float>(word[i]); }
  void setReal(int i, float v) { word[i] = std::bit_cast<int>(v); }
  // Real k (1 to 40) of the real view.
  float answerReal(int k) const { return real(kRealBase + k); }
  void setAnswerReal(int k, float v) { setReal(kRealBase + k, v); }
  // Character i (0-based) of a text command: two per word from word 2, the
  // first of a pair in bits 8 to 15.
  int textCode(int i) const { return (word[2 + i / 2] >> (i % 2 == 0 ? 8 : 0)) & 255; }
};

// ---- DEVCTL ----
// The control block: words 0 to 21; word 5 the control word (number of
// parameters x 256 + 64 + control function), words 6 to 21 the parameters
// p1 to p16. A driver takes the function from the low six bits.
struct DevCtl {
  static constexpr int kControlWord = 5;

  std::array<int, 22> word{};
  // At the open: the address of the kernel's picture-buffer chain head as
  // an opaque 64-bit handle (p2 itself stays 0: no 32-bit word holds it).
  std::int64_t address = 0;

  int& control() { return word[kControlWord]; }
  int control() const { return word[kControlWord]; }
  // The control function number (0 open, 1 describe, 2 record area,
  // 3 status, 7 flush, 10 measure text, 11 mark the output, 12 take the
  // output back to the mark).
  int function() const { return word[kControlWord] & 63; }
  int& p(int k) { return word[kControlWord + k]; }
  int p(int k) const { return word[kControlWord + k]; }
  float realP(int k) const { return std::bit_cast<float>(word[kControlWord + k]); }
  void setRealP(int k, float v) { word[kControlWord + k] = std::bit_cast<int>(v); }
};

// Control functions by their function code (64 + number) as the kernel sends them.
namespace ctl {
inline constexpr int kOpen = 64;
inline constexpr int kDescribe = 65;
inline constexpr int kRecordArea = 66;
inline constexpr int kStatus = 67;
inline constexpr int kFlush = 71;
inline constexpr int kMeasureText = 74;
inline constexpr int kMark = 75;
inline constexpr int kTakeBack = 76;
}  // namespace ctl

// Driver opcodes (DRVOP).
namespace drvop {
inline constexpr int kStart = 1;    // prepare for a new device, just before the open
inline constexpr int kCommand = 2;  // process the command in DRVBUF (word 0 probe)
inline constexpr int kEnd = 3;      // end the output and release the device
inline constexpr int kControl = 4;  // perform the control function in DEVCTL
}  // namespace drvop

// ---- the driver table ----
struct GraphicsDriver;
// One driver entry point: the entry (so that one body serves several
// entries), the kernel's driver buffer and control block.
using DriverCall = void (*)(const GraphicsDriver& self, DrvBuf& buffer, DevCtl& control);

// One entry of the table. `command` is required: it processes the command
// in the buffer and sets the buffer's status (0 done), and must leave a
// command word 0 (the probe) as it is. The others may stay empty; an empty
// slot ignores its opcode (an empty `control` answers nothing, so the open
// replies are 0 and the status after it is 0).
struct GraphicsDriver {
  std::string_view name;  // the entry's name, for example "PSDRV"
  int deviceType = 0;     // 1 to 62: its position in the device-type table
  DriverCall start = nullptr;    // opcode 1
  DriverCall command = nullptr;  // opcode 2 (required)
  DriverCall end = nullptr;      // opcode 3
  DriverCall control = nullptr;  // opcode 4
};

// Installs the entry for its device type, replacing what was there. The
// object must live as long as it is installed (a namespace-scope constant).
void registerDriver(const GraphicsDriver& driver);
// Puts the device type's own default back (the stub, the headless entry).
void unregisterDriver(int deviceType);
// The entry installed for a device type (1 to 62; any other type is
// served by the entry of type 1); none for the null device (type 2).
const GraphicsDriver* driverOf(int deviceType);

// ---- the device-type table ----
inline constexpr int kDeviceTypeCount = 62;
// The external device number of a device type 1 to 62; -1 for any other.
int deviceExternalNumber(int deviceType);
// The device type of an external number; 0 when no type has it.
int deviceTypeOf(int externalNumber);
// The name of the entry the table assigns to a device type ("PSDRV",
// "DRLASR"; "" for the null device and types outside 1 to 62).
std::string_view deviceEntryName(int deviceType);

// ---- the kernel's blocks ----
DrvBuf& g1Buffer();
DevCtl& g1Control();
// The current device type (0 none); the type whose driver is being called.
int g1CurrentDeviceType();

// ---- services for drivers ----
// Raise a kernel error: code = error number x 10 + severity; severities 3
// and 4 close all devices and end the program.
void G1ERR(int code, int value);
// One report line on the standard output unit: a blank, the label, a blank
// and the value right-aligned in 10 characters. Digits has no effect.
void G1MSG(std::string_view label, int value, int digits);
// The length of the text without its trailing blanks.
int G1LEN(std::string_view text);
// Opens a driver's output file: kind 3 or 8 only records the name (at most
// 40 characters, without trailing blanks) as window name 1 and gives 99;
// any other kind opens the name up to its first blank (at most 120
// characters, the first 79 used) for writing, created or emptied, and
// gives its descriptor, negative on failure.
int OPNFIL(int kind, std::string_view name);
// The next name of a series of plot files, one picture each: the character
// just before the last extensionLength characters is stepped, so that names
// run ... 8, 9, A ... Z, a ... z, 0 ... . False (name unchanged) when the
// name has no character before its extension.
bool stepSeriesName(std::string& name, std::size_t extensionLength);
// A header text: kind 1 "OMBRA(VIMB-F)", 3 the date (15 characters),
// 4 the time (8), 5 both (24); any other kind gives "?" with length 1.
// The text is cut to the field.
void G1HDTX(int kind, FText text, int& length);
// The device options set before the open: the first min(count1, 20) words
// of option text 1 (its first ten words are the option words of NITOPT),
// the first min(count2, 20) words of text 2, and for window names 1 to
// min(count3, 10) their lengths and their characters, blank-padded into
// consecutive elements of elementLength characters of names.
void G1DOPT(std::span<int> text1, int count1, std::span<int> text2, int count2,
            std::span<int> lengths, FText names, int elementLength, int count3);
// The 64-bit value of option word k (1 to 20) of text 1: a handle set with
// setDeviceOptionHandle, or the word itself.
std::int64_t deviceOptionHandle(int word);
// The parent-window handle stored by G1SPWN (an opaque 64-bit value).
void G1GPWN(std::int64_t& handle);
// The kernel's table of 128 character codes: entry i holds code i.
const std::array<int, 128>& CHRTAB();
// The stroke font: the first stroke byte of a character code 0 to 255 in
// a national variant (1 to 11; any other is taken as 2), codes below 32
// as the blank; and stroke byte number `pointer`.
int G1CHIX(int code, int variant);
int G1SBYT(int pointer);

}  // namespace wr
