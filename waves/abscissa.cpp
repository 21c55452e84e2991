// waves/abscissa.cpp: dispersion relation and abscissa conversion.
#include "waves/abscissa.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "common/interp.h"
#include "database/dalib.h"

namespace wr {
namespace {

struct AbscissaState {
  bool gravityRead = false;
  float gravity = 9.81f;  // kept when the setting cannot be read
};

AbscissaState& state() {
  static AbscissaState s;
  return s;
}

float gravity() {
  AbscissaState& st = state();
  if (!st.gravityRead) {
    DAGERC("GRAVITY", st.gravity);
    // The flag is set even when the read failed, so 9.81 then stays for the run without another
    // attempt.
    st.gravityRead = true;
  }
  return st.gravity;
}

}  // namespace

void WAVNUM(float w, float& k, float g, float depth, float tolerance, int& steps) {
  const float tol = std::fmax(tolerance, 1e-5f);
  if (w == 0.0f || !(g > 0.0f)) {
    k = 0.0f;
    steps = 1000;
    return;
  }
  const float k0 = w * w / g;
  k = k0;
  steps = 0;
  if (depth <= 0.0f || k0 * depth >= 20.0f) return;
  while (steps < 200) {
    const float t = std::tanh(k * depth);
    const float m = k0 / k;
    // Newton step for tanh(k depth) - k0/k = 0; m * m / k0 is the slope k0/k^2 of the second term.
    // With k0 = 0.1 and depth 10, the first step is 0.2384 / 14.2 = 0.0168.
    const float dk = (m - t) / ((1.0f - t * t) * depth + m * m / k0);
    k += dk;
    ++steps;
    // No absolute value is needed: k0 lies below the root and the function is concave and rising,
    // so the steps approach from below and dk is positive apart from rounding.
    if (dk / k <= tol) break;
  }
}

float ABSVAL(int kind, float w, float depth) {
  if (kind == 2) return TPIDIV(w);
  if (kind != 3) return w;
  const float g = gravity();
  float k = 0.0f;
  if (depth <= 0.0f) {
    k = w * w / g;
  } else {
    int steps = 0;
    WAVNUM(w, k, g, depth, 0.0f, steps);
  }
  return TPIDIV(k);
}

void ABSCNV(int kind, float depth, int n, std::span<float> x, std::span<float> y) {
  if ((kind != 2 && kind != 3) || n <= 0) return;
  const auto nn = static_cast<std::size_t>(n);
  for (std::size_t i = 0, j = nn - 1; i < j; ++i, --j) {
    const float xi = ABSVAL(kind, x[i], depth);
    x[i] = ABSVAL(kind, x[j], depth);
    x[j] = xi;
    std::swap(y[i], y[j]);
  }
  // The loop stops before the middle entry of an odd count, which keeps its place and is only
  // converted.
  if (nn % 2 == 1) x[nn / 2] = ABSVAL(kind, x[nn / 2], depth);
}

void resetAbscissaForTest() { state() = AbscissaState{}; }

}  // namespace wr
