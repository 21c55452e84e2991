// fuzz/fatigue/scatter_import_fuzz.cpp: the import of scatter diagrams
// (EFWSRI) from a results interface file of arbitrary records, served by
// in-memory reads in place of the toolkit's. The input is a run of
// records: a byte for the data group ("WSCATTER", "WDRESREF", "TDSCATTE"),
// two bytes of reference values, a byte of the number of words, then two
// bytes a word (a 16-bit integer over 16, a few codes giving a NaN, an
// infinity and huge values); a text record takes its words' bytes as its
// name and lines. The database (result tables, a few wave directions) is
// made once; every input starts without wave statistics.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dalib.h"
#include "database/daadm.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/wsimport.h"
#include "fatigue/wstat.h"
#include "fuzz/support/results_database.h"
#include "platform/fixed_text.h"
#include "platform/os_services.h"
#include "platform/program_end.h"
#include "results/schema/rsschema.h"

namespace {

using namespace wr;

constexpr int kUnit = 9;

struct MemoryFile {
  std::map<std::pair<std::string, std::vector<int>>, std::vector<float>> records;
  std::map<int, std::pair<std::string, std::vector<std::string>>> texts;
};
MemoryFile& file() {
  static MemoryFile f;
  return f;
}

const std::vector<float>* find(std::string_view group, std::span<const int> refs, int& status) {
  const auto it = file().records.find({std::string(group), std::vector<int>(refs.begin(), refs.end())});
  status = it == file().records.end() ? kIfNoRecord : 0;
  return it == file().records.end() ? nullptr : &it->second;
}

void gres73(std::string_view group, int& delivered, std::span<const int> refs,
            std::span<float> buffer, int& status) {
  delivered = 0;
  const std::vector<float>* w = find(group, refs, status);
  if (w == nullptr) return;
  delivered = static_cast<int>(std::min(w->size(), buffer.size()));
  std::copy_n(w->begin(), delivered, buffer.begin());
  if (w->size() > buffer.size()) status = kIfTooLong;
}

void grem73(std::string_view group, int& delivered, std::span<const int> refs, int first,
            std::span<float> buffer, int& status) {
  delivered = 0;
  const std::vector<float>* w = find(group, refs, status);
  if (w == nullptr) return;
  if (first < 1 || first > static_cast<int>(w->size())) {
    status = kIfBeyondRecord;
    return;
  }
  const std::size_t left = w->size() - static_cast<std::size_t>(first - 1);
  delivered = static_cast<int>(std::min(left, buffer.size()));
  std::copy_n(w->begin() + (first - 1), delivered, buffer.begin());
  if (left > buffer.size()) status = kIfTooLong;
}

void gtxt73(std::string_view, std::span<const int> refs, FText name, int& nnames, int maxLines,
            TextArray lines, int& nlines, int& status) {
  nnames = 0;
  nlines = 0;
  const auto it = file().texts.find(refs.empty() ? 0 : refs[0]);
  if (it == file().texts.end()) {
    status = kIfNoRecord;
    return;
  }
  status = 0;
  if (!it->second.first.empty()) {
    putText(name, it->second.first);
    nnames = 1;
  }
  for (const std::string& l : it->second.second) {
    if (nlines >= maxLines || nlines >= lines.count()) break;
    putText(lines.element(nlines++), l);
  }
}

float word(std::uint8_t hi, std::uint8_t lo) {
  const auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(hi << 8 | lo));
  switch (v) {
    case 32767: return std::numeric_limits<float>::quiet_NaN();
    case 32766: return std::numeric_limits<float>::infinity();
    case 32765: return 3.0e38f;
    case -32768: return -3.0e38f;
    default: return static_cast<float>(v) / 16.0f;
  }
}

