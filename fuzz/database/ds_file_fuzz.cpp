// fuzz/database/ds_file_fuzz.cpp: a DATABASE file of arbitrary bytes opened,
// its first directory read, its tables walked and searched by key, tables
// walked and counted by numbers taken from the input (as numbers read from
// stored data reach the walks), a record added and the file saved and
// closed. A fatal DS error ends the "program" (ProgramEnd); nothing may
// crash, hang or read outside the block.
//
// The numbers are the last four words of the input when it ends in a part
// record of at least 16 bytes (the file ignores bytes after its last whole
// record): two table numbers, a key field number and a direction.
//
// Built with WR_FUZZ_MAKE_SEED it is the program that writes the seeds of
// fuzz/corpus/ds_file/ (the fuzz build makes it as ds_file_seed):
//   build-fuzz/fuzz/ds_file_seed fuzz/corpus/ds_file/seed.MOD fuzz/corpus/ds_file/walk.MOD
// (walk.MOD: seed.MOD followed by the numbers 1, 1, 1, 0).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/ai_services.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/ds.h"
#include "database/ds_internal.h"
#include "database/dsx.h"
#include "fuzz/support/scratch_folder.h"
#include "platform/fixed_text.h"
#include "platform/os_services.h"
#include "platform/program_end.h"
#include "platform/record_io.h"

namespace {

using namespace wr;

void quiet(int, int, std::string_view) {}

void start() {
  AiServices s = aiServices();
  s.msgo = quiet;  // the report lines go nowhere
  installAiServices(s);
  resetDsForTest();
  resetStopActions();
  rio::resetUnits();
  resetMessagForTest();
  int nstars = 5, mstaru = 2;
  MSGINI(6, nstars, mstaru);
  MSGDSU(2);
  DSINIT(51, 4, 4, 8, 5, 0, -99, 24 * 4096);
  // Durability is not what is tried here: syncs are skipped.
  DsFileOps ops = dsDefaultFileOps();
  ops.sync = [](int) { return 0; };
  dsSetFileOps(ops);
}

}  // namespace

#ifndef WR_FUZZ_MAKE_SEED

