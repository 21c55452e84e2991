// graphics/kernel/gstate.h: the kernel state GSTATE, for the kernel's own
// sources only. One block for the whole run; every drawing call reads it,
// so it is an inline object of namespace scope (see docs/conventions.md).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "graphics/kernel/driver.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/transform.h"

namespace wr::gk {

// Routine numbers of the public kernel routines.
namespace rno {
inline constexpr int OPNFIL = 0, NITDEV = 1, RLSDEV = 2, SELDEV = 3, CLRDEV = 4, INQDRV = 5, INQDST = 6,
                     RLSBUF = 7, NITOPT = 14, VIMB = 17, DEVOPT = 19, WINDW = 20, WINDW3 = 21,
                     CLICTL = 22, MODTRN = 23, TRAN = 24, COMP = 25, IDEN = 26, XLAT3 = 28,
                     SCAL = 30, ROTAD = 33, SAVTRN = 34, BGNTRN = 35, ENDTRN = 36, PERS = 37,
                     AXON = 38, VPORT = 40, BGNPIC = 60, ENDPIC = 61, SOFCHA = 90, CESCAP = 91,
                     LINE3 = 104, LINE = 106, LINER = 107, POLY3 = 132, POLY = 134, CHARC = 145,
                     MARKER = 146, RETAIN = 166, CSIZES = 190, CROTA = 193, CROTAD = 194,
                     CJUST = 195, CFONT = 196, MSIZE = 198, COTIND = 200, COTRGB = 201,
                     COTHLS = 202, NDCWIN = 247, WINNDC = 248, WINUSR = 249, USRWIN = 250,
                     DATDEV = 300, DATWIN = 306, DATATR = 310, DATCIR = 311, DATCHR = 313,
                     DATCXC = 316, DATMAR = 318, DATUSR = 320, SELDWI = 403, MRKDEV = 8,
                     BAKDEV = 9;
}

inline constexpr int kSlots = 4;
inline constexpr int kStyles = 8;  // fill styles 3 to 10 of the style table

// One open device.
struct DeviceSlot {
  int type = 0;  // device type, 0 free
  int kind = 0;
  int reply2 = 0;
  int caps = 0;
  int patternStyles = 0;
  int hatchStyles = 0;
  int window = 1;
  std::array<int, 8> colourCodes{};
  std::array<bool, kStyles> hatchSent{};
  std::array<bool, kStyles> patternSent{};
};

struct GState {
  // kernel control: word 0 the started flag, 1..9 the plotting layers'
  std::array<int, 10> control{};
  ErrRec err;
  std::array<int, 128> chrtab{};
  int callStatus = 0;  // status of the public call in progress
  bool dropOutput = false;  // a refusal ended the picture during this call
  bool inRefusal = false;   // a refusal is ending the picture
  bool closing = false;     // G1CLOS is closing the devices

  // windows, viewport, transformation
  int windowDim = 0;
  std::array<float, 6> windowLim{0, 1, 0, 1, 0, 1};
  std::array<float, 6> windowGeom{1, 0.5f, 1, 0.5f, 1, 0.5f};
  int vportDim = 0;
  std::array<float, 6> vportGeom{1, 0.5f, 1, 0.5f, 1, 0.5f};
  float geomEps = 1e-6f;
  Mat4 model{};
  bool modelActive = false;
  int composeMode = 0;
  int tranDepth = 0;
  std::array<Mat4, 10> tranStack{};
  std::array<bool, 10> tranActive{};
  int packedModes = 0;
  Mat4 work{};
  Vec4 workVector{};
  Mat4 userInverse{};

  // lines and current point
  bool clipOn = false;
  std::array<float, 3> curPoint{};
  Vec4 prevPoint{};
  bool penUp = false;
  int devLineType = 1;
  float markerSize = 0;
  bool markerSizeNew = false;

  // pictures
  int picture = 0;
  int outputDropped = -1;
  int retain = 0;
  int abandoned = 0;  // code that abandoned the last picture, 0 none

  // devices
  std::array<DeviceSlot, kSlots + 1> slot{};  // slot[1..4]
  int curSlot = 0;  // 1..4; 0 none, not reported; -1 none, reported
  int curType = 0;
  int curExt = -1;
  int background = -1;
  DevCtl ctl;
  DrvBuf buf;
  int chainHead = 0;

  // text attributes
  int escChar = 42;
  std::array<float, 2> charSize{0.0125f, 0.025f};
  bool charSizeSet = false;
  std::array<float, 2> charBody{0.7f, 0.5f};
  float charAngle = 0, charSin = 0, charCos = 1, charShear = 0;
  std::array<float, 2> textJust{};
  int fontReq = 0, softFont = 0, textLang = 2;
  bool softText = true;
  bool fontNew = false, bodyNew = false, justNew = false;

  // colour and attribute words of DATATR
  int colourIndex = 1;
  std::array<int, 4> attrWords{0, 0, 0, 1};
  std::array<float, 2> attrReals{0.5f, 0};

