// tests/ui/windows/qt/qt_steps.h: driving the program on the Qt port from
// Qt's own event loop: steps run one after another, each tried again
// until it says it is done, message boxes answered as they come.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "support/test_support.h"
#include "ui/windows/qt/qt_port.h"

namespace wr {

// The Qt port on Qt's offscreen platform, with the test's folder as its
// configuration and runtime folders.
inline void useOffscreenQt(const test::TempDir& dir) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
}

// The program's visible main window (nullptr none).
inline QMainWindow* mainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* m = qobject_cast<QMainWindow*>(w); m != nullptr && m->isVisible()) return m;
  }
  return nullptr;
}

// The Qt port as the program starts it, its name the only argument.
class ProgramDesktop {
 public:
  ProgramDesktop() : desktop_(1, argv_) {}
  WiPort& port() { return desktop_.port(); }
  // Qt is up: the screen's rectangle is known.
  bool up() {
    WiRect screen;
    return desktop_.port().desktopRect(screen);
  }

 private:
  char program_[9] = "waverest";
  char* argv_[2] = {program_, nullptr};
  WiQtDesktop desktop_;
};

// Runs the program with these start-up arguments (its name first): the
// exit code of its end.
inline std::optional<int> runProgramWith(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return test::exitCodeOf([&] { (void)runProgram(static_cast<int>(args.size()), argv.data()); });
}

// The steps; a step that does not happen in 500 tries is a failure (the
// main window is then closed).
class QtSteps {
 public:
  std::vector<std::function<bool()>> steps;
  std::vector<std::string> boxes;
  std::string failure;

  void start() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [this] { tick(); });
    timer->start(20);
  }

 private:
  void tick() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes.push_back(box->text().toStdString());
      box->accept();
      return;
    }
    if (step_ >= steps.size()) return;
    if (++tries_ > 500) {
      failure = "step " + std::to_string(step_) + " did not happen";
      step_ = steps.size();
      if (QWidget* m = mainWindow()) m->close();
      return;
    }
    if (steps[step_]()) {
      ++step_;
      tries_ = 0;
    }
  }
  std::size_t step_ = 0;
  int tries_ = 0;
};

// Runs the program with these start-up arguments, the steps driving it:
// every step happens and the program ends with exit code 0.
inline void runWithStepsToTheEnd(QtSteps& driver, std::vector<std::string> args) {
  driver.start();
  const std::optional<int> code = runProgramWith(std::move(args));
  EXPECT_EQ(driver.failure, "");
  EXPECT_EQ(code, 0);
}

}  // namespace wr
