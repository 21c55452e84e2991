// tests/ui/framework/items/dialogs_test.cpp: dialog boxes and what they
// store on the item that opens them, final buttons made from their names,
// labels, dialogs by name, the lists a dialog fills as it opens, and the
// journal-and-database dialog.
#include "ui/framework/items/dialogs.h"

#include <tuple>

#include "items_support.h"
#include "ui/framework/items/buttons.h"

namespace wr::test {
namespace {

// The helper flattens each button below a final-buttons item into one string, so a single
// comparison covers the labels, their order, the flags and the callbacks.
class DialogsTest : public ItemsTest {
 protected:
  static std::vector<std::string> buttons(VkMenuItem* fb) {
    std::vector<std::string> out;
    for (VkMenuItem* b = fb->firstChild; b != nullptr; b = b->next) {
      auto* p = vkPushButton(b);
      // Labels are kept with their padding, which is why the expected strings hold runs of blanks:
      // "  OK  " followed by " ret" gives "  OK   ret". Parts that are not set add nothing, so an
      // unexpected callback or flag also fails the comparison.
      out.push_back(std::string(VkItemLabel(b).view()) + (p->ret ? " ret" : "") + (p->del ? " del" : "") +
                    (b->cbkAcc ? " acc=" + *b->cbkAcc : "") + (b->cbkUpd ? " upd=" + *b->cbkUpd : "") +
                    (b->actTxt ? " act=" + *b->actTxt : "") + (b->init ? " init" : ""));
    }
    return out;
  }
};

// Final buttons are not created one by one: setting the Action attribute creates them. The
// callbacks set on the parent beforehand turn up on the buttons they belong to, CbkAcc on OK and
// CbkUpd on Update.
TEST_F(DialogsTest, FinalButtonsAreMadeFromTheirNames) {
  VkMenuItem* fb = VkMenuItemNew(dialog(), kVkFinalButtons, 0);
  set(fb, vkAttrText(kVkAttrCbkAcc, "PCREAD"));
  set(fb, vkAttrText(kVkAttrCbkUpd, "PCUPD"));
  // Names match in any case and a repeat is dropped, so these four names make three buttons.
  EXPECT_EQ(set(fb, vkAttrList(kVkAttrAction, texts({"ok", "Cancel", "OK", "Update"}))), 1);
  EXPECT_EQ(buttons(fb), (std::vector<std::string>{"  OK   ret del acc=PCREAD", " Cancel  del",
                                                   " Update  upd=PCUPD act=+Update init"}));
  VkAttrOut o;
  // Asserted and not just expected, because the list is dereferenced on the next line.
  ASSERT_EQ(VkMenuItemGetAttrib(fb, kVkAttrAction, o), 1);
  // Read back, the names have their standard spelling without the padding of the labels, and "ok"
  // has become "OK".
  EXPECT_EQ(*o.list, texts({"OK", "Cancel", "Update"}));
  EXPECT_EQ(vkPushButton(fb->firstChild)->tip, VkText("Accept input data and close dialog"));
  // Only the first of OK and Apply is the default button; Init reaches both.
  VkMenuItem* fb2 = VkMenuItemNew(dialog(), kVkFinalButtons, 0);
  set(fb2, vkAttrInt(kVkAttrInit, 1));
  // One unknown name makes the whole call return 0, but the known names in the list still get
  // their buttons.
  EXPECT_EQ(set(fb2, vkAttrList(kVkAttrAction, texts({"OK", "Apply", "Quit"}))), 0);
  EXPECT_EQ(buttons(fb2), (std::vector<std::string>{"  OK   ret del init", " Apply  init"}));
  EXPECT_EQ(shown(), std::vector<std::string>{"102 Illegal Action label: Quit   in FinalBtns item\n"});
  // The row is looked up from the name alone, in any case, without a button having been made. A
  // name without a tip gives an empty text.
  EXPECT_EQ(VkFinalButtonRow("reset"), 5);
  EXPECT_EQ(VkFinalButtonTip("help"), VkText());
}

TEST_F(DialogsTest, ConditionsOfADialogGovernTheButtonThatOpensIt) {
  VkMenuItem* d = dialog();
  // The dialog's parent is the button that opens it, and attributes set on the dialog are looked
  // for there.
  VkMenuItem* opener = d->parent;
  set(d, vkAttrList(kVkAttrIfFlag, {std::string("SNCurve")}));
  set(d, vkAttrInt(kVkAttrGraphics, 1));
  EXPECT_EQ(opener->ifFlag, VkTextVec{std::string("SNCurve")});
  EXPECT_EQ(opener->graphics, 1);
  // Nothing in the test sets the flag "SNCurve", so the condition stored on the opener already
  // disables it.
  EXPECT_FALSE(VkItemIsEnabled(opener));
  // Graphics reaches the opener only when it stands outside a dialog.
  VkMenuItem* inner = VkMenuItemNew(make(d, kVkPushButton, "More"), kVkDialogBox, 0);
  set(inner, vkAttrInt(kVkAttrObsolete, 1));
  // The button "More" stands inside d, so what is set on the dialog it opens does not reach it,
  // unlike the opener above.
  EXPECT_EQ(inner->parent->obsolete, 0);
  // A dialog box refuses a Tip.
  EXPECT_EQ(set(d, vkAttrText(kVkAttrTip, "no")), 0);
  // A copy starts with no chosen item.
  VkMenuItemSetChoice(d, inner);
  EXPECT_EQ(VkMenuItemGetChoice(VkMenuItemCopy(d, opener)), nullptr);
}

TEST_F(DialogsTest, LabelsTakeTheirTextFromTheBuffer) {
  VkMenuItem* l = make(dialog(), kVkLabel, "Press ENTER");
  l->ident = {std::string("Hint")};
  l->appDef = 1;
  VkAiPutTxt("Hint", "Changed");
  vkItemCall(l, &VkItemOps::aiToItem);
  EXPECT_EQ(VkItemLabel(l).text(), VkText("Changed"));
  VkAiClear();
  vkItemCall(l, &VkItemOps::aiToItem);
  // A missing entry does not leave the old text or an empty one: the label becomes a single blank.
  EXPECT_EQ(VkItemLabel(l).text(), VkText(" "));
  // That blank is then sent as an ordinary text entry, so the buffer has "Hint" again although it
  // was cleared.
  vkItemCall(l, &VkItemOps::itemToAi);
  VkText t;
  EXPECT_EQ(VkAiGetTxt("Hint", t), 0);
  EXPECT_EQ(t, VkText(" "));
  EXPECT_EQ(set(l, vkAttrList(kVkAttrBitmap, texts({"b"}))), 1);
  VkAttrOut o;
  EXPECT_EQ(VkMenuItemGetAttrib(l, kVkAttrBitmap, o), 0);
}

// Registration ties one name to one dialog. Lookup respects case, and an item that is not a dialog
// is not found under its name.
TEST_F(DialogsTest, DialogsByName) {
  VkMenuItem* a = dialog();
  VkMenuItem* b = dialog();
  VkDialogRegister("Spectra", a);
  VkDialogRegister("Other", b);
  // Registering a again moves it to the new name, so "Spectra" no longer finds anything, while b
  // keeps its own.
  VkDialogRegister("Renamed", a);
  VkDialogRegister("Label", VkMenuItemNew(a, kVkLabel, 0));
  EXPECT_EQ(VkDialogByName("Renamed"), a);
  EXPECT_EQ(VkDialogByName("Spectra"), nullptr);
  EXPECT_EQ(VkDialogByName("other"), nullptr);
  EXPECT_EQ(VkDialogByName("Other"), b);
  EXPECT_EQ(VkDialogByName("Label"), nullptr);
}

// Global because the callback is a plain function and has no other way to hand its codes to the
// test. Clear it before each run that is compared.
std::vector<std::string> gFilled;  // the fill codes, in order

// Gives no points: the point list cannot be filled.
void fillCallback(const char* text, int& status) {
  // Building a std::string from a null pointer is undefined, hence the check.
  const std::string code = text != nullptr ? text : "";
  gFilled.push_back(code);
  // A non-zero status reports failure. Only codes that contain "+PNm" fail, so the lists of the
  // two alternatives behave differently in the same dialog.
  status = code.find("+PNm") != std::string::npos ? 1 : 0;
}

// Opening a dialog fills the lists it offers. An alternative it never
// offers (IfState "NotUsed") is left out: its list that cannot be filled
// does not stop the dialog, until the state offers it.
TEST_F(DialogsTest, OpeningADialogFillsTheListsItOffersOnly) {
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&fillCallback), "FILL", 2);
  gFilled.clear();
  VkMenuItem* d = dialog();
  // First part of every fill code. The list's own action text and "+Fil" follow, so "Cre+LTR" with
  // "+RNm" gives "Cre+LTR+RNm+Fil".
  d->actTxt = std::string("Cre+LTR");
  VkMenuItem* box = make(d, kVkRadioBox, "Type");
  VkMenuItem* variable = make(box, kVkRadioButton, "Response Variable");
  VkMenuItem* slamming = make(box, kVkRadioButton, "Slamming");
  slamming->ifState = {std::string("NotUsed")};
  // Both tuples deduce to the same type, because string literals decay to const char* there. A
  // braced range needs that, so keep the element types alike when adding a row.
  for (const auto& [button, label, act] : {std::tuple{variable, "Response Variable", "+RNm"},
                                           std::tuple{slamming, "Point Name", "+PNm"}}) {
    VkMenuItem* list = make(button, kVkListBox, label);
    // Skips the leading plus, so "+RNm" gives the ident "RNm".
    list->ident = {std::string(act + 1)};
    list->actTxt = std::string(act);
    list->cbkFil = std::string("FILL");
  }
  // "Freq" is not in Slamming's IfState, so its list must not be filled. The list of the other
  // alternative has no condition and is filled in either state.
  VkCurStateSet("Freq", nullptr);
  EXPECT_EQ(VkCbkFillDialog(1, d), 0);
  EXPECT_EQ(gFilled, std::vector<std::string>{"Cre+LTR+RNm+Fil"});
  EXPECT_EQ(shown(), std::vector<std::string>{});
  // Offered, the point list is filled, and its failure refuses the dialog.
  gFilled.clear();
  VkCurStateSet("NotUsed", nullptr);
  EXPECT_EQ(VkCbkFillDialog(1, d), 1);
  // The lists are filled in the order of the radio buttons. The first one succeeds before the
  // second fails, so its code is recorded even though the dialog is refused.
  EXPECT_EQ(gFilled, (std::vector<std::string>{"Cre+LTR+RNm+Fil", "Cre+LTR+PNm+Fil"}));
  EXPECT_EQ(shown(), std::vector<std::string>{
                         "102         VkCbkFill: Error returned from application call back : Point Name\n"});
}

