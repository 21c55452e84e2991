// tests/ui/windows/qt/desktop_qt_test.cpp: the program on the Qt port with
// Qt's offscreen platform, driven the way a user drives it: it starts in
// window mode on a new database, the File menu opens, the FILE READ dialog
// is filled with the example results file and accepted, and the window is
// closed. The journal then holds the line-mode command that typing it
// gives (a line-mode run of the same command is the reference); pictures
// of the main window and the dialog are written and are not blank.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/program_end.h"
#include "support/test_support.h"
#include "ui/framework/base/program_exit.h"
#include "ui/windows/desktop.h"
#include "ui/windows/qt/qt_port.h"
#include "ui/windows/text_windows.h"
#include "qt_steps.h"

namespace wr {
namespace {

namespace fs = std::filesystem;

// The command lines of a journal (its "%%" lines left out).
std::vector<std::string> commandLines(const std::string& path) {
  std::vector<std::string> out;
  for (const std::string& l : test::splitLines(test::readFile(path))) {
    if (l.rfind("%%", 0) != 0) out.push_back(l);
  }
  return out;
}

// Distinct colours of a picture file (0 when it cannot be read).
int coloursOf(const std::string& path) {
  QImage image(QString::fromStdString(path));
  if (image.isNull()) return 0;
  QSet<QRgb> seen;
  for (int y = 0; y < image.height() && seen.size() < 10; y += 2) {
    for (int x = 0; x < image.width() && seen.size() < 10; x += 2) seen.insert(image.pixel(x, y));
  }
  return static_cast<int>(seen.size());
}

template <class T>
T* findChild(QWidget* parent, const std::function<bool(T*)>& test) {
  for (T* w : parent->findChildren<T*>()) {
    if (test(w)) return w;
  }
  return nullptr;
}

// The edit placed on the line of the label.
QLineEdit* fieldOf(QWidget* dialog, const QString& label) {
  QLabel* l = findChild<QLabel>(dialog, [&](QLabel* x) { return x->text() == label; });
  if (l == nullptr) return nullptr;
  return findChild<QLineEdit>(dialog, [&](QLineEdit* e) { return e->y() == l->y(); });
}

QDialog* dialogTitled(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && d->isVisible() && d->windowTitle() == title) return d;
  }
  return nullptr;
}

class DesktopQtTest : public ::testing::Test {
 protected:
  test::TempDir dir_;
  void SetUp() override {
    useOffscreenQt(dir_);
    fs::create_directories(dir_.path() / "examples");
    fs::copy_file(fs::path(WR_SOURCE_DIR) / "examples" / "box.OIF", dir_.path() / "examples" / "box.OIF");
  }
};

