// tests/ui/framework/menu/menu_language_test.cpp: the scanner, layout
// variables, expressions and bounds, the grammar's actions, references,
// sections and includes of the menu-description language.
#include "ui/framework/menu/menu_support.h"

namespace wr::test {
namespace {

// Each test parses a short description, walks to an item by child positions with kid and reads its
// attributes with attr. The positions count the wrapper items that the parser adds around dialogs,
// so a changed nesting shifts every path below it.
class MenuLanguage : public MenuTest {
 protected:
  // Parses a description whose menu bar holds the given entries.
  void parseOk(const std::string& text) {
    // Fatal assertions need a function that returns nothing, and they leave only this helper, not
    // the test that called it.
    const auto code = parse(text);
    ASSERT_EQ(code, std::nullopt) << boxes << out << err;
    // A message need not end the program, so a parse that came back is also checked for having
    // said nothing.
    ASSERT_EQ(boxes + out + err, "");
  }
  std::vector<VkMenuItem*> kids(VkMenuItem* item) {
    std::vector<VkMenuItem*> c;
    for (VkMenuItem* i = rec.firstChild(item); i != nullptr; i = rec.nextSibling(i)) c.push_back(i);
    return c;
  }
  // The checked access throws when there are too few children, so a wrong path fails the test and
  // does not read past the end.
  VkMenuItem* kid(VkMenuItem* item, std::size_t n) { return kids(item).at(n); }
  // A missing attribute is recorded as a failure, and an empty value is returned so that the
  // remaining checks still run.
  const VkAttrValue& attr(VkMenuItem* item, int code) {
    const VkAttrValue* a = rec.attrib(item, code);
    EXPECT_NE(a, nullptr) << vkAttrKeyword(code);
    // Static because the caller gets a reference, which must outlive this call.
    static const VkAttrValue none;
    return a != nullptr ? *a : none;
  }
};

// A dialog in a pull-down holding the given fields.
std::string dialogWith(const std::string& fields) {
  // A field written here lies four steps below the menu bar: pull-down, the push button wrapped
  // around the dialog, the dialog, the field. That is why the tests nest four kid calls to reach
  // the first field.
  return "T: MenuBar { PullDownMenu \"P\" { DialogBox \"D\" {\n" + fields + "\n} } }\n";
}

TEST_F(MenuLanguage, ExpressionsAssociateLeftAndSignsBindTighter) {
  // From the left, a = (1 - 2) - 3 = -4; grouping from the right would give 2. The sign takes only
  // its own number, so b = (-1) + 2 = 1, not -3. c = 3 - (-3.5) = 6.5, and d = 0.5 + 1 + 20 =
  // 21.5, which also covers numbers without digits before or after the point and with an exponent.
  parseOk(dialogWith("a = 1 - 2 - 3\nb = -1 + 2\nc = (1 + 2) - -3.5e0\nd = .5 + 1. + 2e1\n"
                     "Real \"x\" PosLab (a, b) PosInp (c, d)"));
  VkMenuItem* field = kid(kid(kid(kid(menuBar, 0), 0), 0), 0);
  EXPECT_FLOAT_EQ(attr(field, kVkAttrPosLab).column, -4);
  EXPECT_FLOAT_EQ(attr(field, kVkAttrPosLab).line, 1);
  EXPECT_FLOAT_EQ(attr(field, kVkAttrPosInp).column, 6.5);
  EXPECT_FLOAT_EQ(attr(field, kVkAttrPosInp).line, 21.5);
}

TEST_F(MenuLanguage, PresetVariablesFollowTheDialogMetricsInSinglePrecision) {
  VkMenuHooks h;
  // The metrics must be in place before the parse, because the positions are worked out from them
  // while the text is read.
  h.charWidth = 8;
  h.lineHeight = 16;
  h.labelMargin = 2;
  h.labelFactor = 0.5f;
  installMenuHooks(h);
  parseOk(dialogWith("Real \"a\" PosLab (hlb, hpf) PosInp (hmx, wtb)\n"
                     "Real \"b\" PosLab (HTB, iop + hop + hpb) PosInp (ytb + btm + ybt, xAC - xOA)"));
  VkMenuItem* dialog = kid(kid(kid(menuBar, 0), 0), 0);
  // With these metrics hlb = 4 / 16 + 6 * 0.5 + 1 = 4.25. Building on it, hpf = 4.25 + 1.3 = 5.55
  // and hmx = 4.25 + 1 + 2.2 = 7.45, so a change to the label metrics moves all three. wtb depends
  // on the character width alone: 26.02 / 8 = 3.2525.
  const float hlb = 2.0f * 2 / 16 + 6.0f * 0.5f + 1.0f;
  EXPECT_FLOAT_EQ(attr(kid(dialog, 0), kVkAttrPosLab).column, hlb);
  EXPECT_FLOAT_EQ(attr(kid(dialog, 0), kVkAttrPosLab).line, hlb + 1.3f);
  EXPECT_FLOAT_EQ(attr(kid(dialog, 0), kVkAttrPosInp).column, hlb + 1.0f + 2.2f);
  EXPECT_FLOAT_EQ(attr(kid(dialog, 0), kVkAttrPosInp).line, 26.02f / 8);
  EXPECT_FLOAT_EQ(attr(kid(dialog, 1), kVkAttrPosLab).column, 23.02f / 16 + 0.3f);
  // The presets are single-precision values, but a sum written in the description is added in
  // double and narrowed when it is stored. The expected values repeat those steps.
  EXPECT_FLOAT_EQ(attr(kid(dialog, 1), kVkAttrPosLab).line, static_cast<float>(0.0 + double(1.1f) + double(1.1f)));
  EXPECT_FLOAT_EQ(attr(kid(dialog, 1), kVkAttrPosInp).column, static_cast<float>(double(0.5f) + double(0.5f) + double(0.2f)));
  EXPECT_FLOAT_EQ(attr(kid(dialog, 1), kVkAttrPosInp).line, -14);
}

TEST_F(MenuLanguage, AVariableCreatedJustBeforeItsUseIsFound) {
  // The right side is worked out with the old value before the name is set again: v is 1, then 1 +
  // 1 = 2. Both coordinates use it directly after the assignment.
  parseOk(dialogWith("v = 1\nv = v + 1\nReal \"x\" PosLab (v, v)"));
  VkMenuItem* field = kid(kid(kid(kid(menuBar, 0), 0), 0), 0);
  EXPECT_FLOAT_EQ(attr(field, kVkAttrPosLab).column, 2);
}

TEST_F(MenuLanguage, BoundsOfEveryForm) {
  // A square bracket includes its limit, an angle bracket excludes it, and a star leaves that end
  // open and takes no bracket. So [1:* means at least 1, and *:5> means below 5. The Matrix
  // carries a list of three bounds in one attribute.
  parseOk(dialogWith("Real \"a\" Bounds [1:*\nReal \"b\" Bounds <0:*\nReal \"c\" Bounds [1:20]\n"
                     "Real \"d\" Bounds <0:1>\nMatrix (\"m\", \"x\", \"y\", \"z\") Bounds (*:*, [-180:360], *:5>)"));
  VkMenuItem* dialog = kid(kid(kid(menuBar, 0), 0), 0);
  // Joins all bounds of the n-th field in their dump wording, each closed by a semicolon, so the
  // three bounds of the Matrix can be compared as one string.
  const auto text = [&](int n) {
    std::string s;
    for (const VkBound& b : attr(kid(dialog, static_cast<std::size_t>(n)), kVkAttrBounds).bounds) {
      s += vkBoundDumpText(b) + ";";
    }
    return s;
  };
  EXPECT_EQ(text(0), ">= 1;");
  EXPECT_EQ(text(1), "> 0;");
  EXPECT_EQ(text(2), ">= 1 and <= 20;");
  EXPECT_EQ(text(3), "> 0 and < 1;");
  EXPECT_EQ(text(4), "any;>= -180 and <= 360;< 5;");
  const VkBound& b = attr(kid(dialog, 2), kVkAttrBounds).bounds.at(0);
  EXPECT_EQ(b.lowKind, kVkBoundAtLeast);
  EXPECT_EQ(b.highKind, kVkBoundAtMost);
  EXPECT_EQ(b.high, 20);
}

TEST_F(MenuLanguage, StringsIdentifiersAndCommentsScanAsWritten) {
  // A doubled quote inside a string stands for one quote, and a percent sign starts a comment that
  // lasts to the end of the line. The stray punctuation and the carriage return on the last line
  // must produce neither a message nor an item, hence the count of two.
  parseOk("T: % the label\nMenuBar { PullDownMenu \"say \"\"hi\"\"\" { MenuButton \"a\" CbkAcc PC_q = 5\n"
          "MenuButton \"b\" ActTxt \"x\" ; # . _ \r\n } }\n");
  VkMenuItem* pd = kid(menuBar, 0);
  EXPECT_EQ(rec.label(pd), "say \"hi\"");
  EXPECT_EQ(attr(kid(pd, 0), kVkAttrCbkAcc).text, "PC");  // the underscore ends the name
  EXPECT_EQ(kids(pd).size(), 2u);
}

TEST_F(MenuLanguage, AnUnterminatedStringIsCutBackToItsLastQuote) {
  // The doubled quote would continue the string, but no closing quote follows. The label therefore
  // falls back to ab, and the brace on the next line still closes the menu bar; otherwise the
  // parse would end with a syntax error.
  parseOk("T: MenuBar { MenuButton \"ab\"\"cd\n }\n");
  EXPECT_EQ(rec.label(kid(menuBar, 0)), "ab");
}

TEST_F(MenuLanguage, MenuBarDeclaredTwiceIsOneMenuBar) {
  // The second declaration adds its entries to the first bar and also sets its label and
  // attributes there. The label shows up as the Prompt attribute too.
  parseOk("T: MenuBar { MenuButton \"a\" } MenuBar \"# \" SetState \"Freq\" { MenuButton \"b\" }");
  EXPECT_EQ(kids(rec.mainWindow()).size(), 1u);
  ASSERT_EQ(kids(menuBar).size(), 2u);
  EXPECT_EQ(rec.label(kid(menuBar, 1)), "b");
  EXPECT_EQ(rec.label(menuBar), "# ");
  EXPECT_EQ(attr(menuBar, kVkAttrPrompt).list, std::vector<std::string>{"# "});
  EXPECT_EQ(attr(menuBar, kVkAttrSetState).text, "Freq");
}

TEST_F(MenuLanguage, PullDownsOfOneLabelAreOne) {
  // Labels are compared without regard to case, so FILE reopens File. Its entry is appended and
  // its IfState lands on the existing item.
  parseOk("T: MenuBar { PullDownMenu \"File\" { MenuButton \"a\" } PullDownMenu \"FILE\" IfState \"x\" "
          "{ MenuButton \"b\" } }");
  ASSERT_EQ(kids(menuBar).size(), 1u);
  EXPECT_EQ(kids(kid(menuBar, 0)).size(), 2u);
  EXPECT_EQ(attr(kid(menuBar, 0), kVkAttrIfState).list, std::vector<std::string>{"x"});
}

TEST_F(MenuLanguage, ToolBarIsFoundAgainByItsLabel) {
  parseOk("T: ToolBar \"Tools\" { PushButton \"a\" } ToolBar \"TOOLS\" { PushButton \"b\" } MenuBar { MenuButton \"m\" }");
  // Two children of the main window: the one tool bar holding both buttons, and the menu bar.
  ASSERT_EQ(kids(rec.mainWindow()).size(), 2u);
  EXPECT_EQ(kids(kid(rec.mainWindow(), 0)).size(), 2u);
}

TEST_F(MenuLanguage, ADialogGetsAWrapperAndItsSiblingsStayBeside) {
  // A dialog cannot stand in a menu on its own, so it hangs below a button: a MenuButton directly
  // in the menu bar, a PushButton in a pull-down. Entries written after the dialog must land
  // beside that wrapper, not inside it, so the bar has three entries and the pull-down two.
  parseOk("T: MenuBar { DialogBox \"top\" { Real \"x\" } PullDownMenu \"P\" { DialogBox \"d\" { Real \"x\" } "
          "MenuButton \"after\" } MenuButton \"last\" }");
  const auto top = kids(menuBar);
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(rec.type(top[0]), kVkMenuButton);
  EXPECT_EQ(rec.type(kid(top[0], 0)), kVkDialogBox);
  const auto pd = kids(top[1]);
  ASSERT_EQ(pd.size(), 2u);
  EXPECT_EQ(rec.type(pd[0]), kVkPushButton);
  EXPECT_EQ(rec.label(pd[1]), "after");
  EXPECT_EQ(rec.label(top[2]), "last");
}

TEST_F(MenuLanguage, SectionsAreCopiedToEveryReferenceWithItsAttributes) {
  // The references come before their sections, so S is filled in at both places when its text is
  // reached. Attributes written after a reference belong to that copy alone: IfState goes to the
  // dialog under A and Ident to the one under B, while ActTxt from the section reaches both. S
  // itself refers to R, which comes later still, so R has to find the references in both copies.
  parseOk("T: DefineList \"l\" Ident \"L\"\n"
          "MenuBar { PullDownMenu \"A\" { RefCopy DialogBox S IfState \"one\" MenuButton \"m\" }\n"
          "PullDownMenu \"B\" { RefCopy DialogBox S Ident \"two\" } }\n"
          "S: { DialogBox \"d\" ActTxt \"D\" { ListBox \"f\" List \"L\" RefCopy Real R } }\n"
          "R: { Real \"r\" }\n");
  VkMenuItem* a = kid(menuBar, 0);
  VkMenuItem* b = kid(menuBar, 1);
  ASSERT_EQ(kids(a).size(), 2u);
  EXPECT_EQ(rec.type(kid(a, 0)), kVkPushButton);  // the section took the reference's place
  EXPECT_EQ(rec.label(kid(a, 1)), "m");
  VkMenuItem* d1 = kid(kid(a, 0), 0);
  VkMenuItem* d2 = kid(kid(b, 0), 0);
  EXPECT_EQ(attr(d1, kVkAttrIfState).list, std::vector<std::string>{"one"});
  EXPECT_EQ(rec.attrib(d1, kVkAttrIdent), nullptr);
  EXPECT_EQ(attr(d2, kVkAttrIdent).list, std::vector<std::string>{"two"});
  EXPECT_EQ(attr(d2, kVkAttrActTxt).text, "D");
  // The reference inside the copied section is honoured in both copies.
  EXPECT_EQ(rec.label(kid(d1, 1)), "r");
  EXPECT_EQ(rec.label(kid(d2, 1)), "r");
}

TEST_F(MenuLanguage, JumpsResolveAtTheEndOfTheirSection) {
  // The button in X names S before the section S has been read, so its jump stays open until S has
  // been placed. It then points at the dialog itself, not at the button wrapped around it.
  parseOk("T: MenuBar { PullDownMenu \"A\" { RefCopy DialogBox X RefCopy DialogBox S } }\n"
          "X: { DialogBox \"x\" { PushButton \"go\" { RefJump DialogBox S } } }\n"
          "S: { DialogBox \"s\" { Real \"v\" } }\n");
  VkMenuItem* go = kid(kid(kid(kid(menuBar, 0), 0), 0), 0);
  VkMenuItem* s = kid(kid(kid(menuBar, 0), 1), 0);
  EXPECT_EQ(rec.jump(go), s);
}

TEST_F(MenuLanguage, IncludesFollowTheSearchPathAndReadInPlace) {
  env["OMBRA_WRK"] = "/w";
  env["OMBRA_MAIN"] = "/m";
  files["/m/inc/sub.mnu"] = "MenuButton \"in\"\n";
  parseOk("T: MenuBar { MenuButton \"before\"\n#include \"sub.mnu\"\nMenuButton \"after\" }\n");
  // An include is tried in the OMBRA_WRK directory first and then in the inc directory below
  // OMBRA_MAIN. The log holds the failed attempt as well, which fixes the order.
  EXPECT_EQ(opened, "/w/sub.mnu\n/m/inc/sub.mnu\n");
  std::vector<std::string> labels;
  for (VkMenuItem* c : kids(menuBar)) labels.push_back(rec.label(c));
  EXPECT_EQ(labels, (std::vector<std::string>{"before", "in", "after"}));
}

TEST_F(MenuLanguage, TextAfterADirectiveIsReadBeforeTheFileOrAfterTheBuiltIn) {
  files["/inc/sub.mnu"] = "MenuButton \"in\"\n";
  // The rest of the directive's line is read before the included file, so "rest" becomes the first
  // entry although it is written after the include. With neither variable set both prefixes are
  // empty, which gives /sub.mnu and then /inc/sub.mnu.
  parseOk("T: MenuBar { #include \"sub.mnu\" MenuButton \"rest\"\n}\n");
  EXPECT_EQ(rec.label(kid(menuBar, 0)), "rest");
  EXPECT_EQ(rec.label(kid(menuBar, 1)), "in");
  EXPECT_EQ(opened, "/sub.mnu\n/inc/sub.mnu\n");

  // A second recorder keeps this tree apart from the one above. Built-in lines behave the other
  // way round: the included file is read first and the rest of the line follows it. The array ends
  // with a null pointer.
  VkMenuRecorder builtin;
  const char* const lines[] = {"T: MenuBar { #include \"sub.mnu\" MenuButton \"rest\" }", nullptr};
  ASSERT_EQ(exitCodeOf([&] { vkMenuParseLines(builtin.mainWindow(), builtin, lines); }), std::nullopt) << boxes;
  VkMenuItem* bar = builtin.firstChild(builtin.mainWindow());
  EXPECT_EQ(builtin.label(builtin.firstChild(bar)), "in");
}

TEST_F(MenuLanguage, JournalItemAndAttributeChecks) {
  parseOk("T: OmbraJnl ActTxt \"Initiate\" CbkHlp HELP\n"
          "DefineList \"n\" Ident \"N\" Type \"name\"\n"
          "MenuBar { PullDownMenu \"P\" HelpKey \"k\" { DialogBox \"d\" {\n"
          "Filename \"f\" Type (\"*.mnu\", \"Menu files\")\n"
          "Matrix (\"m\", \"a\", \"b\") Type (\"Real\", \"integer\") Validate } } }\n");
  // OmbraJnl gives kind 0; the built-in description, with its OmbraDbs item, gives 1.
  EXPECT_EQ(rec.journalKind(), 0);
  EXPECT_EQ(rec.type(kid(rec.root(), 1)), kVkOmbraJnl);
  EXPECT_TRUE(vkMenuHelpKeysPresent());
  EXPECT_TRUE(vkMenuHelpCallbacksPresent());
  VkMenuItem* dialog = kid(kid(kid(menuBar, 0), 0), 0);
  // A Filename field keeps its patterns; other types become value types.
  EXPECT_EQ(attr(kid(dialog, 0), kVkAttrType).kind, kVkValList);
  const VkAttrValue& types = attr(kid(dialog, 1), kVkAttrType);
  EXPECT_EQ(types.kind, kVkValValueTypes);
  // Type names are matched without regard to case: Real gives 2 and integer gives 1. The array has
  // ten places whatever the number of names, and the unused eight hold 7.
  EXPECT_EQ(types.valueTypes, (std::array<int, 10>{2, 1, 7, 7, 7, 7, 7, 7, 7, 7}));
  EXPECT_EQ(attr(kid(dialog, 1), kVkAttrValidate).integer, 1);
  // Validity is not written in the description: the bare word Validate sets Validate to 1 and
  // leaves Validity at -1.
  EXPECT_EQ(attr(kid(dialog, 1), kVkAttrValidity).integer, -1);
}

TEST_F(MenuLanguage, LegalMenuChildFollowsItsTable) {
  struct Case {
    int parent, child, legal;
  };
  // Each row gives the parent first, then the child, then the expected answer. Six rows expect a
  // refusal, and the beep check below relies on that number, so keep the two in step when adding
  // rows.
  const Case cases[] = {
      {kVkMenuBar, kVkDialogBox, 1},        {kVkRadioButton, kVkDialogBox, 0},
      {kVkPushButton, kVkAttDialogBox, 1},  {kVkPullDown, kVkAttDialogBox, 0},
      {kVkPullDown, kVkMenuButton, 1},      {kVkDialogBox, kVkMenuButton, 0},
      {kVkMainWindow, kVkToolBar, 1},       {kVkOptionMenu, kVkOptionButton, 1},
      {kVkRadioBox, kVkOptionButton, 0},    {kVkToolBar, kVkPushButton, 1},
      {kVkMenuButton, kVkPushButton, 0},    {kVkSelection, kVkSeparator, 1},
      {kVkRoot, kVkOmbraJnl, 1},            {kVkLabel, kVkInputField, 1},
      {kVkPullDown, kVkInputField, 0},      {kVkOptionButton, kVkToggleButton, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(LegalMenuChild(c.parent, c.child), c.legal) << c.parent << " " << c.child;
  // One beep of 440/100 for each refusal, compared by total length: six times eight characters.
  EXPECT_EQ(beeps.size(), 6 * std::string("440/100 ").size());
  // The refusals above have filled the box text, so it is emptied before an exact comparison.
  boxes.clear();
  // The table refuses a DefineList under the root, although the tree of a parsed description does
  // hold its lists there.
  EXPECT_EQ(LegalMenuChild(kVkRoot, kVkDefineList), 0);
  EXPECT_EQ(boxes, "Error in menu file: Unknown menuitem: DefineList  Number: 1\n"
                   "identified in routine: LegalMenuChild\nDefineList cannot be a child of: Root\n");
  boxes.clear();
  // A code without a name is printed as question marks beside its number.
  EXPECT_EQ(LegalMenuChild(kVkDialogBox, 31), 0);
  EXPECT_EQ(boxes, "Error in menu file: Unknown menuitem: ??????  Number: 31\n"
                   "identified in routine: LegalMenuChild\n?????? cannot be a child of: DialogBox\n");
}

TEST_F(MenuLanguage, VkAttrSetRefusesValuesOfTheWrongKindAndUnnamedCodes) {
  // Nothing is parsed in this test. The source has no text and only serves to construct the
  // parser, whose VkAttrSet is then called directly.
  VkMenuSource source(nullptr);
  VkMenuParser parser(rec, rec.mainWindow(), source);
  VkMenuItem* field = rec.newItem(rec.mainWindow(), kVkInputField, kVkInteger, {"n"});
  VkAttrValue v;
  v.code = kVkAttrLength;
  v.kind = kVkValText;
  v.text = "8";
  EXPECT_EQ(parser.VkAttrSet(v, kVkInputField, kVkInteger, field), 0);
  // The value is reused from call to call, so code and kind are set again before each one. Length
  // with a text is refused as a bad argument, Jump is refused as a code that VkAttrSet does not
  // handle, and Length with an integer is accepted without adding a message.
  v.code = kVkAttrJump;
  v.kind = kVkValItem;
  EXPECT_EQ(parser.VkAttrSet(v, kVkInputField, kVkInteger, field), 0);
  v.code = kVkAttrLength;
  v.kind = kVkValInteger;
  v.integer = 8;
  EXPECT_EQ(parser.VkAttrSet(v, kVkInputField, kVkInteger, field), 1);
  EXPECT_EQ(boxes,
            "Error in menu file: Error in the argument for the Length attribute in Integer declaration\n"
            "Error in menu file: The attribute: ??????, number: 27 has not been implemented in VkAttrSet\n");
}

// ---------------------------------------------------------------- errors

struct BadCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  std::string text;
  std::string boxes;  // what the message box shows (after "Error in menu file: ")
  std::string out;    // standard output
  std::string err;    // standard error
};

// MenuTest already derives from the test base class, so only the parameter interface is added to
// it.
class MenuErrors : public MenuTest, public ::testing::WithParamInterface<BadCase> {};

std::string many(const std::string& piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

std::string variables(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "v" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  return s;
}

// The message-box hook writes the title, a colon and the text, so this prefix marks the start of
// one box. Rows that hold it twice expect two boxes: the reason first, then the position.
constexpr const char* kBox = "Error in menu file: ";

// Most rows cross a rule by the smallest step: 21 attributes where 20 are allowed, 11 types where
// 10 are. TooManyItems multiplies instead: 450 references to a label with 500 fields ask for
// 225000 fields, above the limit of 200000. EmptyString reports on standard error without a box,
// and NoMenuBar ends the program without a word.
const BadCase kBadCases[] = {
    {"EmptyBlock", "T: MenuBar { }", std::string(kBox) + "syntax error\nError near line 1 in test.mnu\n", "", ""},
    {"NoProgramLabel", ": MenuBar { MenuButton \"a\" }",
     std::string(kBox) + "syntax error\nError near line 1 in test.mnu\n", "", ""},
    {"NoteOnCase", "T:\nmenubar { MenuButton \"a\" }",
     std::string(kBox) + "NOTE: menubar looks like MenuBar, but uses different case.\nsyntax error\n"
                         "Error near line 2 in test.mnu\n", "", ""},
    {"EmptyString", "T: MenuBar {\nMenuButton \"\" }", "", "", "SCAN:Character constant cannot be empty.Line 2\n"},
    {"FixedMenu", "T: MenuBar { FixedMenu \"f\" }",
     std::string(kBox) + "The menu item FixedMenu is not yet implemented\nError near line 1 in test.mnu\n", "", ""},
    {"Slider", "T: MenuBar { PullDownMenu \"p\" { DialogBox \"d\" { Slider \"s\" } } }",
     std::string(kBox) + "The menu item Slider is not yet implemented\nError near line 1 in test.mnu\n", "", ""},
    {"LabelNotAllowed", "T: MenuBar { PullDownMenu \"p\" { Separator \"s\" } }",
     std::string(kBox) + "Separator cannot have a label.\n\nError near line 1 in test.mnu\n", "", ""},
    {"LabelMissing", "T: MenuBar { PullDownMenu \"p\" { DialogBox \"d\" { Real } } }",
     std::string(kBox) + "Real must have a label.\n\nError near line 1 in test.mnu\n", "", ""},
    {"IllegalChild", "T: MenuBar {\nReal \"x\" }",
     std::string(kBox) + "InputField cannot be a child of: MenuBar\n" + kBox + "Error near line 2 in test.mnu\n", "",
     ""},
    {"RefJumpOnMenu", "T: MenuBar { PullDownMenu \"p\" { RefJump DialogBox X } }",
     std::string(kBox) + "Error near line 1 in test.mnu\n", "Cannot set a RefJump on a menuitem of type: PullDown\n",
     ""},
    {"SectionFirst", "T: X: { DialogBox \"d\" { Real \"a\" } } MenuBar { RefCopy DialogBox X }",
     std::string(kBox) + "There is no RefCopy to: X\n\nError near line 1 in test.mnu\n", "", ""},
    {"JumpToAMenuButton",
     "T: MenuBar { PullDownMenu \"p\" { RefCopy MenuButton M RefCopy DialogBox D } }\n"
     "D: { DialogBox \"d\" { PushButton \"b\" { RefJump DialogBox M } } }\nM: { MenuButton \"m\" }\n",
     std::string(kBox) + "RefJump can only refer to a DialogBox\nError near line 3 in test.mnu\n", "", ""},
    {"JumpNeverResolved",
     "T: MenuBar { PullDownMenu \"p\" { RefCopy DialogBox S RefCopy DialogBox D } }\n"
     "S: { DialogBox \"s\" { Real \"a\" } }\nD: { DialogBox \"d\" { PushButton \"b\" {\nRefJump DialogBox S } } }\n",
     std::string(kBox) + "There is no section after RefJump to: S at approx. line number 4\n\n"
                         "Error near line 5 in test.mnu\n", "", ""},
    {"TooManyVariables", "T:\n" + variables(188) + "MenuBar { MenuButton \"a\" }",
     std::string(kBox) + "Too many variables. Cannot create v188\n\nError near line 190 in test.mnu\n", "", ""},
    {"IncludeMissing", "T: MenuBar {\n#include \"none.mnu\"\n}",
     std::string(kBox) + "Cannot open menu file: none.mnu\nError near line 2 in test.mnu\n", "", ""},
    {"IncludesItself", "T: MenuBar {\n#include \"a.mnu\"\n}",
     std::string(kBox) + "Menu file includes itself: a.mnu\nError near line 2 in /inc/b.mnu\n"
                         "Included at line 1 in /inc/a.mnu\nIncluded at line 2 in test.mnu\n", "", ""},
    {"ErrorInAnInclude", "T: MenuBar {\n#include \"bad.mnu\"\n}",
     std::string(kBox) + "syntax error\nError near line 2 in /inc/bad.mnu\nIncluded at line 2 in test.mnu\n", "",
     ""},
    {"NoSuchList", "T: MenuBar { PullDownMenu \"p\" { DialogBox \"d\" { ListBox \"l\" List (\"A\", \"B\") } } }",
     std::string(kBox) + "There is no List with Ident: A\nThere is no List with Ident: B\n"
                         "Error in the argument for the List attribute in ListBox declaration\n" + kBox +
         "Error near line 1 in test.mnu\n", "", ""},
    {"IllegalType", "T: MenuBar { PullDownMenu \"p\" { DialogBox \"d\" { Matrix (\"m\", \"a\") Type \"Float\" } } }",
     std::string(kBox) + "Illegal type specification: Float\n" + kBox + "Error near line 1 in test.mnu\n", "", ""},
    {"TooManyTypes",
     "T: MenuBar { PullDownMenu \"p\" { DialogBox \"d\" { Matrix (\"m\", \"a\") Type (" + many("\"Real\", ", 10) +
         "\"Real\") } } }",
     std::string(kBox) + "Too many arguments to Type attribute. Max allowed: 10\n" + kBox +
         "Error near line 1 in test.mnu\n", "", ""},
    {"RefusedAttribute", "T: MenuBar { PullDownMenu \"p\" { DialogBox \"d\" { Real \"x\" Tip \"t\" } } }",
     std::string(kBox) + "The Tip attribute cannot be used with Real\n" + kBox + "Error near line 1 in test.mnu\n",
     "", ""},
    {"TooManyRefAttributes",
     "T: MenuBar { PullDownMenu \"p\" { RefCopy DialogBox S" + many(" Init", 21) + " } }",
     std::string(kBox) + "Error near line 1 in test.mnu\n", "", "Too many attributes on Ref: S\nOnly 20 attributes allowed.\n"},
    {"RefAttributeRefused",
     "T: MenuBar { PullDownMenu \"p\" {\nRefCopy DialogBox S List \"none\" } }\nS: { DialogBox \"s\" { Real \"a\" } }",
     std::string(kBox) + "There is no List with Ident: none\n"
                         "Error in the argument for the List attribute in DialogBox declaration\n" + kBox +
         "Error near line 3 in test.mnu\n", "", "Cannot set attribute from Ref: S at approx. line number 2\n"},
    {"DeepNesting", "T: MenuBar { PullDownMenu \"p\" { DialogBox \"d\" { Real \"x\" PosLab (" + many("(", 501) + "1",
     std::string(kBox) + "yacc stack overflow\nError near line 1 in test.mnu\n", "", ""},
    {"NoMenuBar", "T: DefineList \"l\" Ident \"L\"", "", "", ""},
    {"TooManyItems",
     "T: MenuBar { PullDownMenu \"p\" { DialogBox \"d\" {" + many(" RefCopy Label S", 450) + " } } }\n"
     "S: { Label \"l\" {" + many(" Real \"x\"", 500) + " } }\n",
     std::string(kBox) + "Too many menu items. At most 200000 are allowed.\nError near line 2 in test.mnu\n", "", ""},
};

TEST_P(MenuErrors, EndTheProgramWithTheirMessage) {
  const BadCase& c = GetParam();
  // These files are only read by rows that include them. a.mnu and b.mnu include each other, so
  // the row IncludesItself comes back to a.mnu through b.mnu, and its message lists the whole
  // chain of includes.
  files["/inc/a.mnu"] = "#include \"b.mnu\"\n";
  files["/inc/b.mnu"] = "MenuButton \"b\"\n#include \"a.mnu\"\n";
  files["/inc/bad.mnu"] = "MenuButton \"b\"\n}}\n";
  // The recorder refuses the Tip attribute and accepts the rest, which gives the row
  // RefusedAttribute its message.
  rec.accept = [](int, const VkAttrValue& v) { return v.code != kVkAttrTip; };
  // Each row must end the program with code 1, even the one that prints nothing.
  EXPECT_EQ(parse(c.text), 1);
  EXPECT_EQ(boxes, c.boxes);
  EXPECT_EQ(out, c.out);
  EXPECT_EQ(err, c.err);
  // A beep goes with a message box, so rows without a box must stay silent.
  EXPECT_EQ(beeps.empty(), c.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, MenuErrors, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr::test
