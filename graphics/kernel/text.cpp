// graphics/kernel/text.cpp: text at the current point: the scanner of
// escape sequences, pieces of up to 80 characters, hardware text (the
// device draws the characters), software text (stroke fonts through the
// line path), measuring, and the character attributes.
#include <algorithm>
#include <cmath>

#include "graphics/kernel/gstate.h"
#include "graphics/kernel/primitives.h"

namespace wr {

using gk::g;
namespace rno = gk::rno;

namespace {

// Draws and measures text that a Scanner cuts into pieces of character codes, each with a status
// telling why it ended. CHARC shifts the start for justification, then hands each piece to
// hardwarePiece or softwarePiece, which check its box against the window and advance the current
// point along the baseline. G1TEXT runs the same scanner for widths, either from the character
// sizes or by asking the device. The attribute routines store values in g and mark those the
// device must receive before its next text.
constexpr int kPiece = 80;
constexpr float kDegree = 0.017453292f;

// Scanner statuses.
constexpr int kFull = 1, kEnd = 2, kReturn = 3, kNewLine = 4, kError = 6;

struct V2 {
  float x, y;
};

// The directions of the text: u along the baseline, v up, `up` the
// sheared character height.
struct Frame {
  V2 u, v, up;
  float w, h;
};

Frame frame() {
  const float c = g.charCos, s = g.charSin, sh = g.charShear, h = g.charSize[1];
  // At angle 0 with shear 0.2 and height 10, `up` is (2, 10). The stored sine and cosine are used,
  // not the angle.
  return {{c, s}, {-s, c}, {h * (c * sh - s), h * (c + s * sh)}, g.charSize[0], h};
}

bool strokeFont() { return g.softText && g.softFont >= 1 && g.softFont <= 7; }

// Reads a text piece by piece; each CHARC starts with unchanged characters.
class Scanner {
 public:
  // Keeps a view, not a copy, so the text must outlive the scanner. Lower case and a pending shift
  // carry over from one piece to the next.
  explicit Scanner(std::string_view text) : text_(text) {}

