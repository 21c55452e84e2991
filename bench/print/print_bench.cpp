// bench/print/print_bench.cpp: speed of printing a table of 12 columns to a
// print file, by the number of rows (the time should grow linearly).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "print/destinations.h"
#include "print/page.h"
#include "print/printing.h"
#include "print/tables.h"

namespace {

// Twelve columns make three rounds of the four formats. defineTable and the cell switch in
// BM_PrintRows both choose by (c - 1) % 4, so the two must change together.
constexpr int kColumns = 12;

// The print modules started on a print file in a folder of its own.
class PrintFile {
 public:
  PrintFile() {
    // The process id in the name keeps runs at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("print_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    wr::INIOPT();
    int st = 0, slot = 0;
    wr::PTINIT(7, st);
    wr::PTPRID("OMBRA", "WAVEREST", "Benchmark", "1.0-00", "", "", "01-JAN-2025", 0, {}, st);
    wr::PTDDEF("FILE", 4, wr::kPtFileType, slot, st);
    wr::PTDFIL("FILE", folder_.string() + "/", "table", st);
    wr::PTDSEL("FILE", slot, st);
  }
  ~PrintFile() {
    int st = 0;
    wr::PTDCLS(1, 0, st);
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, which in a destructor
    // would end the program.
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

// The table: integers, fixed-point and exponent reals, texts in turn.
int defineTable() {
  wr::PTBEGP();
  int slot = 0, st = 0;
  bool exists = false;
  wr::PTTDEF("BENCH", 3, slot, exists, st);
  wr::PTTITL(slot, "Twelve columns", st);
  wr::PTGBEG(slot, st);
  const char* formats[] = {"I", "F", "E", "A"};
  for (int c = 1; c <= kColumns; ++c) {
    const char* f = formats[(c - 1) % 4];
    wr::PTCDEF(slot, 1, c, "Column " + std::to_string(c), "Description of the column", f, st);
    wr::PTCFMT(slot, 1, c, f[0] == 'E' ? 11 : 9, f[0] == 'F' ? 3 : 4, st);
  }
  wr::PTGEND(slot, st);
  wr::PTTEND(slot, st);
  return slot;
}

void BM_PrintRows(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  // Built before the loop, so starting the modules is not timed and the iterations share one print
  // file.
  PrintFile file;
  for (auto _ : state) {
    int slot = defineTable();
    int st = 0;
    wr::PTTPRI("BENCH", slot, st);
    int code = 2;
    wr::PTLINE(slot, code, st);
    for (int r = 0; r < rows; ++r) {
      for (int c = 1; c <= kColumns; ++c) {
        switch ((c - 1) % 4) {
          // The largest integer is 99999 * 12 = 1199988, seven digits.
          case 0: wr::PTCINT(slot, 1, c, r * c, st); break;
          case 1: wr::PTCREA(slot, 1, c, 0.001f * static_cast<float>(r) * static_cast<float>(c), st); break;
          case 2: wr::PTCREA(slot, 1, c, 1.5e-3f * static_cast<float>(r + c), st); break;
          default: wr::PTCTXT(slot, 1, c, "ROW TEXT", st); break;
        }
      }
      wr::PTENDR(slot, st);
    }
    wr::PTNOMN(slot, st);
    // The table is deleted by name because the next iteration defines BENCH again; both steps are
    // timed.
    wr::PTTDEL("BENCH", st);
    wr::PTDCLS(0, 1, st);
    benchmark::DoNotOptimize(st);
  }
  // An item is a row, not a cell.
  state.SetItemsProcessed(state.iterations() * rows);
  state.SetComplexityN(rows);
}
BENCHMARK(BM_PrintRows)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
