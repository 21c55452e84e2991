// commands/present/display/discommon.h: what the display routines share:
// the data-set directory kept over a call, the accessors' messages switched
// off, the body and name loops, the Froude list, the control data of
// transfer functions, the number forms of legends and titles, the storing
// of curves and the graph's titles and limits.
//
// Internal to the display routines (commands/present/display/).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wr::dsp {

// Records the current data-set directory and switches back to it when it
// goes out of scope (not while a stop of the program unwinds through it).
class KeepDirectory {
 public:
  KeepDirectory();
  ~KeepDirectory();
  KeepDirectory(const KeepDirectory&) = delete;
  KeepDirectory& operator=(const KeepDirectory&) = delete;

 private:
  int directory_ = 0;
  int unwinding_ = 0;  // exceptions in flight when it was made
};

// The accessors' messages (severities up to 4) switched off while it lives.
class Quiet {
 public:
  Quiet();
  ~Quiet();
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;
};

// The Froude numbers to loop over: the n given, or 0 alone when n is 0.
std::vector<float> froudeList(int n, std::span<const float> fws);

// A display of curves for each of a list of Froude numbers: the data-set
// directory kept while it lives, the Froude numbers to loop over, whether
// legends name them (some were given) and the number of curves shown.
struct FroudeCurves {
  FroudeCurves(int nfws, std::span<const float> fws);
  KeepDirectory keep;
  std::vector<float> froude;
  bool withFroude = false;
  int shown = 0;
  // Plots a curve of the points with the legend, one more shown; or, when
  // the graph takes no more, "Too many curves. Display of", the legend and
  // "ignored", and one more in status.
  void show(const std::vector<float>& x, const std::vector<float>& y, std::string_view legend, int& status);
};

// Calls visit(body) for each body name (trimmed) after selecting its data
// set ("Cannot find a body named:" for one that cannot be, which is
// skipped), or once with a blank name in the current data set when nbody
// is 0; stops when visit gives false.
template <class Visit>
void forEachBody(int nbody, std::span<const std::string> bodies, Visit visit);
// Calls visit(body, name) for each of the first nname names (trimmed) in
// each body forEachBody visits; stops when visit gives false.
template <class Visit>
void forEachBodyName(int nbody, std::span<const std::string> bodies, int nname, std::span<const std::string> names,
                     Visit visit);
bool selectBody(std::string_view name);
std::string_view trimmed(std::string_view text);

// The control data of a stored transfer function.
struct TransferControl {
  std::string type = std::string(16, ' ');
  std::vector<std::string> text = std::vector<std::string>(3, std::string(72, ' '));
  int complex = 0;
  float depth = 0;
};
enum class Order { First, Second };
// Reads the control data of the named transfer function of the order; the
// accessor's status (0 when read).
int readControl(Order order, std::string_view name, TransferControl& control);

// The text appended after `blanks` blanks behind the last non-blank
// character of the line (the message module's way of joining pieces); to
// an empty line without blanks.
void append(std::string& line, int blanks, std::string_view text);
// A real with the decimals, without blanks ("45.0"); "*" filled when it
// does not fit the width.
std::string fixed(float value, int decimals, int width);
// A real in the "Pretty" form (digits 0: 6 significant digits).
std::string pretty(float value, int digits = 0);
// The trimmed text, cut to n characters.
std::string cut(std::string_view text, std::size_t n);

// Legends: with a body its name, ":" and the object after two blanks, else
// the object alone; then "Dir=" and the direction with one decimal, "Fro="
// and the Froude number with two, each after two blanks. At most 60
// characters.
std::string objectLegend(std::string_view body, std::string_view object);
// The start of the legend of a body's curve: its name and ":", or nothing
// without a body.
std::string bodyLegend(std::string_view body);
void appendDirection(std::string& legend, float dir, int width = 6);
void appendFroude(std::string& legend, float froude, int width = 6);

// Stores n values as a new vector; its id, or -1 when the store is full.
int storeVector(std::span<const float> values, int n);
// Defines a curve of X and Y vectors with the legend; its id or -1.
int defineCurve(int xid, int yid, std::string_view legend);
// Adds a curve to the graph with the curve type.
bool addCurve(int curve, std::string_view type = "Points");
// Stores X and Y, defines the curve and adds it: its id, or -1 when any of
// the steps failed.
int plotCurve(std::span<const float> x, std::span<const float> y, int n, std::string_view legend,
              std::string_view type = "Points");

// Graph options of the display being drawn.
void axisTitle(std::string_view axis, std::string_view title);
void titleLine(int line, std::string_view text);
// Title lines 5 and 6, the lines a display builds (blank: none), so that no
// line of an earlier display is left on the graph.
void builtTitles(std::string_view five, std::string_view six = " ");
void legendTitle(std::string_view title);
bool hasFixedLimits(std::string_view axis);
void fixLimits(std::string_view axis, float min, float max, float step);
// Fixes the axis at 0 to 1 by 0.25 when the values shown are all tiny (the
// largest at most 0.0001) and the axis has no fixed limits.
void fixWhenFlat(std::string_view axis, float largest);
// With no curve shown: the message (severity 2), status -1, true.
bool nothingShown(int shown, std::string_view message, int& status);
// Draws the graph; false when that failed (the graph drawing has said why,
// a refusal of the graphics among it).
bool draw();

// The force components of sectional results (1 to 6; blank otherwise).
std::string_view forceComponent(int dof);
// The name of a sectional result: "SECL", the section and the component.
std::string sectionalName(int section, int dof);
// The titles of a diagram along the sections: X "Section number", Y the
// force component, title line 5 and line 6 of the component, the condition
// and its value ("for Direction 45.0").
void sectionalTitles(int dof, std::string_view five, std::string_view condition, std::string_view value);

template <class Visit>
void forEachBody(int nbody, std::span<const std::string> bodies, Visit visit) {
  if (nbody <= 0) {
    visit(std::string_view());
    return;
  }
  for (int b = 0; b < nbody && b < static_cast<int>(bodies.size()); ++b) {
    const std::string_view name = trimmed(bodies[static_cast<std::size_t>(b)]);
    if (selectBody(name) && !visit(name)) return;
  }
}

template <class Visit>
void forEachBodyName(int nbody, std::span<const std::string> bodies, int nname, std::span<const std::string> names,
                     Visit visit) {
  forEachBody(nbody, bodies, [&](std::string_view body) {
    for (int k = 0; k < nname && k < static_cast<int>(names.size()); ++k) {
      const std::string name(trimmed(names[static_cast<std::size_t>(k)]));
      if (!visit(body, name)) return false;
    }
    return true;
  });
}

}  // namespace wr::dsp
