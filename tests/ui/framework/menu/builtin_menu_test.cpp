// tests/ui/framework/menu/builtin_menu_test.cpp: the built-in menu
// description parses without a message into the tree that the committed
// dump shows, and MENUFILE replaces it.
#include <cstdlib>
#include <fstream>

#include "ui/framework/menu/builtin_menu.h"
#include "ui/framework/menu/menu_support.h"

namespace wr::test {
namespace {

// The built-in text and data/menu/waverest.mnu are both compared with this one dump, so a change
// that alters the tree in only one of them fails a test.
const std::string kDumpFixture = std::string(WR_FIXTURES) + "/menu/builtin_dump.txt";

class BuiltinMenu : public MenuTest {
 protected:
  // Hands the built-in lines straight to the parser, so MENUFILE plays no part. An empty result
  // means the parse came back; a number is the exit code of a parse that ended the program, and
  // menuBar is then not assigned.
  std::optional<int> parseBuiltin() {
    return exitCodeOf([&] { menuBar = vkMenuParseLines(rec.mainWindow(), rec, kVkBuiltinMenu); });
  }
  std::vector<VkMenuItem*> children(VkMenuItem* item) {
    std::vector<VkMenuItem*> c;
    for (VkMenuItem* i = rec.firstChild(item); i != nullptr; i = rec.nextSibling(i)) c.push_back(i);
    return c;
  }
  // Appends in pre-order, a parent before its children and siblings in menu order; the starting
  // item itself is left out. The order matters to find, which takes the first match.
  void collect(VkMenuItem* item, std::vector<VkMenuItem*>& all) {
    for (VkMenuItem* c : children(item)) {
      all.push_back(c);
      collect(c, all);
    }
  }
  VkMenuItem* find(VkMenuItem* under, int type, const std::string& label) {
    std::vector<VkMenuItem*> all;
    collect(under, all);
    for (VkMenuItem* i : all) {
      if (rec.type(i) == type && rec.label(i) == label) return i;
    }
    return nullptr;
  }
};

// Regenerate: WR_REGENERATE_FIXTURES=1 ./build/tests/fw_menu_tests --gtest_filter=BuiltinMenu.*
TEST_F(BuiltinMenu, ParsesWithoutAMessageIntoTheTreeOfTheDump) {
  ASSERT_EQ(parseBuiltin(), std::nullopt) << boxes << err;
  EXPECT_EQ(boxes + beeps + out + err, "");
  const std::string dump = rec.dump();
  // The temporary stream is closed at the end of this statement, so the comparison below already
  // reads the new dump.
  if (std::getenv("WR_REGENERATE_FIXTURES") != nullptr) std::ofstream(kDumpFixture, std::ios::binary) << dump;
  EXPECT_EQ(dump, readFile(kDumpFixture));
}

TEST_F(BuiltinMenu, MenuBarHoldsTheMainMenusInOrder) {
  ASSERT_EQ(parseBuiltin(), std::nullopt);
  ASSERT_NE(menuBar, nullptr);
  std::vector<std::string> labels;
  for (VkMenuItem* c : children(menuBar)) labels.push_back(rec.label(c));
  const std::vector<std::string> want = {"Debug",  "File",  "Assign", "Change", "Create", "Define", "Delete",
                                         "Display", "Plot", "Print",  "Run",    "Select", "Set",    "Exit"};
  EXPECT_EQ(labels, want);
  EXPECT_EQ(rec.label(menuBar), "# ");
  EXPECT_EQ(rec.programLabel(), "WAVEREST");
  EXPECT_EQ(rec.journalKind(), 1);
  EXPECT_NE(rec.attrib(children(menuBar).front(), kVkAttrObsolete), nullptr);
  // Twenty-two lists and the journal-and-database item under the root.
  int lists = 0, journal = 0;
  for (VkMenuItem* c : children(rec.root())) {
    // The comparison adds 1 or 0, so one pass counts both kinds.
    lists += rec.type(c) == kVkDefineList;
    journal += rec.type(c) == kVkOmbraDbs;
  }
  EXPECT_EQ(lists, 22);
  EXPECT_EQ(journal, 1);
}

TEST_F(BuiltinMenu, EveryJumpFindsItsSetDialog) {
  ASSERT_EQ(parseBuiltin(), std::nullopt);
  std::vector<VkMenuItem*> all;
  collect(rec.root(), all);
  int jumps = 0;
  VkMenuItem* set = find(menuBar, kVkPullDown, "Set");
  ASSERT_NE(set, nullptr);
  for (VkMenuItem* i : all) {
    VkMenuItem* target = rec.jump(i);
    if (target == nullptr) continue;
    ++jumps;
    EXPECT_EQ(rec.type(i), kVkPushButton);
    EXPECT_EQ(rec.type(target), kVkDialogBox);
    // Climbs from the target until it meets the Set menu or runs out of parents. A target outside
    // Set leaves null here, and the check below then prints its label.
    VkMenuItem* up = target;
    while (up != nullptr && up != set) up = rec.parent(up);
    EXPECT_EQ(up, set) << rec.label(target);
  }
  EXPECT_EQ(jumps, 29);
  // Each section is placed once: no placeholder is left.
  for (VkMenuItem* i : all) EXPECT_FALSE(rec.type(i) == kVkSeparator && rec.parent(i) != nullptr &&
                                         rec.type(rec.parent(i)) == kVkPushButton);
}

TEST_F(BuiltinMenu, LayoutVariablesPlaceTheFields) {
  ASSERT_EQ(parseBuiltin(), std::nullopt);
  // The tool buttons of the print dialogs push the first field below them.
  VkMenuItem* print = find(menuBar, kVkDialogBox, "Wave Statistics");
  // This only proves that a box with that title exists. The dialog measured below is picked by its
  // action text instead.
  ASSERT_NE(print, nullptr);
  VkMenuItem* dialog = nullptr;
  std::vector<VkMenuItem*> all;
  collect(menuBar, all);
  for (VkMenuItem* i : all) {
    const VkAttrValue* act = rec.attrib(i, kVkAttrActTxt);
    // The loop does not stop at a match, so the last item in pre-order with this action text is
    // the one used.
    if (act != nullptr && act->text == "Pri+WST") dialog = i;
  }
  ASSERT_NE(dialog, nullptr);
  VkMenuItem* list = find(dialog, kVkMListBox, "Name");
  ASSERT_NE(list, nullptr);
  const VkAttrValue* lab = rec.attrib(list, kVkAttrPosLab);
  ASSERT_NE(lab, nullptr);
  // In single precision 23.02 / 21 + 0.3 gives about 1.396. The expected line then adds up in
  // double, 0.5 + 1.396 + 0.8 = 2.696, and is narrowed only at the end.
  const float htb = 23.02f / 21.0f + 0.3f;
  EXPECT_FLOAT_EQ(lab->column, 1.0f);
  EXPECT_FLOAT_EQ(lab->line, static_cast<float>(0.5 + static_cast<double>(htb) + 0.8));
  // Menus place their dialogs with PosGlob.
  EXPECT_NE(rec.attrib(dialog, kVkAttrPosGlob), nullptr);
}

TEST_F(BuiltinMenu, MenuFileReplacesTheBuiltInText) {
  args["MENUFILE"] = "mine.mnu";
  files["mine.mnu"] = "MINE: MenuBar { MenuButton \"Only\" }\n";
  ASSERT_EQ(parseAsProgram(), std::nullopt) << boxes;
  EXPECT_EQ(rec.programLabel(), "MINE");
  EXPECT_EQ(children(menuBar).size(), 1u);
}

TEST_F(BuiltinMenu, UnreadableMenuFileLeavesTheBuiltInTextInForce) {
  args["MENUFILE"] = "missing.mnu";
  ASSERT_EQ(parseAsProgram(), std::nullopt) << boxes;
  // The name is tried once, exactly as given: unlike an include, it is not looked for along a
  // search path.
  EXPECT_EQ(opened, "missing.mnu\n");
  EXPECT_EQ(rec.programLabel(), "WAVEREST");
  EXPECT_EQ(boxes + out + err, "");
}

TEST_F(BuiltinMenu, WithoutMenuFileTheBuiltInTextIsRead) {
  ASSERT_EQ(parseAsProgram(), std::nullopt);
  EXPECT_EQ(opened, "");
  EXPECT_EQ(children(menuBar).size(), 14u);
}

TEST_F(BuiltinMenu, TheDescriptionFileItselfParsesAsAMenuFile) {
  args["MENUFILE"] = std::string(WR_SOURCE_DIR) + "/data/menu/waverest.mnu";
  installMenuHooks([] {
    VkMenuHooks h;
    // The file is opened through vkOpenMenuFile here, not looked up in the fixture's map of texts.
    h.open = vkOpenMenuFile;
    return h;
  }());
  ASSERT_EQ(parseAsProgram(), std::nullopt) << boxes;
  EXPECT_EQ(rec.dump(), readFile(kDumpFixture));
}

}  // namespace
}  // namespace wr::test
