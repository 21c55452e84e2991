// drawing/drawing.h: the graph drawing library "Ploven": named displays
// drawn through the graphics kernel, the drawing cycle, devices and plot
// files, the named drawing settings, colours, display views, the plot
// frame with the logo and texts, the store of data vectors and curves, and
// the options of graph displays.
//
// Drawing cycle: DWINIT once and DWNDIS once per named display; then for
// each drawing DWIDIS (reset a display), DWSSET (apply the named drawing
// settings), DWBDRW (open the plot file, open or clear the device), for
// each display DWBDIS, data vectors, curves, options and the graph, then
// DWEDIS, and last DWEDRW (plot frame, end of the drawing). A call out of
// this order is refused: "Programming error using Ploven" with the
// routine's name and the state that refused it (DWWCHK), severity 2, and
// the routine's refusal status.
//
// Texts are fixed-length and blank-padded (std::string_view at their
// declared length, FText for texts given back). Arrays of texts are spans
// of std::string, each element at its own length. Display kinds are the
// words "GRAPH", "2D" and "3D" (exact, trailing blanks ignored).
//
// Statuses: 0 done. Display calls: 1 no more displays / not drawing, 2 no
// such display, 3 refused while another display is being drawn, 4 illegal
// display kind, 5 illegal viewport, 6 duplicate name. Drawing and plot-file
// calls give negative values. Refusals are reported with severity 2,
// plot-file notes with severity 0, unimplemented option words of the
// option routines with severity 5. Misuse the library cannot go on from
// (DWWSWI, DWWCTR, HLXSIZ) ends the program with the system-error report
// (MSGSYS).
//
// State block: DwState (drawing/dwstate.h), one per process;
// resetDrawingForTest(). Units: the plot-file unit given to DWINIT, for the
// plot files written as records (the neutral plot file, clear-text CGM).
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// ---- library state and call checking ----
// Initialises the library: program name and version (50 characters kept),
// the frame items text (60 kept) and the plot-file unit (1 to 99). Status
// 0, -1 illegal unit (the library stays uninitialised). Creates the
// reserved display "PLOVEN RESERVED".
void DWINIT(std::string_view program, std::string_view version, std::string_view items, int unit,
            int& status);
// Closes every plot file and releases every device the library opened.
void DWEXIT();
// True when the named call state (one of the twelve, found as TXFIND
// finds names) has the value `refused`: the caller must not go on. With
// report non-zero the refusal is reported naming `routine`.
bool DWWCHK(std::string_view state, bool refused, int report, std::string_view routine);
// Option 1 marks the library initialised; any other asks: 0 initialised,
// -1 not.
void DWWINI(int option, int& status);
// Installs VERSION_7, the library's version record, in the callback
// registry.
void registerDrawingVersion();

// ---- named displays and the drawing cycle ----
void DWNDIS(std::string_view kind, std::string_view name, int& status);
void DWIDIS(std::string_view kind, std::string_view name, int& status);
void DWSDIS(std::string_view kind, std::string_view name, int& status);
// Viewport Xlo, Xhi, Ylo, Yhi as fractions of the drawing area; Xlo must
// be below Xhi and Ylo below Yhi (status 5).
void DWSVPT(std::string_view kind, std::string_view name, std::span<const float, 4> viewport,
            int& status);
// Status 0; -2 refused, the plot file or the device could not be opened.
void DWBDRW(int& status);
// Status 0, 2, 3, 4; -1 the device refused the picture (the display is
// being drawn all the same, so that DWEDIS and DWEDRW end it).
void DWBDIS(std::string_view kind, std::string_view name, int& status);
void DWEDIS(int& status);
void DWEDRW(int& status);
// Looks a display up: on success kind code and number are set and status
// is left as it was; 2 no such display, 4 illegal kind.
void DWWLOC(std::string_view kind, std::string_view name, int& code, int& number, int& status);