TEST_F(DesktopQtTest, FileReadThroughTheMenusIsJournalledAsLineModeWouldBe) {
  // The reference: the same command typed in line mode.
  fs::create_directories(dir_.path() / "line");
  {
    std::ofstream f(dir_.file("line/read.cmd"));
    f << "FILE READ OIF-FORMATTED examples/ box\n";
  }
  const test::ProgramOutput line = test::runWithInput(
      std::string(WR_PROGRAM) + " /PREFIX=line/ /NAME=E2E /STATUS=NEW /COMMAND-FILE=line/read.cmd /FORCED-EXIT=ON -L",
      "");
  ASSERT_EQ(line.code, 0) << line.out;
  const std::vector<std::string> typed = commandLines(dir_.file("line/E2E.JNL"));
  ASSERT_EQ(typed, (std::vector<std::string>{"FILE READ OIF-FORMATTED examples/ box"}));

  ProgramDesktop desktop;
  ASSERT_TRUE(desktop.up());
  QtSteps driver;
  const QString title = QStringLiteral("Read Hydrodynamic Response File");
  const std::string mainPicture = dir_.file("main.png");
  const std::string dialogPicture = dir_.file("dialog.png");
  driver.steps = {
      // The File menu opens and offers Read; choosing it shows the dialog.
      [&] {
        QMainWindow* m = mainWindow();
        if (m == nullptr || m->menuBar() == nullptr) return false;
        for (QAction* a : m->menuBar()->actions()) {
          if (a->text() != "File" || a->menu() == nullptr) continue;
          a->menu()->popup(m->mapToGlobal(QPoint(0, 0)));
          for (QAction* entry : a->menu()->actions()) {
            if (entry->text() == "Read...") {
              a->menu()->hide();
              entry->trigger();
              return true;
            }
          }
          a->menu()->hide();
        }
        return false;
      },
      // The dialog: the format chosen, prefix and name typed.
      [&] {
        QDialog* d = dialogTitled(title);
        if (d == nullptr) return false;
        QRadioButton* oif = findChild<QRadioButton>(d, [](QRadioButton* b) { return b->text() == "OIF Formatted"; });
        QLineEdit* prefix = fieldOf(d, "File Prefix");
        QLineEdit* name = fieldOf(d, "File Name");
        if (oif == nullptr || prefix == nullptr || name == nullptr) return false;
        QTest::mouseClick(oif, Qt::LeftButton);
        // Each field's text selected and typed over, as a user does.
        prefix->setFocus();
        prefix->selectAll();
        QTest::keyClicks(prefix, "examples/");
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "box");
        d->grab().save(QString::fromStdString(dialogPicture));
        return true;
      },
      [&] {
        QDialog* d = dialogTitled(title);
        QPushButton* ok = d != nullptr ? findChild<QPushButton>(d, [](QPushButton* b) { return b->text() == "  OK  "; })
                                       : nullptr;
        if (ok == nullptr) return false;
        QTest::mouseClick(ok, Qt::LeftButton);
        return true;
      },
      // Once the command is journalled: the picture, then the window closed.
      [&] {
        const std::vector<std::string> lines = commandLines(dir_.file("E2E.JNL"));
        if (lines.empty()) return false;
        QMainWindow* m = mainWindow();
        if (m == nullptr) return false;
        m->grab().save(QString::fromStdString(mainPicture));
        m->close();
        return true;
      },
  };
  driver.start();
  const std::optional<int> code = runProgramWith({"waverest", "/NAME=E2E", "/STATUS=NEW"});
  EXPECT_EQ(driver.failure, "");
  // Closing the window ends the session through the framework's exit:
  // exit code 0, the journal closed with its closing lines.
  EXPECT_EQ(code, 0);
  EXPECT_EQ(commandLines(dir_.file("E2E.JNL")), typed);
  EXPECT_NE(test::readFile(dir_.file("E2E.JNL")).find("%% Closed"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir_.file("E2E.MOD")));
  EXPECT_GT(coloursOf(dialogPicture), 2) << dialogPicture;
  EXPECT_GT(coloursOf(mainPicture), 2) << mainPicture;
  const std::string log = test::readFile(dir_.file("WAVEREST.MLG"));
  EXPECT_NE(log.find("2 bodies"), std::string::npos) << log;
}

// A start that fails (one program run per test: a run's modules start
// once a process): exit code 1, and before the end one error box holds
// the reason and the session's report.
void expectTheStartFailsWithABox(const std::vector<std::string>& args, const std::string& reason) {
  ProgramDesktop desktop;
  ASSERT_TRUE(desktop.up());
  QtSteps driver;
  driver.start();
  const std::optional<int> code = runProgramWith(args);
  EXPECT_EQ(code, 1);
  ASSERT_EQ(driver.boxes.size(), 1u);
  EXPECT_NE(driver.boxes[0].find(reason), std::string::npos) << driver.boxes[0];
  EXPECT_NE(driver.boxes[0].find("An error occured during initialization"), std::string::npos) << driver.boxes[0];
}

TEST_F(DesktopQtTest, AnOldDatabaseThatIsNotThereIsReportedInAnErrorBox) {
  expectTheStartFailsWithABox({"waverest", "/NAME=NOSUCH", "/STATUS=OLD"}, "29:FILE NOT FOUND");
}