void parse(const std::uint8_t* data, std::size_t size) {
  file() = MemoryFile{};
  std::size_t at = 0;
  while (at + 4 <= size) {
    const int group = data[at] % 3;
    const int r1 = data[at + 1] % 8;
    const int r2 = data[at + 2] % 8;
    const std::size_t nwords = data[at + 3];
    at += 4;
    const std::size_t nbytes = std::min(2 * nwords, size - at);
    if (group == 2) {
      const std::string bytes(reinterpret_cast<const char*>(data + at), nbytes);
      auto& t = file().texts[r1];
      t.first = bytes.substr(0, std::min<std::size_t>(bytes.size(), 8));
      for (std::size_t p = 8; p < bytes.size(); p += 72) t.second.push_back(bytes.substr(p, 72));
    } else {
      std::vector<float> w;
      for (std::size_t b = 0; b + 1 < nbytes; b += 2) w.push_back(word(data[at + b], data[at + b + 1]));
      // A short diagram part is repeated so that the many rows of a
      // diagram are reachable from a small input.
      if (group == 0 && w.size() > 8 && r2 % 4 == 3)
        for (std::size_t i = 0, n = w.size(); i < 20 * n && w.size() < 1900; ++i)
          w.push_back(w[8 + i % (n - 8)]);
      const std::vector<int> refs =
          group == 0 ? std::vector<int>{r1, r2} : std::vector<int>{r1};
      file().records[{group == 0 ? "WSCATTER" : "WDRESREF", refs}] = std::move(w);
    }
    at += nbytes;
  }
}

void quiet(int, int, std::string_view) {}

std::string scratchFile() {
  int pid = 0;
  OSGPID(pid);
  return (std::filesystem::temp_directory_path() / ("ws_fuzz_" + std::to_string(pid) + ".MOD")).string();
}

// The database as the session start makes it, with wave directions.
bool start() {
  AiServices s = aiServices();
  s.msgo = quiet;
  installAiServices(s);
  int nstars = 5, mstaru = 2;
  MSGINI(6, nstars, mstaru);
  MSGDSU(2);
  DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152);
  static const std::string path = scratchFile();
  std::remove(path.c_str());
  std::remove((path + ".lck").c_str());
  int mxdir = 4, st = 0;
  DSDBFO(kUnit, JNEW, path, mxdir, st);
  // The scratch database goes with the process.
  std::atexit([] {
    std::remove(path.c_str());
    std::remove((path + ".lck").c_str());
  });
  if (st != 0) return false;
  fuzz::installCommonDirectory(kUnit, st);
  DADFRC("STRUCT ORIENT", 0.0f, " ", st);
  int idtab = 0, fdir = 0, fang = 0, fsta = 0, fomg = 0, fres = 0, kind = 0;
  DEDIGT("FWD.DIR", idtab, fdir, kind, st);
  DEDIGT("FWD.ANG", idtab, fang, kind, st);
  DEDIGT("FWD.STA", idtab, fsta, kind, st);
  DEDIGT("FWD.OMG", idtab, fomg, kind, st);
  DEDIGT("FWD.RES", idtab, fres, kind, st);
  if (st != 0) return false;
  for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
    const std::array<int, 2> sizes{1, 1};
    const std::array<int, 2> fields{fomg, fres};
    int iarec = JNOADR;
    DSRECV(idtab, 2, sizes, fields, iarec, st);
    if (st != 0) return false;
    int key = DIRKEY(degrees);
    DSXI1(JPUT, idtab, iarec, fdir, key);
    std::string none = padded("NONE", 8);
    int nchar = 8;
    DSXC1(JPUT, idtab, iarec, fsta, FText(none), nchar);
  }
  installWsToolkit({gres73, grem73, gtxt73});
  return true;
}

// Every wave statistics deleted, so that each input starts alike.
void clearStatistics() {
  const WstFields* f = wstFields();
  if (f == nullptr) return;
  for (int iarec = JNOADR;;) {
    DSADAD(f->table, JALLNX, iarec);
    if (iarec == JNOADR) return;
    DEDYRD(f->table, iarec);
    iarec = JNOADR;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    try {
      return start();
    } catch (const ProgramEnd&) {
      return false;
    }
  }();
  if (!ready) return 0;
  parse(data, size);
  try {
    int st = -1;
    EFWSRI(st);
    if (st != 0 && st != 1) __builtin_trap();
    clearStatistics();
  } catch (const ProgramEnd&) {
    __builtin_trap();  // the import never ends the program
  }
  return 0;
}