  // device options
  std::array<std::int64_t, 20> text1{};
  std::array<int, 20> text2{};
  std::array<std::string, 10> names{};
  std::array<int, 10> nameLen{};
  std::int64_t parentWindow = 0;

  // circle approximation
  int circPieces = 1;
  float circTol = 0;

  // fill style of the polygon being drawn (its ITYPE)
  int fillStyle = 1;
};

// The polygon clipper's state between its calls (a polygon from its first
// vertex to its end) and its output arrays.
struct ClipStage {
  Vec4 first{}, last{};
  int pending = 0;
};
struct ClipperState {
  std::array<ClipStage, 7> stage{};  // stage[1..6]
  int lowest = 999;
  int outputState = 1;
  std::array<float, 3> firstOut{};
  int mode = 0;
  int count = 0;
  std::array<float, 10002> x{}, y{}, z{};  // filled from index 1
};
ClipperState& clipper();

inline GState g;

// Starts the kernel with every default (first entry check and VIMB).
void startKernel();
// Puts a status into the call in progress.
inline void noteStatus(int code) { g.callStatus = code; }

// Raises an error that ordinary data can cause: severities 1 and 2 as
// G1ERR; 3 and 4 are reported, an open picture is ended and abandoned and
// the call is refused. Returns the code.
int g1Report(int code, int value);
// The range check of an argument whose value data can bring out of range:
// false (after the refusal) when it is outside.
bool g1CheckRange(int argument, int value, int minimum, int maximum);

// Emitters and router.
void G1EMT0(int cls, int type);
void G1EMT1(int cls, int type, int value);
void G1EMTN(int cls, int type, std::span<const int> values, int n);
void G1EMTR(int cls, int type, std::span<const float> values, int n);
void G1ROUT();
void G1DRSW(int opcode);
void G1DCTL(int count, int function);

// Devices: make current (-1 none); clear the current device; describe.
void G1CURD(int device);
void G1CLRD(int mode);
void G1DDSC(std::span<int> ints, int ni, std::span<float> reals, int nr);
// Ends the open picture as ENDPIC does.
void endPicture();
// Sets every device-option field back to none.
void clearDeviceOptions();
// The defaults of the device-type part of DEVTAB.
void startDeviceTable();
// The current device's slot record; slot 0 (all zero) when none.
inline DeviceSlot& currentSlot() { return g.slot[g.curSlot > 0 ? g.curSlot : 0]; }

// Puts the driver table back to its defaults.
void resetDriverTable();

// ---- lines, polygons, markers ----
// The line path: the point in g.workVector with its line type and point
// kind (0 absolute, 1 relative, 2 relative text end, 3 relative anchor).
void G1DRAW(int lineType, int kind);
// The outcode of a point in window coordinates.
int G1OUTC(const std::array<float, 3>& p);
// A relative move or line in user coordinates through the line path; the
// current point moves with it when `moveCurrent`.
void relativeLine(float dx, float dy, int lineType, int kind, bool moveCurrent);
// Selects line type 1 on the device unless it is the current one.
void selectSolidLine();

// ---- polygon clipping and fills ----
// One vertex (g.workVector) of a polygon: code 0 first, > 0 next, < 0 end;
// mode 0 draw only, 1 collect only, 2 collect and draw.
void G1PCLP(int code, int mode);
void G1HTCH(std::span<float> x, std::span<float> y, std::span<float> z, int n);
void G1PATF(std::span<float> x, std::span<float> y, std::span<float> z, int n);
void G1FDEF(int mode, int style);
void G1SCAN(int mode, std::span<float> x, std::span<float> y, std::span<float> z, int n);
void G1RMAT(Mat4& m);
// The style-table row (3 to 10) that a fill style uses.
int styleRow(int style);

// ---- coordinate conversions (no entry check, no state but the inverse) ----
void ndcToWindow(const std::array<float, 3>& n, std::array<float, 3>& w);
void windowToNdc(const std::array<float, 3>& w, std::array<float, 3>& n);
void userToWindow(const std::array<float, 3>& u, std::array<float, 3>& w);
// Mode 1 inverts the modelling matrix first (a singular one is refused:
// false); mode 0 uses the inverse kept from the last mode 1.
bool windowToUser(int mode, const std::array<float, 3>& w, std::array<float, 3>& u);

// ---- text ----
// Draws one glyph of the proportional stroke font 1 to 7 at the drawing
// position and moves on to the next glyph's origin.
void G1PGLY(int font, int code);
// The advance of a glyph of font 1 to 7 in units of 1/21 of the cell.
int fontGlyphWidth(int font, int code);
// Draws one character of the byte-coded stroke font at the drawing
// position; (uLast, vLast) is where its strokes ended, relative to it.
void G1STRK(int code, float& uLast, float& vLast);
// The clip code of a user point taken relative to the current point.
int G1RPNT(const std::array<float, 3>& point);
// Byte n (from 0) of a text stored four bytes to a word, byte 0 lowest.
int G1TBYT(std::span<const int> words, int n);
// The counter plus 1; the counter becomes 0 when the flag is set, else
// the counter plus 1.
int G1CCNT(int flag, int& counter);

}  // namespace wr::gk
