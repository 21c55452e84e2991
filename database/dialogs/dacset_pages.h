// database/dialogs/dacset_pages.h: internals of the Set command shared by
// its sources: the page routines that DACSET calls, and the steps they are
// made of (a field moved by its bridge, the device lists, the report of an
// action code a page does not handle).
//
// State block: the page states live in the sources of their pages
// (dacsgr.cpp, dacspr.cpp), reset by resetSetCommandForTest(). Units: none.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

namespace wr {

// The page routines (called only by DACSET, with its action and status).
void DACSDI(std::string_view action, int& istat);  // display
void DACSDR(std::string_view action, int& istat);  // drawing
void DACSPL(std::string_view action, int& istat);  // plot
void DACSTX(std::string_view action, int& istat);  // title and company name
void DACSGH(std::string_view action, int& istat);  // histogram
void DACSGL(std::string_view action, int& istat);  // line options
void DACSGP(std::string_view action, int& istat);  // pie chart
void DACSGX(std::string_view action, int& istat);  // X axis
void DACSGY(std::string_view action, int& istat);  // Y axis
void DACSGZ(std::string_view action, int& istat);  // Z axis
void DACSPR(std::string_view action, int& istat);  // print

namespace dacset {

void resetGraphPagesForTest();
void resetPrintPageForTest();

// True when the framework's buffer holds the field (XSTEST "IDENT").
bool holds(std::string_view ident);

// "Callback to S/R <routine> is illegal. Action code:" and the code, with
// severity 5.
void reportIllegal(std::string_view routine, std::string_view action);

// One event of a page: its action code and its steps (giving the page's
// status, 0 or 1).
struct Event {
  std::string_view code;
  std::function<int()> run;
};
// Runs the event whose code equals the action (trailing blanks ignored,
// the first equal code decides); any other action is reported as illegal
// for the routine, with status 0.
void runPage(std::string_view routine, std::string_view action, int& istat,
             std::initializer_list<Event> events);

// A list of alternatives of an option field with its shift.
struct Options {
  std::span<const std::string_view> list;
  int shift = 0;
};

// What a field holds and which bridge moves it.
enum class Kind { Toggle, Integer, Real, Double, Text, Path, Option };

// One field of a page: its Ident, its setting and, for an option, its list.
struct Field {
  Kind kind;
  std::string_view ident;
  std::string_view key;
  const Options* options = nullptr;
};

// The setting into the field, the field into the setting: the bridge's
// status. take gives an option field's position in index (0 when not read).
int put(const Field& f);
int take(const Field& f, int* index = nullptr);
// Every field in order; 1 at the first status of 1 or more, else 0.
int putAll(std::initializer_list<Field> fields);
int takeAll(std::initializer_list<Field> fields);

// A device list field ("Devic" of the display page, "Form" of the plot
// page): the device lists' keywords, their room, the length of the name
// read from the field, and the count lines of a partial fill.
struct DeviceField {
  std::string_view ident;
  std::string_view key;          // the setting holding the device number
  std::string_view listKeyword;  // "DISPLAY-LIST", "HARDCOPY-LIST"
  std::string_view defaultKeyword;
  int room = 0;
  int nameLength = 0;
  std::string_view availableLine;    // "... available is  : $$$$$"
  std::string_view transferredLine;  // "... transferred is: $$$$$"
  std::string_view what;             // "display device", "plot format"
  // A stored device of the tables that this session does not offer (the
  // desktop's screen in line mode) is drawn in place of by the default
  // device, which the session start made the stand-in.
  bool standsIn = false;
};
// "+Upd": the stored device's name into the field: its stand-in's where
// it has one, "UNKNOWN" where the stored number is no device offered.
int putDevice(const DeviceField& d);
// "+Fil": the names of the list as the field's list.
int fillDevices(const DeviceField& d);
// "+Acc": the field's name found in the list, its number stored and made
// the default device; the stand-in chosen keeps the stored device. A name
// that is not in the list is refused with its reason.
int takeDevice(const DeviceField& d);

}  // namespace dacset
}  // namespace wr
