// database/dialogs/dacspg.cpp: the display, drawing, plot, title and
// company-name pages of the Set command.
#include <array>
#include <string_view>

#include "database/dialogs/dacset_pages.h"
#include "platform/fixed_text.h"

namespace wr {

using namespace dacset;

namespace {

constexpr std::array<std::string_view, 2> kDestinations{"Screen", "File"};
constexpr std::array<std::string_view, 2> kCharacters{"Hardware", "Software"};
constexpr std::array<std::string_view, 5> kFonts{"Simple", "Grotesque", "Roman Normal",
                                                 "Roman Italic", "Roman Bold"};
constexpr std::array<std::string_view, 2> kSizes{"Absolute", "Relative"};
constexpr std::array<std::string_view, 5> kPages{"A1", "A2", "A3", "A4", "A5"};

const Options kDestinationOptions{kDestinations, 0};
const Options kCharacterOptions{kCharacters, 1};
const Options kFontOptions{kFonts, 1};
const Options kSizeOptions{kSizes, 0};
const Options kPageOptions{kPages, 0};

const DeviceField kDisplayDevice{"Devic",
                                 "DISP DEVICE",
                                 "DISPLAY-LIST",
                                 "DISPLAY-DEFAULT",
                                 50,
                                 20,
                                 "No. of screen devices available is  : $$$$$",
                                 "No. of screen devices transferred is: $$$$$"};
const DeviceField kPlotDevice{"Form",
                              "PLOT DEVICE",
                              "HARDCOPY-LIST",
                              "HARDCOPY-DEFAULT",
                              10,
                              80,
                              "No. of plot formats available is  : $$$$$",
                              "No. of plot formats transferred is: $$$$$"};

const Field kDisplayColour{Kind::Toggle, "Colour", "DISP COLOUR"};
const Field kDisplayDestination{Kind::Option, "Dest", "DISP DESTINA", &kDestinationOptions};
const Field kLeft{Kind::Integer, "Left", "DISP WI LEFT"};
const Field kRight{Kind::Integer, "Right", "DISP WI RIGH"};
const Field kBottom{Kind::Integer, "Bottom", "DISP WI BOTT"};
const Field kTop{Kind::Integer, "Top", "DISP WI TOP"};

const Field kGrid{Kind::Toggle, "Grid", "DRAW GRID"};
const Field kFrame{Kind::Toggle, "Frame", "DRAW FRAME"};
const Field kCharacter{Kind::Option, "Char", "DRAW CHARACT", &kCharacterOptions};
const Field kFont{Kind::Option, "Font", "DRAW FONT", &kFontOptions};
const Field kSize{Kind::Option, "Size", "DRAW FONT SZ", &kSizeOptions};
const Field kSizeMm{Kind::Real, "Smm", "DRAW FONT MM"};
const Field kSizeFactor{Kind::Real, "Sfa", "DRAW FONT FA"};

const Field kPlotColour{Kind::Toggle, "Colour", "PLOT COLOUR"};
const Field kPlotPage{Kind::Option, "Page", "PLOT PAGE-SI", &kPageOptions};
const Field kPlotPrefix{Kind::Path, "Prfx", "FIL PLO PRFX"};
const Field kPlotName{Kind::Path, "Name", "FIL PLO NAME"};

const Field kTitles[] = {{Kind::Text, "Line1", "TITLE USER 1"},
                         {Kind::Text, "Line2", "TITLE USER 2"},
                         {Kind::Text, "Line3", "TITLE USER 3"},
                         {Kind::Text, "Line4", "TITLE USER 4"}};
const Field kCompany{Kind::Text, "Name", "COMPANY NAME"};

}  // namespace

void DACSDI(std::string_view action, int& istat) {
  istat = 0;
  const std::string_view a = trimmedView(action);
  if (a == "Set+Dis+Upd") {
    istat = putAll({kDisplayColour, kDisplayDestination});
    if (istat == 0) istat = putDevice(kDisplayDevice);
    if (istat == 0) istat = putAll({kLeft, kRight, kBottom, kTop});
  } else if (a == "Set+Dis+Dev+Fil") {
    istat = fillDevices(kDisplayDevice);
  } else if (a == "Set+Dis+Acc") {
    istat = takeAll({kDisplayColour, kDisplayDestination});
    if (istat == 0) istat = takeDevice(kDisplayDevice);
    if (istat == 0) istat = takeAll({kLeft, kRight, kBottom, kTop});
  } else {
    reportIllegal("DACSDI", action);
  }
}

void DACSDR(std::string_view action, int& istat) {
  istat = 0;
  const std::string_view a = trimmedView(action);
  if (a == "Set+Dra+Upd") {
    istat = putAll({kGrid, kFrame, kCharacter, kFont, kSize, kSizeMm, kSizeFactor});
  } else if (a == "Set+Dra+Acc") {
    istat = takeAll({kGrid, kFrame, kCharacter, kFont});
    int size = 0;
    if (istat == 0 && take(kSize, &size) >= 1) istat = 1;
    // Only the real of the size kind chosen: the other keeps its value.
    if (istat == 0 && take(size == 1 ? kSizeMm : kSizeFactor) >= 1) istat = 1;
  } else {
    reportIllegal("DACSDR", action);
  }
}

void DACSPL(std::string_view action, int& istat) {
  istat = 0;
  const std::string_view a = trimmedView(action);
  if (a == "Set+Plo+Upd") {
    istat = putAll({kPlotColour});
    if (istat == 0) istat = putDevice(kPlotDevice);
    if (istat == 0) istat = putAll({kPlotPage, kPlotPrefix, kPlotName});
  } else if (a == "Set+Plo+For+Fil") {
    istat = fillDevices(kPlotDevice);
  } else if (a == "Set+Plo+Acc") {
    istat = takeAll({kPlotColour});
    if (istat == 0) istat = takeDevice(kPlotDevice);
    if (istat == 0) istat = takeAll({kPlotPage, kPlotPrefix, kPlotName});
  } else {
    reportIllegal("DACSPL", action);
  }
}

void DACSTX(std::string_view action, int& istat) {
  istat = 0;
  const std::string_view a = trimmedView(action);
  if (a == "Set+Tit+Upd") {
    istat = putAll({kTitles[0], kTitles[1], kTitles[2], kTitles[3]});
  } else if (a == "Set+Cmp+Upd") {
    istat = putAll({kCompany});
  } else if (a == "Set+Tit+Acc") {
    istat = takeAll({kTitles[0], kTitles[1], kTitles[2], kTitles[3]});
  } else if (a == "Set+Cmp+Acc") {
    istat = takeAll({kCompany});
  } else {
    reportIllegal("DACSTX", action);
  }
}

}  // namespace wr
