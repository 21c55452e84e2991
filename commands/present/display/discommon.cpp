// commands/present/display/discommon.cpp: what the display routines share.
#include "commands/present/display/discommon.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "common/messag.h"
#include "common/numfmt.h"
#include "database/dalib.h"
#include "drawing/drawing.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"

namespace wr::dsp {

// The count of exceptions in flight is stored, not just whether there is one, so an object made
// while another exception is already unwinding still switches the directory back when its own
// scope ends normally.
KeepDirectory::KeepDirectory() : unwinding_(std::uncaught_exceptions()) { RSGDIR(directory_); }

KeepDirectory::~KeepDirectory() {
  // While the program is ending (a stop unwinding through the display) the
  // database is already closed: nothing is switched back.
  if (std::uncaught_exceptions() > unwinding_) return;
  int st = 0;
  // With no positive directory recorded there is nothing to go back to. The status is dropped
  // because a destructor has no way to hand it on.
  if (directory_ > 0) RSSDIR(directory_, st);
}

Quiet::Quiet() { MSGLVL("OFF", 4); }
Quiet::~Quiet() { MSGLVL("ON", 4); }

// For n of 0 or less the list holds a single 0, so a loop over it still runs once. Otherwise n is
// limited to the values present: n = 5 with three values gives three.
std::vector<float> froudeList(int n, std::span<const float> fws) {
  if (n <= 0) return {0.0f};
  return {fws.begin(), fws.begin() + std::min<std::size_t>(static_cast<std::size_t>(n), fws.size())};
}

// withFroude looks at nfws and not at the list, which has one element both for no numbers and for
// one.
FroudeCurves::FroudeCurves(int nfws, std::span<const float> fws)
    : froude(froudeList(nfws, fws)), withFroude(nfws > 0) {}

void FroudeCurves::show(const std::vector<float>& x, const std::vector<float>& y, std::string_view legend,
                        int& status) {
  // The length of x is the count for both vectors, so y needs at least as many values. plotCurve
  // gives -1 for a failed store, definition or addition alike, and each of them leads to the
  // message below.
  if (plotCurve(x, y, static_cast<int>(x.size()), legend) > 0) {
    ++shown;
    return;
  }
  MSGPUT("Too many curves. Display of");
  MSGAPT(1, legend);
  MSGAPT(1, "ignored");
  MSGUSE(1);
  // Counts up instead of setting a code, so the caller must start status at a known value.
  ++status;
}

std::string_view trimmed(std::string_view text) { return trimmedView(text); }

int readControl(Order order, std::string_view name, TransferControl& control) {
  int st = 0;
  // The choice compiles only while both accessors have the same signature.
  const auto read = order == Order::First ? RSTRCC : RS2TCC;
  read("GET", name, FText(control.type), TextArray(std::span<std::string>(control.text)), control.complex,
       control.depth, st);
  return st;
}

// On success the body's data set stays selected; switching back is left to a KeepDirectory held by
// the caller.
bool selectBody(std::string_view name) {
  int st = 0;
  RSSBOD(name, st);
  if (st == 0) return true;
  MSGPUT("Cannot find a body named:");
  MSGAPT(1, name);
  MSGUSE(1);
  return false;
}

void append(std::string& line, int blanks, std::string_view text) {
  // Resizing keeps the front of the line, so this relies on trimmedView cutting blanks at the end
  // only. "A   " with 2 blanks and "B" becomes "A  B".
  line.resize(trimmedView(line).size());
  if (!line.empty()) line.append(static_cast<std::size_t>(std::max(blanks, 0)), ' ');
  line += text;
}

// The width must not be negative, as it sizes the buffer. 45 with 1 decimal and width 6 uses the
// form "(F6.1)" and gives "45.0"; width 6 has room up to 9999.9.
std::string fixed(float value, int decimals, int width) {
  std::string text(static_cast<std::size_t>(width), ' ');
  int used = 0;
  const std::string form = "(F" + std::to_string(width) + "." + std::to_string(decimals) + ")";
  TXRTOC(value, "Left", form, 0, FText(text), width, used);
  return std::string(trimmedView(text));
}

std::string pretty(float value, int digits) {
  std::string text(24, ' ');
  int used = 0;
  TXRTOC(value, "Left", "Pretty", digits, FText(text), 24, used);
  return std::string(trimmedView(text));
}

std::string cut(std::string_view text, std::size_t n) {
  const std::string_view t = trimmedView(text);
  return std::string(t.substr(0, std::min(n, t.size())));
}

// Body "B1" and object "Heave" give "B1:  Heave".
std::string objectLegend(std::string_view body, std::string_view object) {
  std::string legend;
  if (!body.empty()) {
    legend = bodyLegend(body);
    append(legend, 2, trimmedView(object));
  } else {
    legend = trimmedView(object);
  }
  return cut(legend, 60);
}

std::string bodyLegend(std::string_view body) {
  return body.empty() ? std::string() : std::string(trimmedView(body)) + ":";
}

void appendDirection(std::string& legend, float dir, int width) {
  append(legend, 2, "Dir=" + fixed(dir, 1, width));
  // The cut takes from the end, so a long legend loses the direction first: after 56 characters
  // and two blanks only "Di" still fits.
  legend = cut(legend, 60);
}

void appendFroude(std::string& legend, float froude, int width) {
  append(legend, 2, "Fro=" + fixed(froude, 2, width));
  legend = cut(legend, 60);
}

// n is passed on unchecked, so values must hold at least n numbers.
int storeVector(std::span<const float> values, int n) {
  int id = -1, st = 0;
  DWSVEC(id, n, values, st);
  return st == 0 ? id : -1;
}

int defineCurve(int xid, int yid, std::string_view legend) {
  if (xid <= 0 || yid <= 0) return -1;
  int curve = -1, st = 0;
  DWNCUR(xid, yid, -1, -1, padded(legend, 60), curve, st);
  return st == 0 ? curve : -1;
}

bool addCurve(int curve, std::string_view type) {
  if (curve <= 0) return false;
  int st = 0;
  DWOCUR("ADD", curve, type, st);
  return st == 0;
}

// No step needs its own error exit: a failed store gives -1, which defineCurve turns into -1 and
// addCurve into false.
int plotCurve(std::span<const float> x, std::span<const float> y, int n, std::string_view legend,
              std::string_view type) {
  const int xid = storeVector(x, n);
  const int yid = xid > 0 ? storeVector(y, n) : -1;
  const int curve = defineCurve(xid, yid, legend);
  return addCurve(curve, type) ? curve : -1;
}

void axisTitle(std::string_view axis, std::string_view title) {
  std::string t = padded(title, 60);
  DWOATI("PUT", axis, FText(t));
}

void titleLine(int line, std::string_view text) {
  std::string t = padded(text, 60);
  DWOTIT("PUT", line, FText(t));
}

void builtTitles(std::string_view five, std::string_view six) {
  titleLine(5, five);
  titleLine(6, six);
}

void legendTitle(std::string_view title) {
  std::string t = padded(title, 60);
  DWOLTI("PUT", FText(t));
}

bool hasFixedLimits(std::string_view axis) {
  int fixed = 0;
  float lo = 0, hi = 0, step = 0;
  DWOALM("GET", axis, fixed, lo, hi, step);
  // Only the lowest bit tells of fixed limits: 1 and 3 count as fixed, 2 does not.
  return (fixed & 1) != 0;
}

void fixLimits(std::string_view axis, float min, float max, float step) {
  int on = 1;
  DWOALM("PUT", axis, on, min, max, step);
}

// A negative largest also counts as flat, so pass the largest magnitude when values can lie below
// zero. With 0.00005 a free axis gets 0 to 1; limits already fixed are left alone.
void fixWhenFlat(std::string_view axis, float largest) {
  if (largest <= 0.0001f && !hasFixedLimits(axis)) fixLimits(axis, 0, 1, 0.25f);
}

// When curves were shown, status is left as it is, so a count of refused curves from
// FroudeCurves::show survives; otherwise -1 replaces it.
bool nothingShown(int shown, std::string_view message, int& status) {
  if (shown > 0) return false;
  MSGPUT(message);
  MSGUSE(2);
  status = -1;
  return true;
}

bool draw() {
  int st = 0;
  DWDGRA(st);
  return st == 0;
}

std::string_view forceComponent(int dof) {
  static constexpr std::array<std::string_view, 6> kComponents{
      "Axial force in X direction",    "Shear force in Y direction",  "Shear force in Z direction",
      "Torsional moment about X axis", "Bending moment about Y axis", "Bending moment about Z axis"};
  // Components 1 to 6 map to indices 0 to 5; the empty text for others becomes a blank title once
  // padded.
  return dof >= 1 && dof <= 6 ? kComponents[static_cast<std::size_t>(dof - 1)] : std::string_view();
}

// No separator is needed while the component is a single digit: "SECL123" is section 12, component
// 3.
std::string sectionalName(int section, int dof) {
  return "SECL" + std::to_string(section) + std::to_string(dof);
}

void sectionalTitles(int dof, std::string_view five, std::string_view condition, std::string_view value) {
  const std::string_view component = forceComponent(dof);
  axisTitle("X", "Section number");
  axisTitle("Y", component);
  // Builds, for instance, "Bending moment about Y axis for Direction 45.0". Without a component
  // the line starts directly with the condition, as append puts no blanks into an empty line.
  std::string six(component);
  append(six, 1, condition);
  append(six, 1, value);
  builtTitles(five, six);
}

}  // namespace wr::dsp
