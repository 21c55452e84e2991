// session/commands/run.cpp: RUN (PCRUNF): the equation solver for the
// chosen wave directions and frequencies.
#include <algorithm>
#include <span>
#include <string>

#include "fatigue/efaccess.h"
#include "session/commands/pccmds.h"
#include "session/commands/pccommon.h"
#include "session/commands/pcroutines.h"
#include "ui/framework/base/binding.h"

namespace wr {

namespace {
constexpr int kHalf = 49999;  // room of the directions and of the frequencies
}

void PCRUNF(FText action, int& status) {
  status = 0;
  const std::string code = pc::actionOf(action);
  pc::KeepDataSet keep;
  int st = 0;
  if (code == "Run+Equ+Upd") {
    AIUNDF("WavDir", st);
    if (st == 0) XSPTXT("AltFrq", "Specified Frequency", st);
    if (st == 0) AIUNDF("Freq", st);
    status = st == 0 ? 0 : 1;
  } else if (code == "Run+Equ+Dir+Fil") {
    pc::KeepDataSet::select(1);
    auto& r = pc::PCWORK().reals;
    int n = 0, over = 0;
    EFFWDL(pc::kWorkRoom, n, r, over);
    int put = 0;
    XSPRVC("WavDir", r, n, put, st);
    status = st == 0 ? 0 : 1;
  } else if (code == "Run+Equ+Acc") {
    auto& r = pc::PCWORK().reals;
    int ndir = 0;
    XSGRVC("WavDir", kHalf, std::span<float>(r).first(kHalf), ndir, st);
    if (st == 1 || (st == 0 && ndir == 0)) {
      // Nothing chosen: said, so that the refusal is not silent.
      pc::noneSelected("Wave direction", 2);
      status = 1;
      return;
    }
    if (st != 0) {
      status = 1;
      return;
    }
    std::string alt(30, ' ');
    XSGALT("AltFrq", FText(alt), st);
    if (st != 0) {
      status = 1;
      return;
    }
    int option = 2, nfreq = 0;
    const std::span<float> freqs = std::span<float>(r).subspan(kHalf, kHalf);
    if (trimmedView(alt) == "Specified Frequency") {
      option = 1;
      XSGRVC("Freq", kHalf, freqs, nfreq, st);
      if (st != 0) {
        status = 1;
        return;
      }
    }
    pcRoutines().RUNEQS(option, freqs, nfreq, std::span<const float>(r).first(kHalf), ndir, st);
    // A solver that could not go on leaves nothing to journal as done.
    status = st == 0 ? 0 : 1;
  } else {
    refuseActionCode("PCRUNF", action, status);
  }
}

}  // namespace wr
