// tests/database/dialogs/set_menu_test.cpp: the Set command against the Set
// menu of the built-in menu description: the entries it gives validities,
// and every page dialog shown, filled and accepted with the fields, kinds
// and option buttons the description gives it.
#include <algorithm>
#include <string>
#include <vector>

#include "common/callit.h"
#include "set_fixture.h"
#include "set_menu.h"

namespace wr::test {
namespace {

class SetMenuTest : public SetCommandTest {
 protected:
  void SetUp() override {
    SetCommandTest::SetUp();
    menu = builtinSetMenu();
    ASSERT_EQ(menu.errors, "");
    // Every device driver linked; a plot format that the list offers.
    resetCallitForTest();
    installDriverProbe([](int, int& status) { status = 1; });
    DACHIC("PLOT DEVICE", 90);
  }

  // The dialog's fields as the framework puts them before its update event.
  static Values framework(const MenuDialog& d) {
    Values v;
    for (const MenuField& f : d.fields) {
      switch (f.kind) {
        case 'L':
        case 'I': v.emplace_back(f.ident, I(0)); break;
        case 'R': v.emplace_back(f.ident, R(1.0f)); break;
        case 'D': v.emplace_back(f.ident, D(1.0)); break;
        case 'O': v.emplace_back(f.ident, T(f.options.front())); break;
        default: v.emplace_back(f.ident, T("")); break;
      }
    }
    return v;
  }

  // The fields as the buffer holds them now.
  static Values shown(const MenuDialog& d) {
    Values v;
    for (const MenuField& f : d.fields) v.emplace_back(f.ident, field(f.ident));
    return v;
  }

  SetMenu menu;
};

TEST_F(SetMenuTest, MenuEntriesAreTheOnesGivenValidities) {
  EXPECT_EQ(menu.entries,
            (std::vector<std::string>{"CmpNam", "Disp", "Draw", "Graph", "Plot", "Print", "Title"}));
  EXPECT_EQ(menu.graphEntries, (std::vector<std::string>{"Hist", "Line", "Pie", "XAxis", "YAxis", "ZAxis"}));
  for (const auto& [entries, action] : {std::pair{menu.entries, "Set+Upd"}, std::pair{menu.graphEntries, "Set+Gra+Upd"}}) {
    Values fields;
    for (const std::string& e : entries) fields.emplace_back(e, U());
    fill(fields);
    EXPECT_EQ(call(action), 0);
    for (const std::string& e : entries) EXPECT_EQ(BfNumVal("VkValidate_" + e), 1) << e;
  }
  ASSERT_EQ(menu.dialogs.size(), 12u);
  for (const MenuDialog& d : menu.dialogs) {
    EXPECT_TRUE(d.validate) << d.action;
    EXPECT_EQ(d.updateCallback, "DACSET") << d.action;
    EXPECT_EQ(d.acceptCallback, "DACSET") << d.action;
  }
}

TEST_F(SetMenuTest, EveryPageShowsFillsAndAcceptsItsDialog) {
  for (const MenuDialog& d : menu.dialogs) {
    SCOPED_TRACE(d.action);
    fill(framework(d));
    ASSERT_EQ(call(d.action + "+Upd"), 0) << messages();
    const Values before = shown(d);
    for (const MenuField& f : d.fields) {
      SCOPED_TRACE(f.ident);
      const Value v = field(f.ident);
      if (f.kind == 'O') {
        EXPECT_NE(std::find(f.options.begin(), f.options.end(), v.t), f.options.end()) << v;
      } else if (f.kind == 'B') {
        EXPECT_EQ(v.type, 'T');
        EXPECT_NE(v.t, "UNKNOWN");
      }
    }
    // Accepted as shown, and with each button of each option field.
    fill(before);
    EXPECT_EQ(call(d.action + "+Acc"), 0) << messages();
    for (const MenuField& f : d.fields) {
      for (const std::string& option : f.options) {
        SCOPED_TRACE(f.ident + " " + option);
        fill(before);
        VkAiPutTxt(f.ident, option);
        EXPECT_EQ(call(d.action + "+Acc"), 0) << messages();
        fill(framework(d));
        EXPECT_EQ(call(d.action + "+Upd"), 0);
        EXPECT_EQ(field(f.ident), T(option));
      }
    }
    // A list box's list, into a buffer that does not hold the field.
    for (const MenuField& f : d.fields) {
      if (f.kind != 'B') continue;
      fill({});
      EXPECT_EQ(call(d.action + f.actTxt + "+Fil"), 0);
      VkTextVec list;
      VkAiGetTvc(f.ident, list);
      EXPECT_FALSE(list.empty()) << f.ident;
    }
    EXPECT_EQ(messages(), "");
  }
}

}  // namespace
}  // namespace wr::test
