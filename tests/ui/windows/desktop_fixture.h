// tests/ui/windows/desktop_fixture.h: the desktop on the recording port,
// started in window mode on a small menu description, with a callback
// that records its action codes and the values of the dialog's fields.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/callit.h"
#include "common/messag.h"
#include "common/msgstw.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/test_support.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/arguments.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/services.h"
#include "ui/framework/entry.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/windows/desktop.h"
#include "ui/windows/main_window.h"
#include "ui/windows/recording_port.h"

namespace wr::test {

// What the recording callback saw: each action code, and for each the
// values of the Idents asked for ("-" when undefined or absent).
struct Recorded {
  std::vector<std::string> codes;
  std::vector<std::map<std::string, std::string>> values;
  std::vector<std::string> idents;  // the Idents to read
  int status = 0;                   // what the callback answers
};
inline Recorded& recorded() {
  static Recorded r;
  return r;
}

inline void recordCallback(const char* text, int& status) {
  Recorded& r = recorded();
  r.codes.emplace_back(text != nullptr ? text : "");
  std::map<std::string, std::string> v;
  for (const std::string& ident : r.idents) {
    VkText t;
    v[ident] = VkAiPresent(ident) && VkAiGetTxt(ident, t) == 0 ? t.value_or("") : "-";
  }
  r.values.push_back(v);
  status = r.status;
}

class DesktopTest : public ::testing::Test {
 protected:
  TempDir dir_;
  WiRecordingPort port_;
  AiServices saved_;

  void SetUp() override {
    saved_ = aiServices();
    reset();
    recorded() = Recorded{};
    // The tool-button bitmaps, each 24 x 22.
    for (const char* b : {"STATUSU", "STATUSD", "TTYINPU", "TTYINPD", "JNLOU", "JNLOD", "JNLCU", "JNLCD", "CUTU",
                          "CUTD", "COPYU", "COPYD", "PASTEU", "PASTED"}) {
      port_.bitmaps[b] = WiSize{24, 22};
    }
  }
  void TearDown() override {
    reset();
    installAiServices(saved_);
  }
  void reset() {
    resetFrameworkForTest();
    resetMessagForTest();
    resetMsgstwForTest();
    resetCallitForTest();
    resetStopActions();
    rio::resetUnits();
    resetDesktopForTest();
    resetWiPortForTest();
    installFrameworkServices();
  }
  // Window mode on the description (a program name "TEST:" first) with
  // the further start-up arguments.
  void start(const std::string& menu, const std::string& arguments = "") {
    {
      std::ofstream f(dir_.file("test.mnu"));
      f << menu << "\n";
    }
    installDesktop(port_);
    (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&recordCallback), "REC", 2);
    std::vector<VkText> vector = {VkText("TEST"),
                                  VkText("/MENUFILE=\"" + dir_.file("test.mnu") + "\" " + arguments)};
    VkArgParse(nullptr, 2, vector);
    VkInit(2, vector);
    // The message module, as the session start sets it up.
    int nstars = 5, mstaru = 2;
    MSGINI(6, nstars, mstaru);
    ASSERT_EQ(openUnit6(dir_), 0);
  }
  // The main loop with the scripted events (none: it builds the window
  // and returns at once).
  void loop() { WiMainLoop(); }

  // The live control of the window with the text.
  WiHandle control(WiHandle window, const std::string& text) const { return port_.childByText(window, text); }
  // The edit of the dialog's field with the label (created right after it).
  WiHandle edit(WiHandle dialog, const std::string& label) const {
    return port_.child(dialog, port_.rec(control(dialog, label)).id + 1);
  }
  // The live dialog window of that title.
  WiHandle dialog(const std::string& title) const {
    for (WiHandle d : port_.all(WiKind::Dialog)) {
      if (port_.rec(d).text == title) return d;
    }
    return 0;
  }
  // The dialog item of that label (nullptr none).
  static VkMenuItem* dialogItem(const char* label) {
    return wiFindItem(
        [](VkMenuItem* i, const void* l) {
          return i->type == kVkDialogBox && VkStrEqual(VkItemLabel(i), static_cast<const char*>(l)) == 1;
        },
        label);
  }
  // The dialog of that title, opened by the entry of the pull-down menu
  // (chosen through the menu).
  WiHandle openFromMenu(const std::string& menu, const std::string& entry, const std::string& title) {
    for (VkMenuItem* m = vkMainMenuBar()->firstChild; m != nullptr; m = m->next) {
      if (VkStrEqual(VkItemLabel(m), menu) != 1) continue;
      port_.openMenu(static_cast<WiHandle>(m->controlWindow));
      for (VkMenuItem* c = m->firstChild; c != nullptr; c = c->next) {
        if (c->firstChild != nullptr && VkStrEqual(VkItemLabel(c->firstChild), entry) == 1) {
          port_.chooseMenu(static_cast<int>(c->controlWindow));
        }
      }
    }
    return dialog(title);
  }
  // The texts of the boxes shown since the log was last cleared.
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> texts;
    for (const std::string& b : port_.logged("box ")) texts.push_back(b.substr(b.find("] ") + 2));
    return texts;
  }
  // Each text typed into the edit of the dialog's field of that label.
  void typeInto(WiHandle dialog, std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [label, text] : texts) port_.type(edit(dialog, label), text);
  }
  WiRect rectOf(WiHandle h) const { return port_.rec(h).rect; }
  std::string paneText() const { return port_.text(wiMessagePane()); }
};

}  // namespace wr::test
