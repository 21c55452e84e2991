// tests/ui/windows/matrix_test.cpp: a Matrix on the recording port: rows
// taken from the column fields by Return in the last column and by the
// buttons, the overwrite that moves on to the next row and then falls
// back to include, insert before without a selection, and the columns the
// callback receives, and the dialog showing the rows that a command typed
// in the command pane gave.
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "ui/framework/base/data_buffer.h"
#include "ui/framework/items/item_parts.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/command_pane.h"
#include "ui/windows/main_window.h"

namespace wr {
namespace {

constexpr const char* kMenu = R"(TEST:
MenuBar "# " {
  RefCopy DialogBox Points
}
Points: {
  DialogBox "Points" ActTxt "Poi" {
    Matrix ("Points", "X", "Y") Ident ("X", "Y") PosLab (1, 1) Height 4
    FinalButtons CbkAcc COLS Action ("Apply") PosInp (1, 12)
  }
})";

std::vector<std::string> gX, gY;

void columns(const char* /*text*/, int& status) {
  const auto read = [](const char* key, std::vector<std::string>& out) {
    VkTextVec v;
    out.clear();
    if (VkAiGetTvc(key, v) == 0) {
      for (const VkText& t : v) out.push_back(t.value_or(""));
    }
  };
  read("X", gX);
  read("Y", gY);
  status = 0;
}

class MatrixWindowTest : public test::DesktopTest {
 protected:
  WiHandle d_ = 0;
  VkMatrixItem* m_ = nullptr;
  void SetUp() override {
    DesktopTest::SetUp();
    start(kMenu);
    (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&columns), "COLS", 2);
    loop();
    VkMenuItem* dialog = dialogItem("Points");
    ASSERT_NE(dialog, nullptr);
    WiPopDialog(dialog);
    d_ = static_cast<WiHandle>(dialog->controlWindow);
    m_ = vkMatrix(dialog->firstChild);
    ASSERT_NE(m_, nullptr);
    ASSERT_EQ(m_->columns, 2);
  }
  WiHandle field(int c) const { return static_cast<WiHandle>(m_->cols[static_cast<std::size_t>(c)].field->controlWindow); }
  WiHandle list() const { return static_cast<WiHandle>(m_->controlWindow); }
  // Values typed into both columns, Return after each.
  void enter(const std::string& x, const std::string& y) {
    port_.type(field(0), x);
    port_.keyUp(field(0), kWiKeyReturn);
    port_.type(field(1), y);
    port_.keyUp(field(1), kWiKeyReturn);
  }
  void apply() { port_.click(control(d_, " Apply ")); }
};

TEST_F(MatrixWindowTest, ReturnInTheLastColumnIncludesTheRow) {
  enter("1", "2");
  enter("3", "4");
  EXPECT_EQ(port_.listCount(list()), 2);
  // The fields are cleared for the next row, the focus back in the first.
  EXPECT_EQ(port_.text(field(0)), "");
  EXPECT_EQ(port_.focus(), field(0));
  apply();
  EXPECT_EQ(gX, (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(gY, (std::vector<std::string>{"2", "4"}));
}

TEST_F(MatrixWindowTest, AnOverwriteMovesOnAndFallsBackToIncludeAfterTheLastRow) {
  enter("1", "2");
  enter("3", "4");
  port_.chooseRows(list(), {0});
  port_.type(field(0), "5");
  port_.type(field(1), "6");
  port_.click(control(d_, "Overwrite"));
  // The next row is selected and Return now overwrites it.
  EXPECT_TRUE(port_.listIsSelected(list(), 1));
  enter("7", "8");
  // After the last row the next Return includes again.
  enter("9", "10");
  EXPECT_EQ(port_.listCount(list()), 3);
  apply();
  EXPECT_EQ(gX, (std::vector<std::string>{"5", "7", "9"}));
  EXPECT_EQ(gY, (std::vector<std::string>{"6", "8", "10"}));
}

TEST_F(MatrixWindowTest, OverwriteWantsExactlyOneSelectedRow) {
  enter("1", "2");
  port_.chooseRows(list(), {});
  port_.type(field(0), "5");
  port_.type(field(1), "6");
  port_.click(control(d_, "Overwrite"));
  const std::vector<std::string> boxes = port_.logged("box ");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Cannot Overwrite: No item is selected"), std::string::npos) << boxes[0];
  apply();
  EXPECT_EQ(gX, (std::vector<std::string>{"1"}));
}

TEST_F(MatrixWindowTest, InsertBeforeWithoutASelectionAppendsAndClearEmpties) {
  enter("1", "2");
  port_.chooseRows(list(), {});
  port_.type(field(0), "3");
  port_.type(field(1), "4");
  port_.click(control(d_, "Insert before"));
  apply();
  EXPECT_EQ(gX, (std::vector<std::string>{"1", "3"}));
  // Insert before the selected first row.
  port_.chooseRows(list(), {0});
  port_.type(field(0), "0");
  port_.type(field(1), "0");
  port_.click(control(d_, "Insert before"));
  apply();
  EXPECT_EQ(gX, (std::vector<std::string>{"0", "1", "3"}));
  port_.click(control(d_, "Clear"));
  apply();
  EXPECT_TRUE(gX.empty());
}

// The rows a command typed in the command pane gave: the dialog shows them
// at its first showing and at a later one, and its Apply takes them.
class MatrixPaneTest : public test::DesktopTest {
 protected:
  VkMenuItem* dialog_ = nullptr;
  void SetUp() override {
    DesktopTest::SetUp();
    start(kMenu);
    (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&columns), "COLS", 2);
    loop();
    port_.click(wiToolButton(kWiToggleButton));
    ASSERT_TRUE(wiPaneOn());
    dialog_ = dialogItem("Points");
    ASSERT_NE(dialog_, nullptr);
  }
  // The rows the dialog's list shows once it is opened from the menu.
  std::vector<std::string> shownRows() {
    WiPopDialog(dialog_);
    return port_.rec(static_cast<WiHandle>(dialog_->firstChild->controlWindow)).items;
  }
  void typeInPane(const std::string& line) { port_.type(wiPaneInput(), line + "\r\n"); }
  void apply() { port_.click(control(static_cast<WiHandle>(dialog_->controlWindow), " Apply ")); }
};

TEST_F(MatrixPaneTest, TheDialogShowsTheRowsTheCommandInThePaneGave) {
  typeInPane("POINTS ( 1 2 3 4 )");
  ASSERT_EQ(gX, (std::vector<std::string>{"1", "3"}));
  gX.clear();
  // First shown after the command: its rows, which Apply takes.
  EXPECT_EQ(shownRows().size(), 2u);
  apply();
  EXPECT_EQ(gX, (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(gY, (std::vector<std::string>{"2", "4"}));
  // Hidden, a command that replaces the rows, shown again.
  wiDialogHide(dialog_);
  typeInPane("POINTS ( ONLY 5 6 )");
  ASSERT_EQ(gX, (std::vector<std::string>{"5"}));
  gX.clear();
  const std::vector<std::string> rows = shownRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0].find('5'), std::string::npos);
  EXPECT_NE(rows[0].find('6'), std::string::npos);
  apply();
  EXPECT_EQ(gX, (std::vector<std::string>{"5"}));
  EXPECT_EQ(gY, (std::vector<std::string>{"6"}));
}

}  // namespace
}  // namespace wr
