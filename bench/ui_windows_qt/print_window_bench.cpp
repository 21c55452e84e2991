// bench/ui_windows_qt/print_window_bench.cpp: a 54 000-row listing into the
// Print window of the Qt port (offscreen, unless QT_QPA_PLATFORM names
// another platform) against the same rows written as
// line mode writes them (standard output, here sent to /dev/null). The
// listing starts on a reset window and ends when its text is in the
// window. The Print window should stay within 3 times line mode's time.
//
// Run: ./build/bench/bench_ui_windows_qt (on an X server:
// QT_QPA_PLATFORM=xcb xvfb-run -a ./build/bench/bench_ui_windows_qt)
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/framework/base/text_files.h"
#include "ui/windows/desktop.h"
#include "ui/windows/qt/qt_port.h"
#include "ui/windows/text_windows.h"

namespace {

using namespace wr;

constexpr int kRows = 54000;

// Rows of a print: a number and ten values, 79 characters.
const std::vector<std::string>& rows() {
  static const std::vector<std::string> r = [] {
    std::vector<std::string> out;
    out.reserve(kRows);
    char line[128];
    for (int i = 0; i < kRows; ++i) {
      std::snprintf(line, sizeof line, "%8d %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f", i + 1,
                    i * 0.001, i * 0.002, i * 0.003, i * 0.004, i * 0.005, i * 0.006, i * 0.007, i * 0.008,
                    i * 0.009, i * 0.010);
      out.emplace_back(line);
    }
    return out;
  }();
  return r;
}

void BM_PrintWindowListing(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  char program[] = "waverest";
  char* argv[] = {program, nullptr};
  // Kept to the end of the process: Qt goes down with it.
  static WiQtDesktop* desktop = new WiQtDesktop(1, argv);
  (void)desktop;
  static const WiHandle owner = [] {
    WiCreate main;
    main.kind = WiKind::Main;
    main.text = "BENCH";
    main.rect = WiRect{0, 0, 600, 350};
    const WiHandle h = wiPort().create(main);
    wiPort().show(h, WiShow::Normal);
    return h;
  }();
  (void)WiPrintWinOpen("BENCH", owner);
  for (auto _ : state) {
    WiPrintWinReset();
    for (const std::string& r : rows()) {
      if (WiPrintWinLine(r) != 1) state.SkipWithError("a row was refused");
    }
    wiPrintWinFlush();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PrintWindowListing)->Unit(benchmark::kMillisecond);

void BM_LineModeListing(benchmark::State& state) {
  std::fflush(stdout);
  const int saved = dup(1);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  for (auto _ : state) {
    for (const std::string& r : rows()) vkWriteStdout(r + "\n");
  }
  dup2(saved, 1);
  close(null);
  close(saved);
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LineModeListing)->Unit(benchmark::kMillisecond);

}  // namespace