// ---- devices, plot files and drawing settings ----
void DWSDEV(int device, int& status);
// "PUTini" / "GETini": the initialised flag of the current device.
void DWWDEV(std::string_view option, bool& flag);
// "OPEN" / "CLOSE" the plot file of the current device. Status 0; 1 the
// device has no plot file; -1 illegal option; -2 a record file failed to
// open; -3 a byte file failed to open (or the device has no driver); -4 a
// record file failed to close.
void DWOFIL(std::string_view option, int& status);
// The plot file written since the last call: true with its name and its
// device's status now (answer 0: every byte so far reached the file; else
// the status, 352 a failed write), or with a file closed incomplete since
// (its status; its close has said so); false when no picture went to a
// plot file since. reason: why a printer's output closed incomplete (as
// its device gave it), else empty.
bool DWWPLF(std::string& name, int& answer, std::string& reason);
// What a device that writes no plot file of its own (the printer) drew
// into and the reason it could not take the whole drawing, asked when its
// release fails so that the messages name them. Installed by the wiring;
// without it the plot-file name and the device's status are said.
using DwDeviceOutput = std::function<void(int device, std::string& output, std::string& reason)>;
void dwSetDeviceOutput(DwDeviceOutput ask);
// "GET" / "PUT" the workstation window left, right, bottom, top.
void DWOWWS(std::string_view option, std::span<int, 4> window, int& status);
// "GET" / "PUT" the page-size index 1 to 5 (0 means 4).
void DWOPSC(std::string_view option, int& index);
// "GET" / "PUT" the text escape character.
void DWOESC(std::string_view option, char& character);
// Applies the named drawing settings; status 1 when the device or the
// workstation window setting is in error, else left as given.
void DWSSET(int& status);
// The display device drawn on in place of a stored one this session cannot
// offer (a database made in the other face): while "DISP DEVICE" holds
// `stored`, DWSSET makes `used` current and the setting stays as it is.
// Given by the session start; (0, 0) for none.
void dwDisplayDeviceInstead(int stored, int used);
// The kernel option list of a device (at most capacity words) and its count.
void DWWOPT(int device, int capacity, std::span<int> options, int& count);
// The device viewport of a device.
void DWWVPT(int device, std::span<float, 4> viewport);
// The plot-file name of a device: prefix, name and extension joined (blank
// when the device writes no file). For messages and tests.
std::string plotFileNameOf(int device);

// ---- colours ----
// "Default", "Mono Grey", "Mono Red", "Mono Green", "Mono Blue" or
// "Specified" (count names of 20 characters with hue, lightness and
// saturation triples in hls).
void DWWCDF(std::string_view option, int count, std::span<const std::string> names,
            std::span<const float> hls);
void DWWCTB();
// "GET" (exact) gives the colour name of the object kind in the selected
// display; any other option stores it. number: edge (POLYGON-EDGE) or
// curve id (CURVE).
void DWOCOL(std::string_view option, std::string_view object, int number, FText colour);
void DWWCIN(std::string_view primitive, std::string_view object);
// The kernel colour index for an object number (1 to 8, or minus the
// curve's number) and a stored colour (-1 DEFAULT).
int DWWGCO(int object, int colour);
void DWWCOL(int object, int colour);
void HLXCOL(int index1, int index2);

// ---- display views ----
void DWSPOS(int option, std::span<const float, 3> vector);
void DWWROT(int option, float ax, float ay, float az);
// "PUTframe", "GETframe", "PUTtemp", "GETtemp".
void DWWIND(std::string_view option, std::span<float, 6> window);
// "ADD", "RESET", "SET", "CENTER", "FRAME", "DISABLE", "ENABLE".
void DWWCTR(std::string_view option, int& count, std::span<float> x, std::span<float> y,
            std::span<float> z);
void DWWSWI(std::span<const float, 4> viewport, std::span<float, 6> window);

// ---- plot frame, logo and text ----
void DWDFRM();
// Writes count lines (each as written: escape characters print as
// themselves) from the position; status -1 when count is below 1.
void DWDFTX(int reserved, std::span<const float, 3> position, std::span<const std::string> texts,
            int count, int& status, int textLength);
// Draws the first `length` characters at the current point; escape
// sequences in the text act.
void DW2TXT(std::string_view text, int length);
// "ABSOLUTE" or "RELATIVE" (first letter).
void DWSCHS(std::string_view option, float factor);
void DWDLIN(int reserved, std::span<const float, 2> x, std::span<const float, 2> y,
            std::span<const float, 2> z, int lineType, int& status);
