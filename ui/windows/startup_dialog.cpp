// ui/windows/startup_dialog.cpp: the journal-and-database dialog at the
// start of a window-mode session.
#include "ui/windows/startup_dialog.h"

#include "common/text_helpers.h"
#include "platform/program_end.h"
#include "ui/framework/base/arguments.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/items/dialogs.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/linemode/journal.h"
#include "ui/windows/buttons.h"
#include "ui/windows/desktop.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/main_window.h"
#include "ui/windows/services.h"

namespace wr {
namespace {

struct Startup {
  VkMenuItem* ok = nullptr;
  VkMenuItem* cancel = nullptr;
  WiHandle dialog = 0;
};

Startup& su() {
  static Startup s;
  return s;
}

[[noreturn]] void aborted() {
  VkMsgAppend("Program aborted\n");
  VkMsgFlush(kVkMsgError, nullptr);
  VkExit();
  ENDPRG(0);
}

constexpr const char* kStartFailureBox = "desktop start failure box";

// What the message pane shows from here on is the start's report; a
// failing end shows it in an error box.
void watchStart() {
  const WiHandle pane = wiMessagePane();
  const std::size_t mark = pane != 0 ? wiPort().text(pane).size() : 0;
  registerStopAction(kStartFailureBox, [pane, mark](int code) {
    if (code == 0 || pane == 0 || wiMainWindow() == 0 || !wiPort().exists(pane)) return;
    const std::string text = wiPort().text(pane);
    // The pane drops its oldest text when it is full: then all of it.
    std::string report = mark <= text.size() ? text.substr(mark) : text;
    while (!report.empty() && (report.back() == '\n' || report.back() == '\r' || report.back() == ' ')) {
      report.pop_back();
    }
    if (VkStrBlank(report) == 1) return;
    wiPort().messageBox(wiMainWindow(), report, "", WiIcon::Error, WiModality::Owner);
  });
}

bool valuesGiven() { return VkArgGiven("PREFIX") == 1 || VkArgGiven("NAME") == 1 || VkArgGiven("STATUS") == 1; }

// Opens the journal of the names the dialog holds; 1 done.
int openJournal() {
  VkMenuItem* root = vkTreeRoot();
  const VkText file = VkStrCat(VkJnlDbsFilename(root), VkJnlDbsExtension());
  if (VkJnlOpen(file, VkJnlDbsStatus(root)) == 0) return 0;
  // The framework's exit writes the closing lines; File > Exit ends the
  // process past it, so the journal is closed there as it stands.
  registerStopAction("window-mode journal", [](int) { vkJnlCloseAtStop(); });
  return 1;
}

// OK: the click, then the journal; false when a callback refused.
bool okPressed() {
  VkMenuItem* ok = su().ok;
  const int status = VkItemActivate(0, ok);
  if (status == 0) {
    if (VkPushButtonItem* b = vkPushButton(ok); b != nullptr && b->exit != 0) VkExit();
  }
  const bool callbacks = ok->cbkAcc.has_value() || ok->cbkUpd.has_value();
  if (callbacks && status != 0) return false;
  // A journal that cannot be opened ends the run as a failure, as in line
  // mode: nothing of it could be recorded.
  if (openJournal() == 0) vkExitWith(1);
  if (su().dialog != 0) wiPort().endModal(su().dialog, 1);
  return true;
}

[[noreturn]] void cancelPressed() {
  if (su().dialog != 0) wiPort().endModal(su().dialog, 0);
  if (wiMainWindow() != 0) wiPort().destroy(wiMainWindow());
  // The program ends here, without the framework's exit: no journal exists.
  ENDPRG(0);
}

void buttonHandler(VkMenuItem* item) {
  if (item == su().ok) {
    (void)okPressed();
  } else if (item == su().cancel) {
    cancelPressed();
  }
}

int startupProc(const WiEvent& e) {
  if (e.kind == WiEventKind::Close) cancelPressed();
  return wiCtlDispatch(e);
}

void runDialog(VkMenuItem* jnlDbs, VkTextIn title) {
  WiPort& p = wiPort();
  const WiTextMetrics m = p.fontMetrics(wiVarFont());
  WiCreate c;
  c.kind = WiKind::Dialog;
  c.parent = wiMainWindow();
  c.text = "Dialog";
  c.rect = WiRect{0, 0, 183 * m.averageWidth / 4, 92 * m.height / 8};
  const WiHandle w = p.create(c);
  su().dialog = w;
  wiSetWindowProc(w, &startupProc);
  WiSetVarFont(w, 'V');
  p.setBackground(w, kWiLightGrey);
  p.setText(w, title.view());
  jnlDbs->controlWindow = w;
  VkItemChildrenCreate(jnlDbs);
  wiCtlRegister(su().ok, kWiClickedEvent, su().ok, &buttonHandler);
  wiCtlRegister(su().cancel, kWiClickedEvent, su().cancel, &buttonHandler);
  wiResetExtents();
  VkItemChildrenUpdate(jnlDbs);
  wiFitDialog(w);
  WiRect r = p.windowRect(w);
  WiCentreRect(r, p.windowRect(wiMainWindow()));
  p.move(w, r, true);
  p.show(w, WiShow::Normal);
  (void)p.runModal(w);
  if (wiMainWindow() != 0) p.setFocus(wiMainWindow());
}

}  // namespace

int VkCreateJnlDbs(VkTextIn title) {
  VkMenuItem* jnlDbs = vkJnlDbsDialog();
  if (jnlDbs == nullptr) return 0;
  Startup& s = su();
  s = Startup{};
  VkMenuItem* buttons = nullptr;
  for (VkMenuItem* c = jnlDbs->firstChild; c != nullptr; c = c->next) {
    if (c->type == kVkFinalButtons) buttons = c;
  }
  s.ok = buttons != nullptr ? buttons->firstChild : nullptr;
  s.cancel = s.ok != nullptr ? s.ok->next : nullptr;
  if (s.ok == nullptr || s.cancel == nullptr) {
    VkMsgAppend("FATAL ERROR found in VkCreateJnlDbs\n");
    VkMsgAppend("OmbraJnl/Dbs dialog box has not been");
    VkMsgAppend(" initialized\n");
    VkMsgFlush(kVkMsgError, nullptr);
    aborted();
  }
  if (VkItemActivate(1, jnlDbs) != 0) aborted();
  watchStart();
  if (valuesGiven()) {
    if (!okPressed()) aborted();
  } else {
    wiStartupDialog() = true;
    vkJnlDbsSetRunning(true);
    runDialog(jnlDbs, title);
    vkJnlDbsSetRunning(false);
    wiStartupDialog() = false;
  }
  return 1;
}

void wiStartDone() { removeStopAction(kStartFailureBox); }

}  // namespace wr
