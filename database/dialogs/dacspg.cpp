// database/dialogs/dacspg.cpp: the display, drawing, plot, title and
// company-name pages of the Set command.
#include <array>
#include <string_view>

#include "database/dialogs/dacset_pages.h"

namespace wr {

using namespace dacset;

namespace {

// Four Set pages are driven by tables of field descriptors. Each page routine passes its action to
// runPage with a list of event names and the steps for each: the Upd events put stored settings
// into the dialog fields, the Acc events take the fields back into the settings, and the Fil
// events fill a device list. One descriptor serves both directions, which keeps a field's
// identifier and its setting key paired. Nothing is held here between events; the stored settings
// are what the pages share.
constexpr std::array<std::string_view, 2> kDestinations{"Screen", "File"};
constexpr std::array<std::string_view, 2> kCharacters{"Hardware", "Software"};
// The order of the names is part of the stored data. take gives a 1-based position, and the print
// page uses the stored integer in its place when no position was read, so both count alike: "Roman
// Normal" is 3. A name inserted before it would make a stored 3 mean another font.
constexpr std::array<std::string_view, 5> kFonts{"Simple", "Grotesque", "Roman Normal",
                                                 "Roman Italic", "Roman Bold"};
constexpr std::array<std::string_view, 2> kSizes{"Absolute", "Relative"};
constexpr std::array<std::string_view, 5> kPages{"A1", "A2", "A3", "A4", "A5"};

const Options kDestinationOptions{kDestinations, 0};
const Options kCharacterOptions{kCharacters, 1};
const Options kFontOptions{kFonts, 1};
const Options kSizeOptions{kSizes, 0};
const Options kPageOptions{kPages, 0};

// The $$$$$ holds the place of a number, as in DACSPR, where MSGFIN supplies the status after
// MSGPUT.
const DeviceField kDisplayDevice{"Devic",
                                 "DISP DEVICE",
                                 "DISPLAY-LIST",
                                 "DISPLAY-DEFAULT",
                                 50,
                                 20,
                                 "No. of screen devices available is  : $$$$$",
                                 "No. of screen devices transferred is: $$$$$",
                                 "display device",
                                 true};
const DeviceField kPlotDevice{"Form",
                              "PLOT DEVICE",
                              "HARDCOPY-LIST",
                              "HARDCOPY-DEFAULT",
                              10,
                              80,
                              "No. of plot formats available is  : $$$$$",
                              "No. of plot formats transferred is: $$$$$",
                              "plot format"};

// Identifiers repeat between pages ("Colour" here and on the plot page, "Name" for the plot file
// and the company), so the third value, the setting key, is what keeps their settings apart.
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

// DACSTX names these four by index in both its update and its accept list; a further line has to
// be added to both.
const Field kTitles[] = {{Kind::Text, "Line1", "TITLE USER 1"},
                         {Kind::Text, "Line2", "TITLE USER 2"},
                         {Kind::Text, "Line3", "TITLE USER 3"},
                         {Kind::Text, "Line4", "TITLE USER 4"}};
const Field kCompany{Kind::Text, "Name", "COMPANY NAME"};

}  // namespace

// Each event's steps run until one fails (status 1).
void DACSDI(std::string_view action, int& istat) {
  runPage("DACSDI", action, istat,
          {{"Set+Dis+Upd",
            [] {
              // The || stops at the first nonzero status and turns it into 1, so the window limits
              // are not put when the device step fails.
              return putAll({kDisplayColour, kDisplayDestination}) || putDevice(kDisplayDevice) ||
                     putAll({kLeft, kRight, kBottom, kTop});
            }},
           {"Set+Dis+Dev+Fil", [] { return fillDevices(kDisplayDevice); }},
           {"Set+Dis+Acc", [] {
              // Same order as the update. A refusal by an earlier step means the later fields are
              // not read, and this routine does not put back what earlier steps stored.
              return takeAll({kDisplayColour, kDisplayDestination}) || takeDevice(kDisplayDevice) ||
                     takeAll({kLeft, kRight, kBottom, kTop});
            }}});
}

// The update puts both Smm and Sfa whatever the size kind, while the accept reads just one of
// them.
void DACSDR(std::string_view action, int& istat) {
  runPage("DACSDR", action, istat,
          {{"Set+Dra+Upd", [] { return putAll({kGrid, kFrame, kCharacter, kFont, kSize, kSizeMm, kSizeFactor}); }},
           {"Set+Dra+Acc", [] {
              int size = 0;
              // The size kind is taken apart from the other four because its position is needed to
              // choose the next field: 1 (Absolute) leads to Smm, 2 (Relative) to Sfa. The test is
              // >= 1 since take can also give -1, which the print page treats as nothing read, not
              // as a refusal.
              if (takeAll({kGrid, kFrame, kCharacter, kFont}) != 0 || take(kSize, &size) >= 1) return 1;
              // Only the real of the size kind chosen: the other keeps its value.
              return take(size == 1 ? kSizeMm : kSizeFactor) >= 1 ? 1 : 0;
            }}});
}

void DACSPL(std::string_view action, int& istat) {
  runPage("DACSPL", action, istat,
          {{"Set+Plo+Upd",
            [] {
              return putAll({kPlotColour}) || putDevice(kPlotDevice) ||
                     putAll({kPlotPage, kPlotPrefix, kPlotName});
            }},
           {"Set+Plo+For+Fil", [] { return fillDevices(kPlotDevice); }},
           {"Set+Plo+Acc", [] {
              return takeAll({kPlotColour}) || takeDevice(kPlotDevice) ||
                     takeAll({kPlotPage, kPlotPrefix, kPlotName});
            }}});
}

// Titles and company name are separate events, so accepting one leaves the settings of the other
// alone.
void DACSTX(std::string_view action, int& istat) {
  runPage("DACSTX", action, istat,
          {{"Set+Tit+Upd", [] { return putAll({kTitles[0], kTitles[1], kTitles[2], kTitles[3]}); }},
           {"Set+Cmp+Upd", [] { return putAll({kCompany}); }},
           {"Set+Tit+Acc", [] { return takeAll({kTitles[0], kTitles[1], kTitles[2], kTitles[3]}); }},
           {"Set+Cmp+Acc", [] { return takeAll({kCompany}); }}});
}

}  // namespace wr
