// waves/encfrq.cpp: frequencies of encounter from the settings of the current data set.
#include "waves/encfrq.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "common/messag.h"
#include "database/dalib.h"
#include "database/ds.h"

namespace wr {
namespace {

void reportCall(std::string_view routine, int status) {
  MSGPUT("S/R ENCFRQ, Call to $$$$$$, Status = $$$$$");
  MSGFTX(routine);
  MSGFIN(status);
  MSGUSE(2);
}

}  // namespace

void encounterFrequencies(int n, float speedOverGravity, float beta, std::span<float> w) {
  const float factor = speedOverGravity * std::cos(beta);
  for (std::size_t i = 0; i < static_cast<std::size_t>(n > 0 ? n : 0); ++i) {
    // With U/g = 0.5 and w = 1, beta = 0 gives 1.5 and beta = pi gives 0.5.
    w[i] = w[i] + factor * w[i] * w[i];
  }
}

void ENCFRQ(int n, float froude, float beta, std::span<float> w) {
  if (n <= 0) return;
  float g = 0.0f;
  DAGERC("GRAVITY", g);
  // Written as a negated comparison so that NaN is refused too; g is a divisor below.
  if (!(g > 0.0f)) {
    reportCall("DAGERC", -1);
    return;
  }
  int unit = 0, dir = 0;
  DSGDIR(unit, dir);
  std::array<float, 1> length{};
  int count = 1, status = 0;
  if (dir > 0) DAGERA("CHAR LENGTH", 1, dir, count, length, status);
  if (dir <= 0 || status != 0 || count != 1 || !(length[0] >= 0.0f)) {
    // The status passed on is the routine's own if it is not 0; a missing data set, a wrong count
    // or a negative length is reported as -1.
    reportCall("DAGERA", dir <= 0 ? -1 : (status != 0 ? status : -1));
    return;
  }
  // With froude 0.2, length 100 and g 9.81 the speed is about 6.26 and speed / g about 0.639.
  const float speed = froude * std::sqrt(g * length[0]);
  encounterFrequencies(n, speed / g, beta, w);
}

}  // namespace wr
