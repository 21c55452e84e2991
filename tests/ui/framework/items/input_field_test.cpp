// tests/ui/framework/items/input_field_test.cpp: the checks and messages of
// input fields, their line-mode input as a table of token sequences, the
// help and form texts, graphics picks and the exchange with the buffer.
#include "ui/framework/items/input_field.h"

#include "items_support.h"
#include "ui/framework/items/lists.h"

namespace wr::test {
namespace {

// Every field made here has the ident "Id" and a new dialog of its own. The label is what the
// messages begin with, so "Size" appears in the expected texts unless a test gives another.
class InputFieldTest : public ItemsTest {
 protected:
  VkMenuItem* field(int type, const std::string& label = "Size") {
    VkMenuItem* f = make(dialog(), kVkInputField, label, type);
    f->ident = {std::string("Id")};
    return f;
  }
  // Each side of a bound has a kind and a number: the kind tells whether the limit itself is
  // allowed, or whether there is no limit on that side.
  static VkBound bound(int lowKind, double low, int highKind, double high) {
    VkBound b;
    b.lowKind = lowKind;
    b.low = low;
    b.highKind = highKind;
    b.high = high;
    return b;
  }
};

// Each row sets up one field, feeds it tokens and compares statuses, value and message. Status 5
// means dealt with and 3 refused. Abort and back also give 5, but leave the value as it was.
TEST_F(InputFieldTest, TokenSequencesGiveValuesOrMessages) {
  // An accepted value keeps its typed form: "2.0" is a whole number and stays "2.0", and "1.5D3"
  // is not rewritten either. The limit for whole numbers is that of a 32-bit int, so 2147483648,
  // one above 2147483647, is refused.
  struct Case {
    const char* what;
    int type;
    int length;         // 0: the default of 80
    int bounded;        // 1: >= 0 and < 100
    const char* tokens;
    const char* statuses;
    const char* value;  // the field's value afterwards (the earlier value "old" when refused)
    const char* message;  // queued at the end
  } cases[] = {
      {"whole number", kVkInteger, 0, 0, "42", "5", "42", ""},
      {"2.0 is whole", kVkInteger, 0, 0, "2.0", "5", "2.0", ""},
      {"2.5 is not", kVkInteger, 0, 0, "2.5", "3", "old", "Size: 2.5 is not a whole number.\n"},
      {"2147483648 is too big to be whole", kVkInteger, 0, 0, "2147483648", "3", "old",
       "Size: 2147483648 is not a whole number.\n"},
      {"D exponent", kVkDouble, 0, 0, "1.5D3", "5", "1.5D3", ""},
      {"below the bound", kVkInteger, 0, 1, "-1", "3", "old",
       "Size: -1 is too small. It must be >= 0.0 and < 100.0.\n"},
      {"at the open upper bound", kVkReal, 0, 1, "100", "3", "old",
       "Size: 100 is too large. It must be >= 0.0 and < 100.0.\n"},
      {"a word at a real field", kVkReal, 0, 0, "abc", "3", "old", "Size: abc is not a numerical value.\n"},
      {"real beyond single precision", kVkReal, 0, 0, "1e39", "3", "old", "Size: 1e39 is not a numerical value.\n"},
      {"a name", kVkName, 0, 0, "A_1-b", "5", "A_1-b", ""},
      {"not a name", kVkName, 0, 0, "_x", "3", "old", "Size: _x is not a name.\n"},
      {"a quoted text", kVkTextType, 0, 0, "'two words'", "5", "two words", ""},
      {"a wrong word at a text field gives no message", kVkTextType, 0, 0, "(", "3", "old", ""},
      {"a default", kVkInteger, 0, 0, ":", "5", "7", ""},
      {"abort keeps the value", kVkInteger, 0, 0, "..", "5", "old", ""},
      {"back keeps the value", kVkInteger, 0, 0, "<<<", "5", "old", ""},
      {"a parenthesis at a number", kVkInteger, 0, 0, ")", "3", "old", "Size: ) is not a whole number.\n"},
      // A path cut short would name another file: refused, never cut.
      {"a path as long as its field", kVkFilename, 8, 0, "'/tmp/abc'", "5", "/tmp/abc", ""},
      {"a path longer than its field", kVkFilename, 8, 0, "'/tmp/abcd'", "3", "old",
       "Size: '/tmp/abcd' is too long. It must have at most 8 characters.\n"},
      {"a directory longer than its field", kVkDirname, 8, 0, "/tmp/abc/", "3", "old",
       "Size: /tmp/abc/ is too long. It must have at most 8 characters.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the items and messages of the case before, so that each row stands alone.
    resetAll();
    VkMenuItem* f = field(c.type);
    // With Length 8, "/tmp/abc" just fits, as its quotes do not count. "/tmp/abcd" and "/tmp/abc/"
    // have nine characters and are refused whole.
    if (c.length > 0) VkMenuItemSetLength(f, c.length);
    // The lower limit belongs to the range and the upper does not, so 100 itself is too large.
    if (c.bounded) VkMenuItemSetBounds(f, {bound(kVkBoundAtLeast, 0, kVkBoundLess, 100)});
    set(f, vkAttrList(kVkAttrDefault, texts({"7"})));
    // Setting the value directly skips the checks, so even a whole-number field holds "old". No
    // row types that word, so finding it afterwards shows that the input changed nothing.
    VkMenuItemSetValue(f, "old");
    EXPECT_EQ(feed(f, c.tokens), c.statuses);
    EXPECT_EQ(VkMenuItemGetValue(f), VkText(c.value));
    EXPECT_EQ(queued(), c.message);
  }
}

// Unlike the paths in the table above, names and texts are shortened to the field's Length. The
// checks run on the shortened value, so an input can be cut and still be refused.
TEST_F(InputFieldTest, ATooLongValueIsCutWithAWarningAndThenCheckedLikeAnyOther) {
  // A Name field of Length 8 keeps the first eight letters.
  VkMenuItem* name = field(kVkName, "Name");
  VkMenuItemSetLength(name, 8);
  VkTtyToken t = tok("ABCDEFGHIJ");
  EXPECT_EQ(VkFieldTtyInput(name, t), kVkTtyDone);
  EXPECT_EQ(VkMenuItemGetValue(name), VkText("ABCDEFGH"));
  // The token is cut along with the value, so both hold the same eight letters.
  EXPECT_EQ(t.source, VkText("ABCDEFGH"));
  EXPECT_EQ(shown(), std::vector<std::string>{"101 Name: ABCDEFGHIJ has been truncated to ABCDEFGH (8 characters)\n"});
  // A Text field the same.
  VkMenuItem* text = field(kVkTextType, "Title");
  VkMenuItemSetLength(text, 8);
  // Ten digits between the quotes; the quotes are not counted, and eight digits remain.
  EXPECT_EQ(feed(text, "'0123456789'"), "5");
  EXPECT_EQ(VkMenuItemGetValue(text), VkText("01234567"));
  EXPECT_EQ(shown(), std::vector<std::string>{"101 Title: 0123456789 has been truncated to 01234567 (8 characters)\n"});
  // The cut name is checked against the lists like any other.
  VkMenuItem* root = VkItemRoot(name);
  // The message names the list by this label, "Wave Spectrum", and not by the name "Spectra" under
  // which it is defined.
  defineList(root, "Spectra", kVkName, texts({"ABCDEFGH"}))->label = {std::string("Wave Spectrum")};
  set(name, vkAttrList(kVkAttrNotFromList, {std::string("Spectra")}));
  VkMenuItemSetValue(name, "old");
  // Cut to "abcdefgh", which equals the entry "ABCDEFGH" because names are compared without regard
  // to case. The whole ten letters would not have matched.
  EXPECT_EQ(feed(name, "abcdefghxx"), "3");
  EXPECT_EQ(VkMenuItemGetValue(name), VkText("old"));
  // The result is dropped on purpose: the warning about the cut was checked above, and only the
  // refusal matters here.
  shown();
  EXPECT_EQ(queued(), "Name: abcdefgh matches the name of an existing Wave Spectrum.\n");
}

// A match returns a negative code that tells which list it came from, counted in the order the
// lists were given: -101 for the first, -102 for the second. No match gives 1.
TEST_F(InputFieldTest, NotFromListComparesByTheFieldsValueType) {
  VkMenuItem* root = VkItemInit(kVkRoot);
  defineList(root, "Names", kVkName, texts({"A1", "B*"}))->label = {std::string("Curve")};
  defineList(root, "Dirs", kVkReal, texts({"90.0", "180"}))->label = {std::string("Direction")};
  VkMenuItem* d = VkMenuItemNew(VkMenuItemNew(root, kVkPushButton, 0), kVkDialogBox, 0);
  VkMenuItem* name = make(d, kVkInputField, "Name", kVkName);
  set(name, vkAttrList(kVkAttrNotFromList, {std::string("Dirs")}));
  set(name, vkAttrList(kVkAttrNotFromList, {std::string("Names")}));  // appended
  VkMenuItem* dir = make(d, kVkInputField, "Dir", kVkReal);
  set(dir, vkAttrList(kVkAttrNotFromList, {std::string("Dirs")}));
  // "Dirs" was given first and "Names" appended, so a match in "Names" is -102. The case of the
  // letters does not matter for a name.
  EXPECT_EQ(VkFieldCheckInput(name, "a1"), -102);
  EXPECT_EQ(VkFieldCheckInput(name, "C1"), 1);
  EXPECT_EQ(VkFieldCheckInput(dir, "90"), -101);
  // A real field compares numbers, not texts: 1.8e2 equals the entry "180", just as 90 equals
  // "90.0" above.
  EXPECT_EQ(VkFieldCheckInput(dir, "1.8e2"), -101);
  EXPECT_EQ(VkFieldCheckInput(dir, "91"), 1);
  VkText t("A1");
  // The code from the check goes back in to choose the list whose label the message shows. Here
  // -102 leads to "Names", labelled "Curve".
  VkFieldInputError(name, t, -102);
  EXPECT_EQ(queued(), "Name: A1 matches the name of an existing Curve.\n");
}

// After a colon the token's source holds the default as it could have been typed. A text with a
// blank needs quotes, and an empty or blank one becomes a quoted blank, since nothing at all could
// not be read as a token.
TEST_F(InputFieldTest, DefaultsAndTheirTypedFormsForTheJournal) {
  struct Case {
    int type;
    const char* deflt;
    const char* typed;
  } cases[] = {{kVkTextType, "two words", "'two words'"},
               {kVkTextType, "", "' '"},
               {kVkFilename, " ", "' '"},
               {kVkName, "A1", "A1"}};
  for (const Case& c : cases) {
    resetAll();
    VkMenuItem* f = field(c.type);
    set(f, vkAttrList(kVkAttrDefault, texts({c.deflt})));
    VkTtyToken t = tok(":");
    EXPECT_EQ(VkFieldTtyInput(f, t), kVkTtyDone);
    EXPECT_EQ(t.source, VkText(c.typed));
    // Only the source is quoted. The field gets the default itself, so an empty default stays
    // empty although its typed form is ' '.
    EXPECT_EQ(VkMenuItemGetValue(f), VkText(c.deflt));
  }
  // Without a default and without AppDef line mode asks again; with
  // AppDef or LastAsDef and a value, the value is the default.
  VkMenuItem* none = field(kVkInteger);
  EXPECT_EQ(feed(none, ";"), "4");
  VkMenuItem* last = field(kVkInteger);
  last->lastAsDef = 1;
  set(last, vkAttrList(kVkAttrDefault, texts({"1"})));
  // Two tokens, hence two statuses. The 5 is stored first, and the colon then gives that 5 and not
  // the Default of 1.
  EXPECT_EQ(feed(last, "5 :"), "5 5");
  EXPECT_EQ(VkMenuItemGetValue(last), VkText("5"));
}

// The conversion must reach the token's source too, and not just the stored value, so that the two
// agree.
TEST_F(InputFieldTest, UpperCaseTurnsTheTokenAndTheValueToUpperCase) {
  VkMenuItem* f = field(kVkFilename);
  set(f, vkAttrInt(kVkAttrUpperCase, 1));
  VkTtyToken t = tok("run1.mod");
  EXPECT_EQ(VkFieldTtyInput(f, t), kVkTtyDone);
  EXPECT_EQ(VkMenuItemGetValue(f), VkText("RUN1.MOD"));
  EXPECT_EQ(t.source, VkText("RUN1.MOD"));
}

TEST_F(InputFieldTest, EmptyInputAndFieldsWithoutLabels) {
  VkMenuItem* f = field(kVkInteger);
  VkText blank(" ");
  // Code 0 with a blank text asks for the message about missing input.
  VkFieldInputError(f, blank, 0);
  EXPECT_EQ(queued(), "No input to: Size.\n");
  VkMenuItem* unlabelled = field(kVkName, "");
  VkMenuItemSetLength(unlabelled, 12);
  VkFieldInputError(unlabelled, blank, 0);
  // With no label to name, the message describes what the field accepts instead, including the
  // Length of 12.
  EXPECT_EQ(queued(), "No input.      <NAME> not longer than 12 characters.\n");
}

// A side without a limit is left out of the text, and the text starts with a blank so that it can
// be appended to a description. With no limit at all there is no text.
TEST_F(InputFieldTest, BoundsTextsAndTheHelp) {
  EXPECT_EQ(VkBoundsText(bound(kVkBoundGreater, 0, kVkBoundNone, 0)), VkText(" > 0.0"));
  EXPECT_EQ(VkBoundsText(bound(kVkBoundAtLeast, 1, kVkBoundAtMost, 20)), VkText(" >= 1.0 and <= 20.0"));
  EXPECT_EQ(VkBoundsText(bound(kVkBoundNone, 0, kVkBoundLess, 1)), VkText(" < 1.0"));
  EXPECT_EQ(VkBoundsText(VkBound{}), VkText());
  // Bounds are taken only by numeric fields.
  EXPECT_EQ(VkMenuItemSetBounds(field(kVkName), {bound(kVkBoundGreater, 0, 0, 0)}), 0);
  VkMenuItem* f = field(kVkInteger);
  // Two alternative ranges for one field. The short form text below mentions only the first, >=
  // 1.0.
  VkMenuItemSetBounds(f, {bound(kVkBoundAtLeast, 1, kVkBoundNone, 0), bound(kVkBoundGreater, 5, 0, 0)});
  VkFieldHelp(1, 0, f);
  const std::string help = queued();
  EXPECT_NE(help.find("Input of a whole number"), std::string::npos);
  EXPECT_NE(help.find("     The number must be  >= 1.0.\n"), std::string::npos);
  // A lower limit is set, so the help leaves out the smallest number the type can hold. Nothing
  // limits the upper side, so the largest one is still given.
  EXPECT_EQ(help.find("The smallest acceptable whole number"), std::string::npos);
  EXPECT_NE(help.find("     The largest acceptable whole number is:   2147483647\n"), std::string::npos);
  VkFieldFormText(f);
  EXPECT_EQ(queued(), "     <WHOLE NUMBER> >= 1.0.\n");
}

TEST_F(InputFieldTest, TheBufferExchangeByValueType) {
  VkMenuItem* f = field(kVkReal);
  VkMenuItemSetValue(f, "2.5");
  vkItemCall(f, &VkItemOps::itemToAi);
  float v = 0;
  EXPECT_EQ(VkAiGetRea("Id", v), 0);
  // 2.5 has an exact binary form, so comparing floats for equality is sound here.
  EXPECT_EQ(v, 2.5f);
  VkMenuItemSetValue(f, "x");  // does not convert: the field travels undefined
  vkItemCall(f, &VkItemOps::itemToAi);
  EXPECT_EQ(VkAiKeyType("Id"), VkText("UND"));
  EXPECT_EQ(shown(), std::vector<std::string>{"101 Error from FieldItemtoAi\n"});
  // Back: trimmed, upper case, the default too with AppDef; a missing entry clears.
  VkMenuItem* n = field(kVkName);
  n->appDef = 1;
  set(n, vkAttrInt(kVkAttrUpperCase, 1));
  // Both fields share the ident "Id", so this replaces the undefined entry that the real field
  // left behind.
  VkAiPutTxt("Id", "  abc ");
  vkItemCall(n, &VkItemOps::aiToItem);
  EXPECT_EQ(VkMenuItemGetValue(n), VkText("ABC"));
  EXPECT_EQ(n->defaults, VkTextVec{std::string("ABC")});
  VkAiClear();
  vkItemCall(n, &VkItemOps::aiToItem);
  EXPECT_EQ(VkMenuItemGetValue(n), VkText());
  EXPECT_TRUE(n->defaults.empty());
}

// A value picked in the graphics goes through the same kind of check as typed input. A refused
// pick is reported and leaves the value alone.
TEST_F(InputFieldTest, AGraphicsPickTakesOnlyAnAcceptableValue) {
  VkMenuItem* f = field(kVkReal);
  f->appDef = 1;
  // With AppDef set, an accepted pick becomes the Default as well as the value.
  VkFieldGraphicsPick(f, "3.5");
  EXPECT_EQ(VkMenuItemGetValue(f), VkText("3.5"));
  EXPECT_EQ(f->defaults, VkTextVec{std::string("3.5")});
  VkFieldGraphicsPick(f, "high");
  EXPECT_EQ(VkMenuItemGetValue(f), VkText("3.5"));
  EXPECT_EQ(shown().back(), "101 Size: high is not a numerical value.\n");
}

}  // namespace
}  // namespace wr::test