namespace {

// The scratch folder of the target: the file the input is written to and
// the dumps of fatal errors go there.
const fuzz::ScratchFolder& scratch() {
  static const fuzz::ScratchFolder s("ds_fuzz");
  return s;
}

std::string scratchFile() { return scratch().file("input.MOD").string(); }

int openDirectory() {
  std::string text(80, ' ');
  int mxtab = 0, mxfld = 0, msdir = 0, st = 0;
  DSDIRO(9, 1, JOLDRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
  return st;
}

// Record walks (at most 200 records each) of the tables the input names.
struct Probe {
  int table = 0, field = 0, other = 0, direction = 0;
};

Probe probeOf(const std::uint8_t* data, std::size_t size) {
  Probe p;
  if (size % (4 * ds::kJlnpag) < 16) return p;
  std::memcpy(&p, data + size - 16, 16);
  return p;
}

void walk(const Probe& p) {
  int n = 0, st = 0;
  DSNREC(p.table, n);
  int left = 200;
  const auto routine = [&left](int&, int&, int&, int& stop) { stop = --left < 0 ? -1 : 0; };
  DSRWLK(p.table, JNONE, JNONE, JALLNX, routine, st);
  left = 200;
  DSRWLK(p.other, p.field, JNONE, p.direction % 2 == 0 ? JALLNX : JALLPV, routine, st);
  int r = JNOADR;
  for (int k = 0; k < 200; ++k) {
    DSADAD(p.other, JALLPV, r);
    if (r == JNOADR) break;
  }
}

// Walks every table, finds each record by its keys, walks the tables the
// input names, adds a record to the first fixed-length table, saves and
// closes.
void session(const std::string& path, const Probe& probe) {
  int mxdir = 0, st = 0;
  DSDBFO(9, JOLD, path, mxdir, st);
  if (st != 0) return;
  if (openDirectory() == 0) {
    const int mxtab = dsHdr(ds::dhMXTAB);
    int added = 0;
    for (int t = 1; t <= mxtab; ++t) {
      if (dsTab(t, ds::tICODE) != JAPPL) continue;
      int r = JNOADR;
      for (int n = 0; n < 200; ++n) {
        DSADAD(t, JALLNX, r);
        if (r == JNOADR) break;
        for (int f = dsTab(t, ds::tIFKEY), k = 0; f >= 1 && k < 8; f = dsFld(f, ds::fINFLD), ++k) {
          if (dsFld(f, ds::fIDTBF) != t) break;
          const int kind = dsFld(f, ds::fKDFLD);
          int ix = 0, found = 0;
          if (kind == JIKEY) {
            int key = 0;
            DSXI1(JGET, t, r, f, key);
            DSKIN1(t, f, key, ix, found);
          } else if (kind == JCKEY) {
            std::string name(80, ' ');
            int nchar = 0;
            DSXC1(JGET, t, r, f, FText(name), nchar);
            DSKCH1(t, f, name, ix, found);
          }
        }
      }
      if (added == 0 && dsTab(t, ds::tILTAB) > 0) {
        int rec = 0;
        DSRECN(t, rec, st);
        added = 1;
      }
    }
    if (probe.table != 0) walk(probe);
    DSDIRS(9, 1, 2, st);
  }
  DSDBFS(0, 0, st);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = scratchFile();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    const fuzz::InScratch in(scratch());
    start();
    session(path, probeOf(data, size));
  } catch (const wr::ProgramEnd&) {
  }
  rio::resetUnits();
  std::remove(path.c_str());
  std::remove((path + ".lck").c_str());
  return 0;
}

#else

// The seed: directory 1 with a table of an integer key, a text key, a
// value and an array, 30 records over two pages, saved and closed.
int main(int argc, char** argv) {
  if (argc != 3) return 2;
  start();
  int mxdir = 2, st = 0;
  DSDBFO(9, JNEW, argv[1], mxdir, st);
  std::string text = padded("seed", 80);
  int mxtab = 6, mxfld = 8, msdir = 16 * 4096;
  DSDIRO(9, 1, JNEWRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
  int t = 0, key = 0, nam = 0, val = 0, arr = 0;
  DSTAB(t, padded("REC", 16), JINIT, padded("", 72));
  int iktab = 0;
  DSFLD(key, padded("REC.KEY", 16), JIKEY, iktab, 4, JNONE, JNONE, padded("", 72));
  iktab = 0;
  DSFLD(nam, padded("REC.NAM", 16), JCKEY, iktab, 4, JNONE, 8, padded("", 72));
  iktab = JNONE;
  DSFLD(val, padded("REC.VAL", 16), JIVAR, iktab, JNONE, JNONE, JNONE, padded("", 72));
  iktab = JNONE;
  DSFLD(arr, padded("REC.ARR", 16), JIARF, iktab, JNONE, 200, JNONE, padded("", 72));
  for (int i = 1; i <= 30; ++i) {
    int r = 0;
    DSRECN(t, r, st);
    int v = 100 * i;
    DSXI1(JPUT, t, r, val, v);
    std::string name = padded("R" + std::to_string(31 - i), 8);
    int nchar = 8;
    DSXC1(JPUT, t, r, nam, FText(name), nchar);
  }
  DSDBFS(0, 0, st);
  std::remove((std::string(argv[1]) + ".lck").c_str());
  // The walk seed: the same file and the numbers of table REC and its key.
  std::filesystem::copy_file(argv[1], argv[2], std::filesystem::copy_options::overwrite_existing);
  const std::int32_t probe[4] = {t, key, t, 0};
  std::ofstream(argv[2], std::ios::binary | std::ios::app).write(reinterpret_cast<const char*>(probe), sizeof probe);
  return st == 0 ? 0 : 1;
}

#endif
