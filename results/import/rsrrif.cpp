// results/import/rsrrif.cpp: opening a results interface file for the
// import (RSRRIF) and the pointer tables of a new direct-access copy
// (RSRREC).
#include <array>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/files.h"
#include "common/messag.h"
#include "database/dalib.h"
#include "iffile/riffile.h"
#include "results/import/rsimport.h"
#include "results/import/rsimport_internal.h"
#include "results/import/rsinput.h"

namespace wr {
namespace {

// Records copied between two polls of the interrupt.
constexpr long kRecordsBetweenPolls = 64;

constexpr std::array<RifGroup, 25> kGroups{{
    {"WGLOBDEF", 0}, {"WBODCON", 1},  {"WDRESREF", 1}, {"WFKPOINT", 1}, {"WFLUIDKN", 2},
    {"WBODY", 1},    {"WSECTION", 2}, {"W1SFORCE", 3}, {"W1EXFORC", 2}, {"W1MOTION", 2},
    {"W2HDRIFT", 2}, {"W2MDRIFT", 2}, {"W1MATRIX", 1}, {"WGRESPON", 3}, {"WSCATTER", 2},
    {"W2EXFDIF", 2}, {"W2EXFSUM", 2}, {"W1PANPRE", 3}, {"WPANPRE", 3},  {"IDENT", 0},
    {"WMRPOINT", 1}, {"WRMPOINT", 2}, {"W1RELMOT", 3}, {"W2FLUDIF", 2}, {"W2FLUSUM", 2},
}};

void failure(std::string_view line, const std::string& file, int& status) {
  MSGPUT(line);
  MSGPUT(file.substr(0, 90));
  MSGUSE(2);
  status = -1;
}

}  // namespace

std::span<const RifGroup> rifRecordGroups() { return kGroups; }

void RSRREC(int& status) {
  status = 0;
  const std::array<int, 3> sizes{10, 12, 10};
  for (const RifGroup& g : kGroups) {
    int st = 0;
    PTAB73(padded(g.name, 8), sizes, g.references, st);
    if (st < 0) {
      status = st;
      return;
    }
  }
}

void RSRRIF(std::string_view prefix, std::string_view name, std::string_view format, int& file,
            int& status) {
  status = 0;
  file = 1;
  rsForgetReferences();
  int unit = 14;
  DAGEIC("SCRATCH RIF", unit);
  const std::string code(trimmedView(format.substr(0, std::min<std::size_t>(3, format.size()))));
  const std::string ext = "." + code;
  rsimp::setOpenedInput("");
  // The file as found, ignoring case: every message names the one read.
  std::string fileName = std::string(trimmedView(prefix)) + std::string(trimmedView(name)) + ext;
  if ((code == "OIN" || code == "OIF" || code == "OIU") && !rsInputFile(fileName)) {
    status = -1;
    return;
  }
  rsimp::setOpenedInput(fileName);
  if (code == "OIN") {
    std::string st = padded("OLD", 7);
    OPEN73(1, "", fileName, "", FText(st));
    const std::string_view answer = trimmedView(st);
    if (answer == "EMPTY" || answer == "ERROR") {
      failure("Cannot open Results Interface File", fileName, status);
      int closed = 0;
      CLOS73(1, closed);
      return;
    }
    int ref = 0, sel = 0;
    CSEL73(ref, sel);
    // A positive status is a note (a damaged table header skipped, reported
    // by the toolkit); the file is read as far as it holds.
    if (sel < 0) {
      failure("Cannot set current Result Interface File", fileName, status);
      int closed = 0;
      CLOS73(1, closed);
      return;
    }
    int in = 1, out = 1, st2 = 0;
    MDCI02(in, "VALDOR", out, "VALDOR", 0, st2);
    if (st2 < 0) {
      failure("Cannot set current Result Interface File", fileName, status);
      int closed = 0;
      CLOS73(1, closed);
    }
    return;
  }
  if (code != "OIF" && code != "OIU") {
    MSGPUT("Result file $$$ type does not exist");
    MSGFTX(code);
    MSGUSE(2);
    status = -1;
    return;
  }
  int iostat = 0;
  OPNOLD(unit, "", fileName, "", "OLD", code == "OIF" ? "FORMATTED" : "UNFORMATTED", iostat);
  if (iostat != 0) {
    failure("Cannot open Result Interface File", fileName, status);
    return;
  }
  // The records are copied into the scratch file and read from there.
  if (!rsimp::openScratchCopy("Cannot open the scratch file of the direct access form")) {
    int io = 0;
    CLSFIL(unit, io);
    status = -1;
    return;
  }
  const std::string kind = code == "OIF" ? "FORMATTED" : "UNFORMATTED";
  int in = unit, out = 1, sel = 0;
  MDCI02(in, kind, out, "VALDOR", 0, sel);
  if (sel < 0) {
    failure("Cannot open Result Interface File", fileName, status);
    int closed = 0;
    CLOS73(1, closed);
    int io = 0;
    CLSFIL(unit, io);
    return;
  }
  int rec = 0;
  RSRREC(rec);
  if (rec != 0) {
    // The copy cannot go on without its tables: the file is read as far as
    // it was prepared, which is nothing.
    MSGPUT("The record groups of the scratch copy cannot be installed. Status = $$$$$$");
    MSGFIN(rec);
    MSGUSE(2);
    status = -1;
  } else {
    std::vector<float> buffer(kRsRecordRoom);
    int skipped = 0;
    std::string lastSkipped;
    for (long records = 0;; ++records) {
      // A long file stops at an interrupt (or a signal ending the session).
      if (records % kRecordsBetweenPolls == 0 && aiInterrupted()) {
        MSGPUT("The reading of the Result Interface File is interrupted");
        MSGPUT(fileName.substr(0, 90));
        MSGUSE(2);
        status = -1;
        break;
      }
      std::string group(8, ' ');
      int nw = 0, len = kRsRecordRoom, gst = 0;
      GREC73(FText(group), nw, buffer, len, gst);
      if (gst < 0) {
        // Where it stopped, and why, on the screen as in the message log.
        const RifReadStop stop = lastReadStop();
        MSGPUT("The Result Interface File cannot be read to its end");
        MSGPUT(fileName.substr(0, 90));
        if (stop.at > 0) {
          MSGPUT(std::string(stop.formatted ? "At line " : "At record ") + std::to_string(stop.at) +
                 (stop.group.empty() ? std::string() : ", data group " + stop.group) + ":");
          MSGPUT(stop.reason);
        }
        MSGUSE(2);
        status = -1;
        break;
      }
      if (trimmedView(group) == "IEND") break;
      if (gst > 0) {
        ++skipped;
        lastSkipped = std::string(trimmedView(group));
        continue;
      }
      int stored = std::min(nw, kRsRecordRoom);
      int pst = 0;
      PRES73(group, nw, buffer, stored, pst);
      if (pst < 0 || rsTransfersFailed()) {
        // The scratch file that failed and why (a full disc, a size limit).
        rsReportTransferFailure("A record of the Result Interface File cannot be copied", fileName);
        MSGUSE(2);
        status = -1;
        break;
      }
      if (pst != 0 && pst != 7305) {
        ++skipped;
        lastSkipped = std::string(trimmedView(group));
      }
    }
    if (status == 0 && skipped > 0) {
      MSGPUT("$$$$$$ records of the Result Interface File were not copied, the last of group");
      MSGFIN(skipped);
      MSGAPT(1, lastSkipped + " (unreadable, or the same references came again)");
      MSGUSE(2);
      status = 1;
    }
  }
  int i1 = 1, o1 = 1, fin = 0;
  MDCI02(i1, "VALDOR", o1, "VALDOR", 0, fin);
  int dummy = 0;
  if (status < 0) {
    CLOS73(1, dummy);
    int io = 0;
    CLSFIL(unit, io);
  }
}

}  // namespace wr
