// tests/ui/windows/qt/menus_qt_test.cpp: the program's menus on the Qt port
// with Qt's offscreen platform, opened as a user opens them: Set > Graph on
// a new database offers the graph pages whose validity settings allow them
// (not Histogram and Pie Chart), and an entry offered opens its dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "qt_steps.h"
#include "support/test_support.h"

namespace wr {
namespace {

// The entry of the menu with the text, opened first (its about-to-show is
// where the program brings its entries up to date).
QAction* entryOf(QMenu* menu, const QString& text) {
  if (menu == nullptr) return nullptr;
  for (QAction* a : menu->actions()) {
    if (a->text() == text) return a;
  }
  return nullptr;
}

QMenu* opened(QMenu* menu, QWidget* at) {
  if (menu == nullptr) return nullptr;
  menu->popup(at->mapToGlobal(QPoint(0, 0)));
  return menu;
}

TEST(MenusQtTest, SetGraphOffersTheGraphPagesItsValiditiesAllow) {
  test::TempDir dir;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  ProgramDesktop desktop;
  ASSERT_TRUE(desktop.up());
  QtSteps driver;
  std::vector<std::string> shown;
  bool opensDialog = false;
  driver.steps = {
      [&] {
        QMainWindow* m = mainWindow();
        if (m == nullptr || m->menuBar() == nullptr) return false;
        QAction* set = nullptr;
        for (QAction* a : m->menuBar()->actions())
          if (a->text() == "Set") set = a;
        if (set == nullptr || set->menu() == nullptr) return false;
        QMenu* setMenu = opened(set->menu(), m);
        QAction* graph = entryOf(setMenu, "Graph");
        QMenu* graphMenu = graph != nullptr ? opened(graph->menu(), m) : nullptr;
        if (graphMenu == nullptr) return false;
        for (QAction* a : graphMenu->actions())
          shown.push_back(a->text().toStdString() + (a->isEnabled() ? "" : " (grey)"));
        QAction* line = entryOf(graphMenu, "Line Options...");
        graphMenu->hide();
        setMenu->hide();
        if (line != nullptr) line->trigger();
        return true;
      },
      [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          auto* d = qobject_cast<QDialog*>(w);
          if (d == nullptr || !d->isVisible() || d->windowTitle() != "Graph Line Options") continue;
          opensDialog = true;
          d->close();
          mainWindow()->close();
          return true;
        }
        return false;
      },
  };
  runWithStepsToTheEnd(driver, {"waverest", "/NAME=MENUS", "/STATUS=NEW"});
  EXPECT_EQ(shown, (std::vector<std::string>{"Line Options...", "XAxis Attributes...", "YAxis Attributes...",
                                             "ZAxis Attributes..."}));
  EXPECT_TRUE(opensDialog);
}

}  // namespace
}  // namespace wr