TEST_F(DesktopQtTest, APrefixThatCannotBeWrittenIsReportedInAnErrorBox) {
  expectTheStartFailsWithABox({"waverest", "/PREFIX=no/such/", "/NAME=NEWONE", "/STATUS=NEW"},
                              "30:OPEN FAILURE");
}

// Rows of a listing in the Print window ("<tag><number>"): the numbers
// refused (the line answered 2) and the count shown.
TEST_F(DesktopQtTest, AStopEndsItsListingAndTheNextListingIsShownWhole) {
  ProgramDesktop desktop;
  WiCreate main;
  main.kind = WiKind::Main;
  main.rect = WiRect{0, 0, 600, 350};
  const WiHandle owner = desktop.port().create(main);
  desktop.port().show(owner, WiShow::Normal);
  VkPrintInit("TEST", static_cast<int>(owner));
  WiTextRecord* print = wiPrintWindow();
  ASSERT_NE(print, nullptr);
  const auto row = [](char tag, int i) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%04d", tag, i);
    return std::string(text);
  };
  // The first listing (as before every command): Stop is pressed after
  // row 500.
  VkPrintEnd();
  int firstRefused = -1;
  for (int i = 0; i < 1000; ++i) {
    if (i == 500) {
      QWidget* stop = nullptr;
      for (QWidget* w : QApplication::allWidgets()) {
        auto* b = qobject_cast<QPushButton*>(w);
        if (b != nullptr && b->text() == " Stop ") stop = b;
      }
      ASSERT_NE(stop, nullptr);
      const QPointF at(4, 4);
      QCoreApplication::postEvent(stop, new QMouseEvent(QEvent::MouseButtonPress, at, stop->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    }
    const int answer = WiPrintWinLine(row('F', i));
    if (answer == 2 && firstRefused < 0) firstRefused = i;
    if (firstRefused >= 0) {
      EXPECT_EQ(answer, 2) << i;  // every later row too
    }
  }
  EXPECT_GE(firstRefused, 500);
  EXPECT_LE(firstRefused, 510);  // Stop answers within a few rows
  EXPECT_EQ(VkPrintPoll(), 2);    // the listing's work stops too
  // The next command's listing starts on a reset window and is shown whole.
  VkPrintEnd();
  EXPECT_EQ(VkPrintPoll(), 1);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(WiPrintWinLine(row('S', i)), 1) << i;
  wiPrintWinFlush();
  const std::string shown = desktop.port().text(print->edit);
  int second = 0;
  for (const std::string& l : test::splitLines(shown)) second += l.size() >= 5 && l[0] == 'S' ? 1 : 0;
  EXPECT_EQ(second, 1000);
  EXPECT_NE(shown.find(row('S', 0)), std::string::npos);
  EXPECT_NE(shown.find(row('S', 999)), std::string::npos);
  EXPECT_EQ(shown.find(row('F', firstRefused)), std::string::npos);
}

TEST_F(DesktopQtTest, AHardcopyToAPdfPrinterReadsBackInPoppler) {
  ProgramDesktop desktop;
  const std::string pdf = dir_.file("listing.pdf");
  desktop.port().setProfileString("windows", "device", "PDF,PDF," + pdf);
  WiTextHardcopy(nullptr, "FIRST LINE OF THE LISTING\r\nSECOND LINE\r\n");
  ASSERT_TRUE(fs::exists(pdf));
  const test::ProgramOutput text = test::runWithInput("pdftotext '" + pdf + "' -", "");
  ASSERT_EQ(text.code, 0) << text.out;
  EXPECT_NE(text.out.find("FIRST LINE OF THE LISTING"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("SECOND LINE"), std::string::npos) << text.out;
  const test::ProgramOutput info = test::runWithInput("pdfinfo '" + pdf + "'", "");
  ASSERT_EQ(info.code, 0) << info.out;
  // One page: the hardcopy ends on the page its lines are on.
  const std::size_t pages = info.out.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info.out;
  EXPECT_EQ(std::stoi(info.out.substr(pages + 6)), 1) << info.out;
}

}  // namespace
}  // namespace wr
