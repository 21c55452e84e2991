// ui/framework/items/jnl_dbs.cpp: the journal-and-database dialog.
#include <string>

#include "ui/framework/base/arguments.h"
#include "ui/framework/base/message_queue.h"
#include "common/text_helpers.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/items/dialogs.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/item_tty.h"
#include "ui/framework/items/menu_tree.h"

namespace wr {

// Builds the dialog that asks for a database or journal file and answers queries about its file
// name, extension and status. One static JnlDbs record, reached through jd(), holds links to the
// dialog's items together with the case and run flags; VkJnlDbsBuild fills it, so it has to run
// before an attribute or a status can be set. The file name and status queries look for the dialog
// under the root they are given and fall back to the program name and "New" when it is not in
// place there. Running the dialog is left to a line mode hook.
void resetDialogNamesForTest();

namespace {

// The pointers are plain links into the item tree. Assigning a new record forgets the items and
// deletes none of them.
struct JnlDbs {
  VkMenuItem* dialog = nullptr;
  VkMenuItem* prefix = nullptr;
  VkMenuItem* name = nullptr;
  VkMenuItem* status = nullptr;
  VkMenuItem* ok = nullptr;
  VkMenuItem* cancel = nullptr;
  // 1 selects the database texts and patterns; any other value selects the journal ones.
  int database = 0;
  int upperCase = 0;
  int running = 0;
  int argumentsGiven = 0;
  VkText programName;
};

JnlDbs& jd() {
  static JnlDbs j;
  return j;
}

// Any non-zero status gives a null text, so a caller learns from the result itself whether the
// argument was given.
VkText argument(const char* name) {
  int status = 0;
  VkText v = VkArgGet(name, status);
  return status == 0 ? v : VkText();
}

// The value goes in twice, as the default and as the current value, so the field starts out on its
// default.
VkMenuItem* field(VkMenuItem* dialog, int valueType, const char* label, const char* prompt, const VkTextVec& ident,
                  const VkText& value) {
  VkMenuItem* f = VkMenuItemNew(dialog, kVkInputField, valueType);
  f->label = {std::string(label)};
  if (prompt != nullptr) f->prompt = {std::string(prompt)};
  f->ident = ident;
  f->defaults = {value};
  VkMenuItemSetValue(f, value);
  return f;
}

// Callers use the item they tested right after the check, without a return of their own, so
// control must not come back from here.
[[noreturn]] void fatal(const char* routine, const char* missing) {
  VkMsgAppend(std::string("FATAL ERROR found in ") + routine + "\n");
  VkMsgAppend(std::string(missing) + " in OmbraJnl/Dbs dialog box\n");
  VkMsgFlush(kVkMsgError, nullptr);
  VkExit();
  ENDPRG(1);  // VkExit has run before: end here all the same
}

// The dialog when it is in place: the root's second child is a DialogBox.
VkMenuItem* inPlace(VkMenuItem* root) {
  // Only the second child counts: a DialogBox in any other place, or a root with one child, gives
  // null.
  VkMenuItem* second = root != nullptr && root->firstChild != nullptr ? root->firstChild->next : nullptr;
  return second != nullptr && second->type == kVkDialogBox ? second : nullptr;
}

}  // namespace

// A second build overwrites the links in jd(). Attribute and status setting then act on the newer
// dialog, while the file name and status queries go by the root passed to them.
VkMenuItem* VkJnlDbsBuild(VkMenuItem* parent, int database, VkTextIn programName) {
  JnlDbs& j = jd();
  j.database = database;
  j.programName = programName.text();
  const bool db = database == 1;
  VkMenuItem* d = VkMenuItemNew(parent, kVkDialogBox, 0);
  d->label = {std::string("JnlDbs")};
  j.dialog = d;

  VkMenuItem* heading = VkMenuItemNew(d, kVkLabel, 0);
  heading->label = {std::string(db ? "Please specify the Database File" : "Please specify the Journal File")};
  heading->posLab = VkPair{1, 1};

  const VkText prefixArg = argument("PREFIX");
  const VkText nameArg = argument("NAME");
  const VkText statusArg = argument("STATUS");
  j.argumentsGiven = prefixArg || nameArg || statusArg ? 1 : 0;

  // Without a PREFIX argument the field holds a single blank, which VkJnlDbsFilename reads as no
  // prefix.
  j.prefix = field(d, kVkFilename, "Prefix", db ? "Database File Prefix" : "Journal File Prefix",
                   {std::string("Prefix")}, prefixArg ? prefixArg : VkText(" "));
  j.prefix->appDef = 1;
  j.prefix->posLab = VkPair{1, 3};
  VkMenuItemSetPos(j.prefix, kVkAttrPosInp, 10, 3);

  // The field carries two idents. VkJnlDbsFilename finds it as "Model", because "Prefix" is also
  // the ident of the field above.
  j.name = field(d, kVkFilename, "Name", db ? "Database File Name" : "Journal File Name",
                 {std::string("Model"), std::string("Prefix")}, nameArg ? nameArg : j.programName);
  j.name->appDef = 1;
  j.name->select = 1;
  VkMenuItemSetAttrib(j.name, vkAttrList(kVkAttrType, db ? VkTextVec{std::string("*.mod"), std::string("Database files (*.mod)")}
                                                          : VkTextVec{std::string("*.jnl"), std::string("Journal files (*.jnl)")}));
  VkMenuItemSetAttrib(j.name, vkAttrText(kVkAttrTopLabel, j.programName.value_or("") + (db ? " Model file" : " Journal file")));
  j.name->posLab = VkPair{1, 4.5f};
  VkMenuItemSetPos(j.name, kVkAttrPosInp, 10, 4.5f);

  VkMenuItem* device = field(d, kVkTextType, "Device", nullptr, {std::string("Device")},
                             std::string(vkLineMode() ? "Unknown" : "X Window System"));
  device->validate = 1;
  device->validity = 0;

  VkMenuItem* status = VkMenuItemNew(d, kVkRadioBox, 0);
  status->label = {std::string("Status")};
  status->prompt = {std::string(db ? "Database File Status" : "Journal File Status")};
  status->ident = {std::string("Status")};
  status->defaults = {std::string("Old")};
  status->appDef = 1;
  status->noLog = 1;
  status->posLab = VkPair{1, 6.5f};
  VkMenuItemSetPos(status, kVkAttrPosInp, 10, 6.5f);
  // "Unknown" is the third status that the start-up arguments allow; the
  // window's dialog offers only the first two.
  for (const char* s : {"New", "Old", "Unknown"}) {
    VkMenuItem* b = VkMenuItemNew(status, kVkRadioButton, 0);
    b->label = {std::string(s)};
    if (!vkLineMode() && std::string_view(s) == "Unknown") b->obsolete = 1;
  }
  // The radio buttons exist by now, since the value names one of them. A STATUS argument is
  // applied after "Old" and so takes its place.
  VkMenuItemSetValue(status, "Old");
  if (statusArg) VkMenuItemSetValue(status, statusArg);
  j.status = status;

  VkMenuItem* buttons = VkMenuItemNew(d, kVkFinalButtons, 0);
  buttons->noLog = 1;
  buttons->posLab = VkPair{1, 9.5f};
  VkMenuItemSetAction(buttons, {std::string("OK"), std::string("Cancel")});
  // These links rest on the order of the action words above: OK is the first button and Cancel the
  // one after it.
  j.ok = buttons->firstChild;
  j.cancel = j.ok != nullptr ? j.ok->next : nullptr;
  return d;
}

int VkJnlDbsExists() { return jd().dialog != nullptr ? 1 : 0; }
VkMenuItem* vkJnlDbsDialog() { return jd().dialog; }

// Accept callbacks go to the OK button, action text and update callbacks to the dialog itself.
// Codes not listed return 0, and a call before the dialog is built ends the program.
int VkSetOmbraJnlDbsAttrib(const VkAttrValue& v) {
  JnlDbs& j = jd();
  if (j.ok == nullptr) fatal("VkSetOmbraJnlDbsAttrib", "Cannot find OK button");
  switch (v.code) {
    case kVkAttrActTxt:
    case kVkAttrCbkUpd: return VkMenuItemSetCommon(j.dialog, v);
    case kVkAttrCbkAcc: return VkMenuItemSetCommon(j.ok, v);
    case kVkAttrUpperCase:
      // The patterns are exchanged on the first request only. The flag set below also turns the
      // answer of VkJnlDbsExtension into ".JNL".
      if (j.upperCase == 0) {
        const bool db = j.database == 1;
        VkMenuItemSetAttrib(j.name, vkAttrList(kVkAttrType, db ? VkTextVec{std::string("*.MOD"), std::string("Database files (*.MOD)")}
                                                                : VkTextVec{std::string("*.JNL"), std::string("Journal files (*.JNL)")}));
      }
      j.upperCase = 1;
      return 1;
    default: return 0;
  }
}

VkText VkJnlDbsFilename(VkMenuItem* root) {
  VkMenuItem* d = inPlace(root);
  if (d == nullptr) return jd().programName;
  VkMenuItem* prefix = VkDialogFindIdent(d, "Prefix");
  if (prefix == nullptr) fatal("VkJnlDbsFilename", "Cannot find Prefix MenuItem");
  VkMenuItem* name = VkDialogFindIdent(d, "Model");
  if (name == nullptr) fatal("VkJnlDbsFilename", "Cannot find Name MenuItem");
  const VkText p = VkMenuItemGetValue(prefix);
  const VkText n = VkMenuItemGetValue(name);
  // Prefix "run_" with name "A1" gives "run_A1"; a blank or null prefix gives "A1" alone. If the
  // result is null, the program name is used.
  const VkText file = VkStrBlank(p.value_or("")) == 1 || !p ? n : VkStrCat(p, n);
  return file ? file : jd().programName;
}

VkText VkJnlDbsExtension() { return std::string(jd().upperCase != 0 ? ".JNL" : ".jnl"); }

// The fallback is "New" although a dialog just built stands on "Old": it covers a root without the
// dialog and a status without a value.
VkText VkJnlDbsStatus(VkMenuItem* root) {
  VkMenuItem* d = inPlace(root);
  if (d == nullptr) return std::string("New");
  VkMenuItem* status = VkDialogFindIdent(d, "Status");
  if (status == nullptr) fatal("VkJnlDbsStatus", "Cannot find Status MenuItem");
  const VkText v = VkMenuItemGetValue(status);
  return v ? v : VkText("New");
}

void VkJnlDbsSetStatus(VkTextIn name) {
  JnlDbs& j = jd();
  // Calls outside a run, with a null name or before the build are dropped without a message.
  if (j.running == 0 || name.null() || j.status == nullptr) return;
  if (VkMenuItemSetValue(j.status, name) == 0) {
    VkMsgAppend("Attempt to set illegal file status using");
    VkMsgAppend("VkJnlDbsSetStatus:");
    VkMsgAppend(std::string(name.view()));
    VkMsgAppend("\n");
    VkMsgAppend("Setting ignored.\n");
    VkMsgFlush(kVkMsgWarning, nullptr);
  } else if (j.dialog->controlWindow != 0) {
    // The new status is stored already; this call shows it, and is made only when the dialog has a
    // control window.
    vkItemCall(j.status, &VkItemOps::showValue);
  }
}

// Opens or closes the period in which VkJnlDbsSetStatus takes effect, without going through
// VkJnlDbsRun.
void vkJnlDbsSetRunning(bool running) { jd().running = running ? 1 : 0; }

int VkJnlDbsRun() {
  JnlDbs& j = jd();
  if (j.dialog == nullptr) return -1;
  // The flag stands only while the hook runs, so callbacks made from inside it can change the
  // status. Without a hook the result is 0, without a dialog -1.
  j.running = 1;
  const int result = itemLineHooks().runDialog ? itemLineHooks().runDialog(j.dialog) : 0;
  j.running = 0;
  return result;
}

void resetDialogsForTest() {
  resetDialogNamesForTest();
  jd() = JnlDbs{};
}

}  // namespace wr
