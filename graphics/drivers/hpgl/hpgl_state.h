// graphics/drivers/hpgl/hpgl_state.h: the HP-GL driver's state block and
// its lowest layer (output, numbers, pen moves, replies), for the driver's
// own sources.
#pragma once

#include <array>

#include "graphics/drivers/hpgl/hpgl.h"
#include "graphics/kernel/driver.h"

namespace wr::hpgl {

struct State {
  // output and replies
  int descriptor = 1;
  std::array<int, 228> buffer{};
  int fill = 0;
  int writeError = 0;
  int noReply = 0;  // 0, or the status a reply that never came is answered with
  bool silent = false;  // a reply has timed out: no further waits
  bool plotterOn = false;
  bool inOpen = false;
  // pen and moves
  int penDown = 0;
  int moveMode = 1;
  int lastX = 0, lastY = 0;
  int pendingMove = 0;
  int curX = 0, curY = 0;
  float curRX = 0, curRY = 0;
  float ax = 0, ay = 0, cx = 0, cy = 0;
  // model and plotter
  int model = 0, pens = 0, paper = 0;
  bool offline = true, fixedPattern = false, enhanced7440 = false, autoSheet = false, operatorPen = false;
  int pictureOpen = 0;
  int digX = 0, digY = 0, digPen = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float scale = 1;  // plotter units per kernel unit
  float originX = 0, originY = 0;
  std::array<double, 6> describe{};
  std::array<int, 11> charSets{};
  int capX = 1;  // capability integer 15
  // attributes
  int requestedPen = 1, currentPen = -1;
  int requestedLineType = 1, currentLineType = -1;
  float patternScale = 1, writtenScale = 1, defaultPattern = 1.623f;
  float width = 0;
  bool sheetPending = false;
  int sheetChange = 0;
  bool penSetup = false, penChange = false;
  float vw = 1, vx = 0.5f, vh = 1, vy = 0.5f, ww = 1, wx = 0.5f, wh = 1, wy = 0.5f;
  float sx = 1, sy = 1, ox = 0, oy = 0;
  bool mappingValid = false;
  float charWidth = 0.67f, charHeight = 1;
  int national = 2;
  int writtenSet = -1;
  float sizeW = 0, sizeH = 0, runW = -1, riseW = -1, extraK = 0, extraJ = 0, slantW = 0;
  bool alternate = false;
  bool ended = false;
};

State& st();
const HpglTiming& timing();

void put(int code);
void put2(char a, char b);
void putText(const char* text);
void flush();
void putInt(int n);
void putReal(double r);
void penMove(int x, int y, int pen);  // HPGXY
void switchPlotter(int on);           // HPGONF
void pause(int ms);                    // online only
void escape(const char* text);         // ESC then the text
// One reply line awaited for a bounded time; false when none came.
bool readReply(std::array<int, 80>& line, int& length);
int reply();  // HPGRPL: the reply status

void limits();       // HPGLIM
void setUp();        // HPGSET
void acknowledge();  // HPGACK
void computeMapping();
void setLineType();

void command(DrvBuf& buffer);
void text(const DrvBuf& buffer, int count);
void marker(int n);

}  // namespace wr::hpgl
