// bench/ui_graphics/ui_graphics_bench.cpp: the screen-window and the
// printer drivers drawing the driver benchmarks' picture (10^5 line
// segments, 10^3 texts, 10^2 filled triangles) on the recording port: the
// drivers' and their layers' own work, the port only counting. Reports
// the picture-code commands per second and the drawing calls that reached
// the port ("port_calls").
//
// Run: ./build/bench/bench_ui_graphics
#include <benchmark/benchmark.h>

#include "bench/support/picture_feed.h"
#include "ui/windows/desktop.h"
#include "ui/windows/printer/printer.h"
#include "ui/windows/recording_port.h"
#include "ui/windows/screen/screen.h"

namespace {

using namespace wr;

// The picture's commands: 1000 x 101 points and colours, 1000 x 4 text
// commands, 100 x 6 fill commands, and the begin, end and release.
constexpr double kCommands = 1000 * 102 + 1000 * 4 + 1 + 100 * 6 + 3;

void measure(benchmark::State& state, int deviceType, int external, void (*reset)(), void (*install)()) {
  WiRecordingPort port;
  port.profile["windows/device"] = "Bench,CUPS,Bench";
  installDesktop(port);
  std::size_t calls = 0;
  for (auto _ : state) {
    reset();
    install();
    port.drawing.clear();
    bench::Feed f{*driverOf(deviceType), {}, {}};
    f.ctl.control() = 16 * 256 + 64;
    f.ctl.p(3) = external * 256 + 2;
    f.driver.control(f.driver, f.buf, f.ctl);
    bench::drawBenchPicture(f);
    calls = port.drawing.size();
  }
  reset();
  resetWiPortForTest();
  state.counters["commands_per_second"] =
      benchmark::Counter(kCommands * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["port_calls"] = static_cast<double>(calls);
}

void BM_Screen(benchmark::State& state) {
  measure(state, kScreenDeviceType, kScreenDevice, &resetScreenForTest, &registerScreenDriver);
}
BENCHMARK(BM_Screen)->Unit(benchmark::kMillisecond);

void BM_Printer(benchmark::State& state) {
  measure(state, kPrinterDeviceType, kPrinterDevice, &resetPrinterForTest, &registerPrinterDriver);
}
BENCHMARK(BM_Printer)->Unit(benchmark::kMillisecond);

}  // namespace