// Builds the journal-and-database dialog from a start-up line. The root is kept for the queries by
// tree, and the dialog is returned for the tests that look at its fields.
class JnlDbsTest : public DialogsTest {
 protected:
  VkMenuItem* build(const std::string& line, int database = 1) {
    // The first element stands for the program's name, the second for the whole line of arguments.
    std::vector<VkText> vector = {VkText("waverest"), VkText(line)};
    (void)VkArgParse(nullptr, 2, vector);
    root = VkItemInit(kVkRoot);
    VkItemLink(root, VkItemInit(kVkMainWindow));
    // Comes after the parsing, since the file name and status that the tests expect in the dialog
    // come from those arguments.
    return VkJnlDbsBuild(root, database, "WAVEREST");
  }
  VkMenuItem* root = nullptr;
};

// Without /NAME the file name falls back to the program name given to build, and without /STATUS
// the status is Old. A prefix goes in front of the name as it stands: "/work/" and "WAVEREST" give
// "/work/WAVEREST".
TEST_F(JnlDbsTest, TheFileNameAndStatusComeFromTheStartUpArguments) {
  struct Case {
    const char* line;
    const char* file;
    const char* status;
  } cases[] = {
      {"/NAME=RUN1", "RUN1", "Old"},
      {"/PREFIX=\"/work/\" /NAME=WAVEREST", "/work/WAVEREST", "Old"},
      {"", "WAVEREST", "Old"},
      {"/STATUS=NEW", "WAVEREST", "New"},
      {"/STATUS=UNKNOWN", "WAVEREST", "Unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case must start afresh, or a name such as RUN1 from an earlier line could pass for the
    // result of a line that gives none.
    resetAll();
    build(c.line);
    EXPECT_EQ(VkJnlDbsFilename(root), VkText(c.file));
    EXPECT_EQ(VkJnlDbsStatus(root), VkText(c.status));
  }
}

// Builds the tree but not the dialog. The status is then New, where a dialog built without
// arguments gives Old, and running returns -1.
TEST_F(JnlDbsTest, WithoutTheDialogTheProgramNameAndNew) {
  VkMenuItem* r = VkItemInit(kVkRoot);
  VkItemLink(r, VkItemInit(kVkMainWindow));
  EXPECT_EQ(VkJnlDbsExists(), 0);
  EXPECT_EQ(VkJnlDbsStatus(r), VkText("New"));
  EXPECT_EQ(VkJnlDbsRun(), -1);
}

TEST_F(JnlDbsTest, TheDialogsFieldsAndItsAttributes) {
  VkMenuItem* d = build("/NAME=RUN1");
  EXPECT_EQ(VkItemLabel(d).text(), VkText("JnlDbs"));
  VkMenuItem* name = VkDialogFindIdent(d, "Model");
  // Asserted because the pointer is dereferenced straight afterwards.
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->prompt, VkTextVec{std::string("Database File Name")});
  VkAttrOut o;
  ASSERT_EQ(VkMenuItemGetAttrib(name, kVkAttrType, o), 1);
  // The Type attribute holds the file pattern and then its description. Both must follow the
  // change of case below, along with the journal's extension.
  EXPECT_EQ(*o.list, texts({"*.mod", "Database files (*.mod)"}));
  EXPECT_EQ(VkJnlDbsExtension(), VkText(".jnl"));
  // Goes to the dialog that is already built, without being given a pointer to it. The file
  // pattern and the extension change at once.
  EXPECT_EQ(VkSetOmbraJnlDbsAttrib(vkAttrInt(kVkAttrUpperCase, 1)), 1);
  ASSERT_EQ(VkMenuItemGetAttrib(name, kVkAttrType, o), 1);
  EXPECT_EQ(*o.list, texts({"*.MOD", "Database files (*.MOD)"}));
  EXPECT_EQ(VkJnlDbsExtension(), VkText(".JNL"));
  EXPECT_EQ(VkSetOmbraJnlDbsAttrib(vkAttrText(kVkAttrActTxt, "Initiate")), 1);
  EXPECT_EQ(VkSetOmbraJnlDbsAttrib(vkAttrText(kVkAttrCbkAcc, "PCINIT")), 1);
  // The function passes on some attributes only; a Tip gives 0.
  EXPECT_EQ(VkSetOmbraJnlDbsAttrib(vkAttrText(kVkAttrTip, "no")), 0);
  EXPECT_EQ(d->actTxt, VkText("Initiate"));
  // The final buttons have no ident to search by here, so they are reached as the item right after
  // the status. Moving either one in the dialog breaks this step.
  VkMenuItem* buttonsItem = VkDialogFindIdent(d, "Status")->next;
  EXPECT_EQ(buttonsItem->type, kVkFinalButtons);
  EXPECT_EQ(buttonsItem->firstChild->cbkAcc, VkText("PCINIT"));
  // The device field is never shown.
  EXPECT_FALSE(VkItemIsVisible(VkDialogFindIdent(d, "Device")));
}