  // The array codes must have room for kPiece entries. A text of exactly 80 plain characters gives
  // kFull first and then kEnd with n = 0.
  int next(int* codes, int& n) {
    n = 0;
    for (;;) {
      if (pos_ >= text_.size()) return kEnd;
      int c = static_cast<unsigned char>(text_[pos_++]);
      // Tested before the escape character, so a shifted escape character is shifted like any
      // other and starts no sequence.
      if (shift_) {
        c += 128;
        shift_ = false;
      } else if (c == g.escChar) {
        if (pos_ >= text_.size()) return kEnd;
        const int d = static_cast<unsigned char>(text_[pos_++]);
        switch (d) {
          case '.':
            pos_ = text_.size();
            return kEnd;
          case 'C': return kReturn;
          case 'N': return kNewLine;
          case 'L': lower_ = true; continue;
          case 'U': lower_ = false; continue;
          case 'P': continue;
          case 'S': shift_ = true; continue;
          default:
            if (d != g.escChar) {
              G1ERR(172, 0);
              return kError;
            }
            // A doubled escape character goes in as it is, without the lower-case change below.
            codes[n++] = d;
            if (n == kPiece) return kFull;
            continue;
        }
      }
      if (c == 0) {
        // Three zero characters in a row are an error; one or two become blanks.
        if (++nuls_ == 3) {
          G1ERR(172, 0);
          return kError;
        }
      } else {
        nuls_ = 0;
      }
      if (lower_ && c >= 65 && c <= 93) c += 32;
      if (c < 32) c = 32;
      // These codes have no glyph slot in the stroke fonts: fontGlyph leaves out 176 to 223 for
      // font 6 and 128 to 159 for the others.
      if (g.softText && g.softFont == 6) {
        if (c >= 176 && c <= 223) c = 32;
      } else if (c >= 128 && c <= 159) {
        c = 32;
      }
      codes[n++] = c;
      if (n == kPiece) return kFull;
    }
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  bool lower_ = false, shift_ = false;
  int nuls_ = 0;
};

// The width of a piece: n cells, or the glyphs' advances in a stroke font.
float pieceWidth(const int* codes, int n) {
  if (!strokeFont()) return static_cast<float>(n) * g.charSize[0];
  // Summed as whole units and scaled once. G1PGLY advances by the same widths, so the sum matches
  // the strokes.
  int units = 0;
  for (int i = 0; i < n; ++i) units += gk::fontGlyphWidth(g.softFont, codes[i]);
  return g.charSize[0] * static_cast<float>(units) / 21;
}

std::array<float, 3> offset(V2 d) { return {g.curPoint[0] + d.x, g.curPoint[1] + d.y, g.curPoint[2]}; }

// Visibility of the box from the drawing position over the advance and
// the height: 0 visible, 1 partly, 4 invisible. The advance is taken off
// the line displacement.
int G1TBOX(const Frame& f, float advance, V2& lineDisp) {
  const V2 a{advance * f.u.x, advance * f.u.y};
  // Done before the clipping test, so that a carriage return finds the line start whether clipping
  // is on or not.
  lineDisp.x -= a.x;
  lineDisp.y -= a.y;
  if (!g.clipOn) return 0;
  const int c[4] = {gk::G1RPNT(offset({0, 0})), gk::G1RPNT(offset(a)), gk::G1RPNT(offset(f.up)),
                    gk::G1RPNT(offset({a.x + f.up.x, a.y + f.up.y}))};
  if ((c[0] | c[1] | c[2] | c[3]) == 0) return 0;
  // All corners share an outside side, so nothing can be visible. The result 1 means undecided:
  // such a box may still lie wholly outside.
  if ((c[0] & c[1] & c[2] & c[3]) != 0) return 4;
  return 1;
}

void move(const Frame& f, float along) { gk::relativeLine(along * f.u.x, along * f.u.y, 0, 1, true); }

void sendCodes(int type, const int* codes, int n) {
  DrvBuf& b = g.buf;
  // Two codes share a word, the first in the high byte. Three codes take two words, the last one
  // filled up with 0.
  const int words = (n + 1) / 2;
  for (int i = 0; i < words; ++i) {
    const int first = codes[2 * i];
    const int second = 2 * i + 1 < n ? codes[2 * i + 1] : 0;
    b.word[static_cast<std::size_t>(2 + i)] = (first << 8) | second;
  }
  b.command() = picCommand(pic::kText, type, n);
  b.count() = words + 1;
  gk::G1ROUT();
}

void sendFont() {
  // One flag covers language and font, so a change of either has to set it to reach the device.
  if (!g.fontNew) return;
  gk::G1EMT1(pic::kControl, pic::kLanguage, g.textLang);
  gk::G1EMT1(pic::kControl, pic::kFont, g.fontReq);
  g.fontNew = false;
}

void sendBody() {
  if (!g.bodyNew) return;
  gk::G1EMTR(pic::kAttribute, pic::kCharBody, g.charBody, 2);
  g.bodyNew = false;
}

void sendJust() {
  if (!g.justNew) return;
  gk::G1EMTR(pic::kAttribute, pic::kJustify, g.textJust, 2);
  g.justNew = false;
}

void hardwarePiece(const Frame& f, const int* codes, int n, V2& lineDisp) {
  const float advance = static_cast<float>(n) * f.w;
  int visible = G1TBOX(f, advance, lineDisp);
  const bool clip = g.clipOn;
  // Visibility is already settled by the box, so the moves and the text go out unclipped. Each way
  // out must put the saved switch back.
  g.clipOn = false;
  int first = 0, count = n;
  if (visible == 1) {
    // The first run of characters whose bodies lie wholly inside.
    first = -1;
    count = 0;
    // The test covers 0.7 of the width and half the height vector. It measures from the current
    // point, so it has to finish before the first move.
    for (int i = 0; i < n; ++i) {
      const V2 o{static_cast<float>(i) * f.w * f.u.x, static_cast<float>(i) * f.w * f.u.y};
      const V2 r{o.x + 0.7f * f.w * f.u.x, o.y + 0.7f * f.w * f.u.y};
      const V2 t{0.5f * f.up.x, 0.5f * f.up.y};
      const bool inside = gk::G1RPNT(offset(o)) == 0 && gk::G1RPNT(offset(r)) == 0 &&
                          gk::G1RPNT(offset({o.x + t.x, o.y + t.y})) == 0 &&
                          gk::G1RPNT(offset({r.x + t.x, r.y + t.y})) == 0;
      if (inside) {
        if (first < 0) first = i;
        ++count;
      } else if (first >= 0) {
        // Stops at the first gap; characters further on are not drawn, even when they are inside.
        break;
      }
    }
    if (first < 0) visible = 4;
  }
  if (visible == 4) {
    move(f, advance);
    g.clipOn = clip;
    return;
  }
  // With 10 characters of which 3 to 7 are inside, this moves 3 widths, draws 5 and moves 2, so
  // the current point still advances by the whole piece.
  if (first > 0) move(f, static_cast<float>(first) * f.w);
  sendFont();
  // The height vector is set before G1DRAW, and the baseline follows through relativeLine; both
  // precede the character codes.
  g.workVector = {f.up.x, f.up.y, 0, 0};
  gk::G1DRAW(1, 3);
  const float drawn = static_cast<float>(count) * f.w;
  gk::relativeLine(drawn * f.u.x, drawn * f.u.y, 1, 2, true);
  sendBody();
  sendJust();
  sendCodes(pic::kHardwareText, codes + first, count);
  const int rest = n - first - count;
  if (rest > 0) move(f, static_cast<float>(rest) * f.w);
  g.clipOn = clip;
}

void softwarePiece(const Frame& f, const int* codes, int n, V2& lineDisp) {
  const float advance = pieceWidth(codes, n);
  const int visible = G1TBOX(f, advance, lineDisp);
  const bool clip = g.clipOn;
  if (strokeFont()) {
    // A wholly visible piece needs no clipping of its strokes. Any other result leaves the switch
    // as it was, and the strokes are clipped one by one.
    if (visible == 0) g.clipOn = false;
    for (int i = 0; i < n; ++i) gk::G1PGLY(g.softFont, codes[i]);
    // The strokes are sent without updating curPoint, so the advance is added here once for the
    // whole piece.
    g.curPoint[0] += advance * f.u.x;
    g.curPoint[1] += advance * f.u.y;
    g.clipOn = clip;
    return;
  }
  if (visible == 4) {
    move(f, advance);
    return;
  }
  if (visible == 0) g.clipOn = false;
  if (n > 2 && visible == 0 && (gk::currentSlot().reply2 & 0x2) != 0) {
    // The device strokes the text itself under the character matrix.
    sendBody();
    // The device starts its strokes at its own pen position, so a pending move must be sent first,
    // with the fourth component divided out.
    if (g.penUp) {
      const Vec4& p = g.prevPoint;
      const std::array<float, 3> at{p[0] / p[3], p[1] / p[3], p[2] / p[3]};
      gk::G1EMTR(pic::kPoint, pic::kMove, at, 3);
      g.penUp = false;
    }
    gk::selectSolidLine();
    Mat4 m{};
    G1IDEN(m);
    // The columns take the unit cell to the character cell: x along the baseline by the width, y
    // along the sheared height. The model is multiplied in afterwards, since the device receives
    // plain numbers.
    m[0] = f.w * f.u.x;
    m[1] = f.w * f.u.y;
    m[4] = f.up.x;
    m[5] = f.up.y;
    if (g.modelActive) G1MMUL(g.model, m, m);
    gk::G1EMTR(pic::kAttribute, pic::kCharMatrix, m, 16);
    sendCodes(pic::kStrokeText, codes, n);
    // Ends the character matrix so that it does not apply to later output.
    gk::G1EMT1(pic::kAttribute, pic::kCharMatrixEnd, 0);
    move(f, advance);
  } else {
    for (int i = 0; i < n; ++i) {
      float ul = 0, vl = 0;
      gk::G1STRK(codes[i], ul, vl);
      // Goes from the end of the last stroke to the origin of the next cell; over n characters
      // this adds up to the advance.
      gk::relativeLine(f.w * f.u.x - ul, f.w * f.u.y - vl, 0, 1, false);
    }
    g.curPoint[0] += advance * f.u.x;
    g.curPoint[1] += advance * f.u.y;
  }
  g.clipOn = clip;
}

// The width of a piece as the device measures it.
float deviceWidth(const Frame& f, const int* codes, int n) {
  // These go first because they use the same buffer that is filled with codes below.
  sendFont();
  sendBody();
  sendJust();
  DrvBuf& b = g.buf;
  b.word[1] = -n;
  // One code to a word here, unlike the packed form of sendCodes.
  for (int i = 0; i < n; ++i) b.word[static_cast<std::size_t>(2 + i)] = codes[i];
  b.count() = n + 1;
  const std::array<float, 3> origin = g.curPoint;
  const float est = static_cast<float>(n) * f.w;
  std::array<float, 3> w, o, e, u;
  gk::userToWindow(origin, w);
  gk::windowToNdc(w, o);
  gk::userToWindow({origin[0] + est * f.u.x, origin[1] + est * f.u.y, origin[2]}, w);
  gk::windowToNdc(w, e);
  gk::userToWindow({origin[0] + f.up.x, origin[1] + f.up.y, origin[2]}, w);
  gk::windowToNdc(w, u);
  DevCtl& c = g.ctl;
  c.p(1) = -n;
  // The request carries the estimated baseline and the height as displacements. The answer is read
  // from the same parameters 2 and 3, so when G1DCTL drops the call the estimate comes back.
  c.setRealP(2, e[0] - o[0]);
  c.setRealP(3, e[1] - o[1]);
  c.setRealP(4, u[0] - o[0]);
  c.setRealP(5, u[1] - o[1]);
  gk::G1DCTL(5, ctl::kMeasureText);
  const std::array<float, 3> end{o[0] + c.realP(2), o[1] + c.realP(3), o[2]};
  std::array<float, 3> user;
  gk::ndcToWindow(end, w);
  // A point that cannot be taken back to user coordinates leaves the estimate of n cells.
  if (!gk::windowToUser(1, w, user)) return est;
  const float dx = user[0] - origin[0], dy = user[1] - origin[1], dz = user[2] - origin[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The widest line and the number of lines; false after a string error.
// The device measures the pieces when asked (DATCXC) while a picture is
// open, text is in hardware and the device offers it.
bool G1TEXT(std::string_view text, bool deviceMayMeasure, float& width, int& lines) {
  const Frame f = frame();
  const bool byDevice = deviceMayMeasure && g.picture != 0 && !g.softText &&
                        (gk::currentSlot().reply2 & 0x100) != 0;
  // The space after the last character of a line does not count: five cells of width 10 measure
  // 47. An empty line would give -3, and the maximum with 0 turns it into 0.
  const float gap = strokeFont() ? 0.0f : 0.3f * f.w;
  Scanner scan(text);
  int codes[kPiece];
  float line = 0, widest = 0;
  lines = 1;
  for (;;) {
    int n = 0;
    const int status = scan.next(codes, n);
    if (status == kError) return false;
    if (n > 0) line += byDevice ? deviceWidth(f, codes, n) : pieceWidth(codes, n);
    if (status == kEnd || status == kReturn || status == kNewLine) {
      widest = std::max(widest, line - gap);
      line = 0;
      // A carriage return ends a line for the width but does not raise the number of lines.
      if (status == kNewLine) ++lines;
      if (status == kEnd) break;
    }
  }
  width = widest;
  return true;
}

}  // namespace

std::string literalText(std::string_view text) {
  std::string r;
  r.reserve(text.size());
  for (char c : text) {
    r += c;
    // With "*" as escape character "a*b" becomes "a**b". The character is read now, so a later
    // CESCAP makes the result unsuitable.
    if (static_cast<unsigned char>(c) == g.escChar) r += c;
  }
  return r;
}

int CHARC(std::string_view text) {
  if (!G1ENTR(rno::CHARC, entry::kPicture)) return g.callStatus;
  const Frame f = frame();
  // Justified text is measured before drawing, so a string error draws nothing. Without
  // justification the pieces ahead of the error are already out.
  const bool justified = std::fabs(g.textJust[0]) + std::fabs(g.textJust[1]) >= 1e-6f;
  const std::array<float, 3> savedCur = g.curPoint;
  const Vec4 savedPrev = g.prevPoint;
  if (justified) {
    float wt = 0;
    int lines = 0;
    if (!G1TEXT(text, false, wt, lines)) {
      g.curPoint = savedCur;
      g.prevPoint = savedPrev;
      return g.callStatus;
    }
    const float jx = g.textJust[0], jy = g.textJust[1];
    // With JX = 0.5 and a width of 47 the start moves back 23.5 along the baseline. JY counts in
    // heights of one line, at right angles to the baseline.
    gk::relativeLine(-jx * wt * f.u.x - jy * f.h * f.v.x, -jx * wt * f.u.y - jy * f.h * f.v.y, 0, 1, true);
  }
  Scanner scan(text);
  int codes[kPiece];
  V2 lineDisp{0, 0};
  int previous = 0;
  for (;;) {
    // After a full piece the line goes on, so the displacement must keep growing: 100 characters
    // come as 80 and 20, and a return has to go back over both.
    if (previous != kFull) lineDisp = {0, 0};
    int n = 0;
    const int status = scan.next(codes, n);
    if (n > 0) {
      if (g.softText) {
        softwarePiece(f, codes, n, lineDisp);
      } else {
        hardwarePiece(f, codes, n, lineDisp);
      }
    }
    if (status == kError || status == kEnd || g.dropOutput) break;
    if (status == kReturn) gk::relativeLine(lineDisp.x, lineDisp.y, 0, 1, true);
    if (status == kNewLine) {
      // Back to the line start and one character height down, at right angles to the baseline; at
      // angle 0 that is (0, -h).
      gk::relativeLine(lineDisp.x + f.h * g.charSin, lineDisp.y - f.h * g.charCos, 0, 1, true);
    }
    previous = status;
  }
  if (justified) {
    // Back to where the text began; the device's pen is elsewhere.
    g.curPoint = savedCur;
    g.prevPoint = savedPrev;
    g.penUp = true;
  }
  return g.callStatus;
}

int CSIZES(float width, float height) {
  if (!G1ENTR(rno::CSIZES, entry::kNone)) return g.callStatus;
  g.charSize = {width, height};
  g.charSizeSet = true;
  return g.callStatus;
}

namespace {

int setAngle(int routine, float radians) {
  if (!G1ENTR(routine, entry::kNone)) return g.callStatus;
  g.charAngle = radians;
  // Sine and cosine are kept with the angle because the drawing code reads only them; all three
  // must change together.
  g.charSin = std::sin(radians);
  g.charCos = std::cos(radians);
  return g.callStatus;
}

}  // namespace

int CROTA(float radians) { return setAngle(rno::CROTA, radians); }
int CROTAD(float degrees) { return setAngle(rno::CROTAD, degrees * kDegree); }

int CJUST(float jx, float jy) {
  if (!G1ENTR(rno::CJUST, entry::kNone)) return g.callStatus;
  g.textJust = {jx, jy};
  g.justNew = true;
  return g.callStatus;
}

int CFONT(int font) {
  if (!G1ENTR(rno::CFONT, entry::kNone)) return g.callStatus;
  g.err.argument = 1;
  font = G1RANG(font, 0, 127);
  g.fontReq = font;
  // Fonts above 7 exist for the device alone. For software text they give 0, which makes
  // strokeFont false and selects the byte-coded strokes.
  g.softFont = font <= 7 ? font : 0;
  g.fontNew = true;
  return g.callStatus;
}

int CESCAP(std::string_view character) {
  if (!G1ENTR(rno::CESCAP, entry::kNone)) return g.callStatus;
  // An empty text gives 0, which the range check refuses. Of a longer text the first character
  // counts.
  const int code = character.empty() ? 0 : static_cast<unsigned char>(character[0]);
  // The escape character is a setting of the user: one that cannot be
  // used is refused and the old one kept.
  if (!gk::g1CheckRange(1, code, 32, 127)) return g.callStatus;
  g.escChar = code;
  return g.callStatus;
}

int DATCHR(std::span<int> ints, int ni, std::span<float> reals, int nr) {
  if (!G1ENTR(rno::DATCHR, entry::kNone)) return g.callStatus;
  g.err.argument = 2;
  ni = G1RANG(ni, 0, 10000);
  g.err.argument = 4;
  nr = G1RANG(nr, 0, 10000);
  // The character sits in the low byte with three blanks above it, the byte order that G1TBYT
  // reads.
  const int escape = g.escChar | (' ' << 8) | (' ' << 16) | (' ' << 24);
  const int iv[4] = {g.softText ? 1 : 0, escape, g.textLang, g.fontReq};
  const float rv[10] = {g.charSize[0], g.charSize[1], g.charBody[0], g.charBody[1], g.charSin,
                        g.charCos,     g.charShear,   g.charAngle,   g.textJust[0], g.textJust[1]};
  // Copies as many values as were asked for, exist and fit the span; entries beyond that stay
  // unchanged.
  for (int i = 0; i < std::min({ni, 4, static_cast<int>(ints.size())}); ++i) ints[static_cast<std::size_t>(i)] = iv[i];
  for (int i = 0; i < std::min({nr, 10, static_cast<int>(reals.size())}); ++i) reals[static_cast<std::size_t>(i)] = rv[i];
  return g.callStatus;
}

int DATCXC(std::string_view text, float& width, int& lines) {
  if (!G1ENTR(rno::DATCXC, entry::kNone)) return g.callStatus;
  float w = 0;
  int n = 0;
  // The locals keep the caller's width and lines unchanged after a string error.
  if (G1TEXT(text, true, w, n)) {
    width = w;
    lines = n;
  }
  return g.callStatus;
}

}  // namespace wr
