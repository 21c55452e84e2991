// bench/ui/menu_parse_bench.cpp: parsing the built-in menu description, as
// every start of the program does, into the recording builder.
#include <benchmark/benchmark.h>

#include "ui/framework/menu/builtin_menu.h"
#include "ui/framework/menu/menu_parse.h"
#include "ui/framework/menu/menu_record.h"

namespace {

void BM_ParseBuiltinMenu(benchmark::State& state) {
  for (auto _ : state) {
    wr::VkMenuRecorder rec;
    benchmark::DoNotOptimize(wr::vkMenuParseLines(rec.mainWindow(), rec, wr::kVkBuiltinMenu));
    benchmark::DoNotOptimize(rec.itemCount());
  }
}
BENCHMARK(BM_ParseBuiltinMenu)->Unit(benchmark::kMillisecond);

}  // namespace
