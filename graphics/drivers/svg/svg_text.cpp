// graphics/drivers/svg/svg_text.cpp: texts as SVG text elements placed by
// a group transform, in fixed font families, with national characters.
#include <cmath>

#include "graphics/drivers/svg/svg_state.h"

namespace wr::svg {

namespace {

// Turns the character codes of a text command into an SVG text element inside a group whose
// transform places, turns, slants and stretches it. writeText takes its geometry from three points
// in the shared State, which must be set before the call: previous is the origin, p5 the far end
// of the baseline and p9 the top of the character box. It writes a new head from the font table
// unless the open element can go on, then hands each code to writeChar for national characters and
// XML references. State keeps the values of the last head, so that a following text can be
// compared with it.
struct Font {
  const char* family;
  float height, width, spacing;
  bool bold, italic, outline;
};

// State::font indexes this table directly, so the order is the font numbering and the font must be
// 0 to 19.
constexpr std::array<Font, 20> kFonts{{
    {"Courier New, Courier", 1.63997f, 0.99f, 1.43f, false, false, false},
    {"Arial, Helvetica", 1.3997f, 0.791f, 1.1f, false, false, false},
    {"Times New Roman, Times", 1.5103f, 0.782f, 1.1f, false, false, false},
    {"Times New Roman, Times", 1.5103f, 0.782f, 1.05f, false, true, false},
    {"Arial, Helvetica", 1.3997f, 0.791f, 1.1f, true, false, false},
    {"Garamond", 1.60183f, 0.78f, 1.1f, false, false, false},
    {"Times New Roman, Times", 1.5103f, 0.782f, 1.1f, true, false, false},
    {"Arial, Helvetica", 1.3997f, 0.791f, 1.1f, true, false, true},
    {"Verdana", 1.38444f, 0.882f, 1.15f, false, false, false},
    {"Georgia", 1.43936f, 0.816f, 1.1f, false, false, false},
    {"Palatino Linotype", 1.46072f, 0.757f, 1.1f, false, false, false},
    {"Garamond", 1.60183f, 0.78f, 1.18f, true, false, false},
    {"Verdana", 1.38444f, 0.993f, 1.3f, true, false, false},
    {"Georgia", 1.43936f, 0.921f, 1.21f, true, false, false},
    {"Palatino Linotype", 1.46072f, 0.757f, 1.1f, true, false, false},
    {"Georgia", 1.43936f, 0.921f, 1.21f, true, false, true},
    {"Times New Roman, Times", 1.5103f, 0.782f, 1.1f, true, false, true},
    {"Verdana", 1.38444f, 0.993f, 1.3f, true, false, true},
    {"Monotype Corsiva", 1.75439f, 0.791f, 1.1f, false, false, false},
    {"Wingdings", 1.33486f, 1.15f, 1.5f, false, false, false},
}};

// The national characters: codes 35 36 64 91 92 93 94 96 123 124 125 126;
// 0 keeps the character.
constexpr std::array<int, 12> kNationalCodes{35, 36, 64, 91, 92, 93, 94, 96, 123, 124, 125, 126};
// Row variant - 2, column as in kNationalCodes: variant 2 and code 91 give row 0, column 3, hence
// 198.
constexpr std::array<std::array<int, 12>, 10> kNational{{
    {0, 0, 0, 198, 216, 197, 0, 0, 230, 248, 229, 175},
    {0, 164, 0, 196, 214, 197, 0, 0, 228, 246, 229, 175},
    {0, 0, 167, 196, 214, 220, 0, 0, 228, 246, 252, 223},
    {163, 0, 224, 176, 231, 167, 0, 0, 233, 249, 232, 168},
    {163, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 175},
    {163, 0, 167, 176, 231, 233, 0, 249, 224, 242, 232, 236},
    {163, 0, 167, 161, 209, 191, 0, 0, 176, 241, 231, 0},
    {0, 0, 167, 195, 199, 213, 0, 0, 227, 231, 245, 176},
    {167, 0, 0, 198, 216, 197, 0, 0, 230, 248, 229, 0},
    {0, 164, 201, 196, 214, 197, 220, 233, 228, 246, 229, 252},
}};

void writeChar(int code) {
  const State& s = st();
  if (code < 32) return;  // control characters have no place in an XML text
  if (code >= 128) {
    putRef(code);
    return;
  }
  if (s.variant >= 2 && s.variant <= 11) {
    for (std::size_t k = 0; k < kNationalCodes.size(); ++k) {
      if (kNationalCodes[k] == code) {
        const int ref = kNational[static_cast<std::size_t>(s.variant - 2)][k];
        // A 0 falls through, and the code is then written like an ordinary character.
        if (ref != 0) {
          putRef(ref);
          return;
        }
      }
    }
  }
  if (code == '"' || code == '&' || code == '<' || code == '>') {
    putRef(code);
    return;
  }
  // putChar and not lit, because lit takes "^" for a line end and code 94 can arrive here as text.
  putChar(static_cast<char>(code));
}

}  // namespace

float fontWidthFactor() { return kFonts[static_cast<std::size_t>(st().font)].width; }

void writeText(const DrvBuf& buffer, int n) {
  State& s = st();
  // Also keeps the divisions by n below valid; the current point does not move.
  if (n < 1) return;
  const Font& f = kFonts[static_cast<std::size_t>(s.font)];
  const RPoint o = s.previous;
  const float vx = s.p5.x - o.x, vy = s.p5.y - o.y;
  const float ux = s.p9.x - o.x, uy = s.p9.y - o.y;
  const float length = std::sqrt(vx * vx + vy * vy);
  // Divided by the length, the cross product is the box height at right angles to the baseline.
  // With a baseline of (1000, 0), an up vector of (0, 100), n = 10 and the default box, the
  // advance is 70 and the height 100.
  const float cross = vx * uy - vy * ux;
  const float advance = length > 0 ? length / static_cast<float>(n) * s.boxWidth : 0;
  const float height = length > 0 ? cross / length * s.boxHeight : 0;
  // Text too small to show, or of no length, still moves the current point. Past this test length
  // and cross are not zero.
  if (advance < 1 || height < 1) {
    s.previous = s.p5;
    return;
  }
  float angle = std::atan2(vy, vx) * 180 / 3.1415f;
  if (angle < 0) angle += 360;
  // A hair below the horizontal would otherwise come out as a rotation of nearly 360 degrees.
  if (angle > 359.995f) angle = 0;
  // The lean of the up vector from the perpendicular: (100, 100) over a level baseline gives 45.
  const float slant = std::atan((vx * ux + vy * uy) / cross) * 180 / 3.1415f;
  const float size = f.height * height;
  // Horizontal stretch against the normal ratio of 0.7: 70 / 100 / 0.7 is 1, so no scale is
  // written.
  const float scale = advance / height / 0.7f;
  const bool scaled = std::fabs(scale - 1) > 0.01f;

  const bool continues = s.textOpen && s.lastWasText && angle == s.lastAngle && slant == s.lastSlant &&
                         s.font == s.lastFont && s.boxWidth == s.lastBox &&
                         std::fabs(scale - s.lastScale) <= 0.01f && std::fabs(size - s.lastSize) <= 0.1f;
  if (!continues) {
    closeElement();
    const float j = s.justify;
    int x = 0, y = 0;
    const char* anchor = nullptr;
    if (j == 0) {
      x = static_cast<int>(o.x + 0.5f);
      y = s.viewHeight - static_cast<int>(o.y + 0.5f);
    } else {
      // From the start of the first character to the end of the last: n - 1 full cells and one
      // advance.
      const float m = length - length / static_cast<float>(n) + advance;
      const float wx = vx / length * m, wy = vy / length * m;
      const float rx = (1 - f.width) * wx, ry = (1 - f.width) * wy;
      // The nearest SVG anchor is used, and rx, ry correct only for the distance of j from it; at
      // exactly 1 or 0.5 the correction is zero.
      if (j > 0.75f) {
        anchor = "end";
        x = static_cast<int>(o.x + wx - rx * (1 - j));
        y = s.viewHeight - static_cast<int>(o.y + wy - ry * (1 - j));
      } else if (j >= 0.25f) {
        anchor = "middle";
        x = static_cast<int>(o.x + wx / 2 + rx * (j - 0.5f));
        y = s.viewHeight - static_cast<int>(o.y + wy / 2 + ry * (j - 0.5f));
      } else {
        x = static_cast<int>(o.x + rx * j);
        y = s.viewHeight - static_cast<int>(o.y + ry * j);
      }
    }
    lit("<g transform=\"translate(");
    putInt(x);
    putChar(',');
    putInt(y);
    // Each optional part first closes the parenthesis of the part before it. The angles change
    // sign because y runs downward in SVG.
    if (angle > 0.1f) {
      lit(") rotate(");
      putReal(-angle, 1);
    }
    if (std::fabs(slant) > 0.1f) {
      lit(") skewX(");
      putReal(-slant, 1);
    }
    if (scaled) {
      lit(") scale(");
      putReal(scale, 3);
      lit(",1");
    }
    // Blanks are kept as written: the characters follow the head directly
    // and the end tag follows them, so no line break becomes a blank.
    lit(")\" >^<text x=\"0\" y=\"0\" xml:space=\"preserve\" font-family=\"");
    lit(f.family);
    lit("\"^font-size=\"");
    putInt(static_cast<int>(size + 0.5f));
    if (f.bold) lit("\" font-weight=\"bold");
    if (s.font == 3) lit("\" font-style=\"italic");
    if (std::fabs(s.boxWidth - 0.7f) > 0.01f) {
      lit("\" letter-spacing=\"");
      // Divided by scale because the group stretches the gaps too: cells of 100, a box width of
      // 0.5, spacing 1.1 and scale 0.714 give about 30.8.
      putReal((0.7f - s.boxWidth) * (length / static_cast<float>(n)) * f.spacing / scale, 2);
    }
    if (anchor != nullptr) {
      lit("\" text-anchor=\"");
      lit(anchor);
    }
    lit("\"^fill=");
    // A stretched outline font is filled instead; the colour below completes either "stroke=" or
    // "fill=".
    if (f.outline && !scaled) {
      lit("\"none\" stroke-width=\"");
      putReal(s.width / scale, 1);
      lit("\" stroke=");
    }
    putColour(s.colour);
    lit(" >");
    // Noted only with a new head, so small differences between continued texts cannot add up.
    s.lastAngle = angle;
    s.lastSlant = slant;
    s.lastFont = s.font;
    s.lastBox = s.boxWidth;
    s.lastScale = scale;
    s.lastSize = size;
  }
  for (int i = 0; i < n; ++i) writeChar(buffer.textCode(i));
  // An anchor applies to the whole line of text, so anything appended later would shift it: the
  // element is ended at once.
  if (s.justify != 0) {
    lit("</text>^</g>^");
    s.textOpen = false;
    s.penLifted = true;
  } else {
    s.textOpen = true;
  }
  s.lastWasText = true;
  s.previous = s.p5;
}

}  // namespace wr::svg
