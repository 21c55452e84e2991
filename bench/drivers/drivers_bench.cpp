// bench/drivers/drivers_bench.cpp: the plot-file drivers (PostScript,
// HP-GL/2, CGM, SVG) writing one picture
// of 10^5 line segments (1000 polylines of 100), 10^3 texts and 10^2 filled
// triangles, fed straight to each driver's entry. Reports the bytes per
// second, the bytes of the file and the system calls that wrote it
// ("write_calls"), beside the calls that pieces of 80 bytes would take
// ("calls_at_80_bytes").
//
// Run: ./build/bench/bench_drivers (the plot file goes to the temporary
// folder and is removed at the end).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/drivers/cgm/cgm.h"
#include "graphics/drivers/cgm/cgm_state.h"
#include "graphics/drivers/hpgl2/hp2_state.h"
#include "graphics/drivers/hpgl2/hpgl2.h"
#include "graphics/drivers/postscript/postscript.h"
#include "graphics/drivers/postscript/ps_state.h"
#include "graphics/drivers/svg/svg.h"
#include "graphics/drivers/svg/svg_state.h"
#include "platform/os_system.h"
#include "bench/support/picture_feed.h"

namespace {

using namespace wr;
using wr::bench::Feed;
using wr::bench::drawBenchPicture;

// One picture through the driver, on a file truncated by the open.
void drawPicture(Feed& f, int descriptor, int external, std::vector<int> options) {
  f.ctl = DevCtl{};
  f.ctl.control() = 16 * 256 + 64;
  f.ctl.p(3) = external * 256 + 2;
  f.ctl.p(7) = descriptor;
  for (std::size_t k = 0; k < options.size(); ++k) f.ctl.p(8 + static_cast<int>(k)) = options[k];
  f.driver.control(f.driver, f.buf, f.ctl);
  drawBenchPicture(f);
  f.command(picCommand(8, 4, 255));
}

template <class Output>
void measure(benchmark::State& state, const GraphicsDriver& driver, int external, std::vector<int> options,
             Output output) {
  const std::string path = (std::filesystem::temp_directory_path() / "wr_bench_plot").string();
  const std::vector<int> name(path.begin(), path.end());
  Feed f{driver, {}, {}};
  long bytes = 0, writes = 0;
  for (auto _ : state) {
    const int fd = OSOPNW(name, static_cast<int>(name.size()));
    if (fd < 0) {
      state.SkipWithError("cannot open the plot file");
      return;
    }
    drawPicture(f, fd, external, options);
    CIOCLF(fd);
    bytes = output().bytes();
    writes = output().writes();
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.counters["write_calls"] = static_cast<double>(writes);
  state.counters["calls_at_80_bytes"] = static_cast<double>((bytes + 79) / 80);
}

void BM_PostScript(benchmark::State& state) {
  measure(state, kPostscriptDriver, kPostscriptDevice, {0, 1}, []() -> const PlotOutput& { return ps::state().out; });
}
BENCHMARK(BM_PostScript)->Unit(benchmark::kMillisecond);

void BM_Hpgl2(benchmark::State& state) {
  measure(state, kHpgl2Driver, kHpgl2Device, {0, 0, 0, 1}, []() -> const PlotOutput& { return hp2::state().out; });
}
BENCHMARK(BM_Hpgl2)->Unit(benchmark::kMillisecond);

// The CGM driver in its character (2) and binary (3) encodings.
void BM_Cgm(benchmark::State& state) {
  const int variant = static_cast<int>(state.range(0));
  measure(state, kCgmDriver, kCgmDevice, {0, variant}, []() -> const PlotOutput& { return cgm::state().out; });
}
BENCHMARK(BM_Cgm)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_Svg(benchmark::State& state) {
  registerSvgDriver();
  measure(state, *driverOf(23), 95, {-1}, []() -> const PlotOutput& { return svg::st().out; });
}
BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);

}  // namespace