// Box of the logo: anchor "UL", "UR", "LL", "LR" or "C" at (x, y); size
// mode "W"/"w" (size is the width) or "H"/"h" (the height).
void HLXSIZ(std::string_view anchor, float x, float y, std::string_view mode, float size, float& x0,
            float& x1, float& y0, float& y1);
void DWDHLX(std::string_view anchor, float x, float y, std::string_view mode, float size, float& x0,
            float& x1, float& y0, float& y1);
void HLXDRW(float x0, float x1, float y0, float y1, int colour1, int colour2, int colour3);

// ---- data vectors and curves ----
// id 0 or less: a new vector (its id out); above 0: replaces that numeric
// vector. Status 0; 1 the store is full; 2 no numeric vector of that id.
void DWSVEC(int& id, int n, std::span<const float> values, int& status);
// A label vector of n texts, each stored at elementLength characters (1 to
// 60); id and status as DWSVEC.
void DWSVCC(int& id, int n, int elementLength, std::span<const std::string> texts, int& status);
void DWKVEC(int id);
void DWNCUR(int xid, int yid, int zid, int labelId, std::string_view legend, int& curve, int& status);
void DWKCUR(int id);
// Array names "X", "Y", "Z", a name beginning with A (width), L (label).
void DWOARR(std::string_view option, std::string_view array, int& id);
void DWOLEG(std::string_view option, FText legend);
void DWWCUR(int& curve, int& status);
int DWWVLN(int id);
void DWWGVN(int id, int first, int& count, std::span<float> values, int& status);
void DWWGVC(int id, int first, int& count, std::span<std::string> texts, int& status, int length);

// ---- graph options ----
void DWOCUR(std::string_view option, int curve, std::string_view type, int& status);
void DWOCTY(std::string_view option, int curve, FText type);
void DWOTYP(std::string_view option, std::string_view object, int curve, FText type);
void DWOATI(std::string_view option, std::string_view axis, FText title);
void DWOLTI(std::string_view option, FText title);
void DWOTIT(std::string_view option, int line, FText title);
void DWOALM(std::string_view option, std::string_view axis, int& fixed, float& min, float& max,
            float& step);
void DWOASP(std::string_view option, std::string_view axis, FText spacing);
void DWOPTX(std::string_view option, int n, std::span<std::string> texts);
void DWOCON(std::string_view option, float& min, float& max, float& step);
void DWOGAD(std::string_view option, FText adjustment);
void DWACUR(int n, std::span<const float> x, std::span<const float> y, std::string_view legend,
            std::string_view type, int& xid, int& yid, int& curve, int& status);

// ---- drawing a graph ----
// Draws the current graph display: its curves checked, the axes scaled and
// drawn, titles, legend and graph texts laid out, every drawable curve
// drawn. Status 0 drawn; 1 nothing could be drawn (or the layout failed
// part way, or the graphics refused the graph: an axis it cannot hold,
// said with the axis and its limits, or any other refusal, said with its
// status); 3 no graph display is being drawn.
void DWDGRA(int& status);
// The range (lower, upper; log10 values on a LOG axis) and tick step of
// the axis "X", "Y" or "Z" of the graph being drawn. Status 0, 1 failed.
void DWWAXE(std::string_view axis, std::span<float, 2> range, float& step, int& status);
// Draws one curve of the graph (after DWDGRA has laid out the page). Status
// 0; 1 refused; 2 not a drawable curve of the graph; 3 no graph display is
// being drawn.
void DWDCUR(int curve, int& status);
// The range of one curve of the current graph on the axis "X", "Y" or "Z".
// Status 0; 1 a label vector (0, 0); 2 no such curve, vector or axis.
void DWWRNG(std::string_view axis, int curve, float& min, float& max, int& status);
// One pie of a pie graph in its cell of the page rectangle. Status 0; 1
// refused; 2 not a drawable pie of the graph; 3 no graph display is being
// drawn.
void DWWPIE(int curve, float xLeft, float xRight, float yTop, float yBottom, int& status);
// The default marker and line type of the n-th drawable curve.
int DWWDMK(int n);
int DWWDLT(int n);

// ---- for tests ----
void resetDrawingForTest();

}  // namespace wr