TEST_F(JnlDbsTest, TheStatusIsSetOnlyWhileTheDialogRuns) {
  build("");
  // The dialog is built but not running, so the call changes nothing and the status stays Old.
  VkJnlDbsSetStatus("New");
  EXPECT_EQ(VkJnlDbsStatus(root), VkText("Old"));
  // Static, so that the lambda below can use it without a capture.
  static std::string seen;
  // Starts from the hooks in use and replaces one of them, so the others keep working.
  VkItemLineHooks h = itemLineHooks();
  // Stands in for the user working in the dialog. Both calls happen while it runs: "New" is taken,
  // "Maybe" is refused with a message. The 1 returned here is what VkJnlDbsRun gives back.
  h.runDialog = [](VkMenuItem*) {
    VkJnlDbsSetStatus("New");
    seen = VkJnlDbsStatus(vkTreeRoot()).value_or("");
    VkJnlDbsSetStatus("Maybe");
    return 1;
  };
  installItemLineHooks(h);
  // The hook asks vkTreeRoot() for the status, so the tree must be set before the run.
  vkSetTreeRoot(root, root->firstChild);
  EXPECT_EQ(VkJnlDbsRun(), 1);
  EXPECT_EQ(seen, "New");
  EXPECT_EQ(VkJnlDbsStatus(root), VkText("New"));
  // One message of two lines: the two literals have no comma between them and join into a single
  // string. The last status set by a legal call, New, outlives the run.
  EXPECT_EQ(shown(), std::vector<std::string>{"101 Attempt to set illegal file status usingVkJnlDbsSetStatus:Maybe\n"
                                              "Setting ignored.\n"});
}

TEST_F(JnlDbsTest, TheStatusTakesEveryValueTheArgumentsAllowInLineMode) {
  VkMenuItem* d = build("");
  VkMenuItem* status = VkDialogFindIdent(d, "Status");
  // The upper-case words from the start-up line must find a child and be accepted as values. A
  // status outside the three is refused with 0.
  for (const char* s : {"NEW", "OLD", "UNKNOWN"}) {
    EXPECT_NE(VkItemFindChild(status, s, 0), nullptr) << s;
    EXPECT_EQ(VkMenuItemSetValue(status, s), 1) << s;
  }
  EXPECT_EQ(VkMenuItemSetValue(status, "SCRATCH"), 0);
}

}  // namespace
}  // namespace wr::test
