// stats/longterm/levels.cpp: response levels of long-term distributions.
#include "stats/longterm/levels.h"

#include <cmath>
#include <vector>

#include "common/messag.h"
#include "stats/longterm/ltstab.h"

namespace wr {

void GETRSP(std::span<const float> dstpar, std::span<const float> t, int npos,
            std::span<const float> v, int nx, int iswxr, std::span<const int> iswltd, float M,
            std::span<float> levels) {
  if (iswxr != 1 && iswxr != 2) {
    MSGPUT("ERROR INPUT TO ROUTINE GETRSP ISWXR= $$$");
    MSGFIN(iswxr);
    MSGUSE(2);
    return;
  }
  if (npos < 1) return;
  // A position owns 10 places in levels, so further values are dropped.
  const auto n = static_cast<std::size_t>(std::max(0, std::min(nx, 10)));
  std::vector<float> w(n);
  for (int i = 0; i < npos; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    for (std::size_t j = 0; j < n; ++j) {
      // A period of 10 s and a return period of 100 years give ln(10 / 3.1536e9) = -19.57. A mean
      // period of about zero gives 0, which ends as level 0.
      if (iswxr == 1)
        w[j] = v[j];
      else
        w[j] = t[ui] <= kLtTiny ? 0.0f : std::log(t[ui] / (v[j] * kLtSecondsPerYear));
    }
    const std::span<const float> p = dstpar.subspan(4 * ui, 4);
    const int form = iswltd[ui];
    if (form != 1 && form != 2) {
      MSGPUT("Error input to routine GETRSP ISWLTD= $$$");
      MSGFIN(form);
      MSGUSE(2);
      return;
    }
    // Form 1 holds scale and shape; form 2 has a location between them.
    const float B = form == 1 ? p[1] : p[2];
    const float x0 = form == 1 ? 0.0f : p[1];
    for (std::size_t j = 0; j < n; ++j) {
      float level = 0.0f;
      // Solves ln Q = -((x - x0) / A)^B for x. Scale 2, shape 1 and Q 1e-8 give 2 * 18.42 = 36.84
      // before M. A probability of 1 or more has no solution and leaves 0.
      if (w[j] < 0.0f && B > kLtTiny) level = M * (p[0] * std::pow(-w[j], 1.0f / B) + x0);
      levels[10 * ui + j] = level;
    }
  }
}

void TBNINT(std::span<const float> xt, std::span<const float> yt, int n, std::span<const float> xi,
            std::span<float> yi, int m, int& status) {
  status = 0;
  if (n < 1) return;
  const float eps = 1e-6f;
  // The tables are level grids, ascending: the nearest point is found by
  // bisection, the first of equal distances winning as a scan would.
  const auto N = static_cast<std::size_t>(n);
  // One pair that is equal or falling sends the whole table to the scan, since bisection needs
  // strict order.
  const bool ascending = [&] {
    for (std::size_t k = 1; k < N; ++k)
      if (!(xt[k] > xt[k - 1])) return false;
    return true;
  }();
  for (std::size_t j = 0; j < static_cast<std::size_t>(std::max(m, 0)); ++j) {
    const float xi1 = xi[j];
    std::size_t k = 0;
    if (ascending) {
      std::size_t lo = 0, hi = N;
      while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (xt[mid] < xi1) lo = mid + 1; else hi = mid;
      }
      // Past the last point the search ends at N, so it is brought back to the last index.
      k = lo >= N ? N - 1 : lo;
      if (k > 0 && std::fabs(xt[k - 1] - xi1) <= std::fabs(xt[k] - xi1)) k = k - 1;
    } else {
      float best = 1e20f;
      for (std::size_t i = 0; i < N; ++i) {
        const float dd = std::fabs(xt[i] - xi1);
        if (dd < best) {
          best = dd;
          k = i;
        }
      }
    }
    // Its sign tells on which side of the nearest point xi lies. Outside the table the end segment
    // is extended: points (1, 10) and (2, 20) read at 2.5 give delta -0.5 and 25. Within eps, or
    // with a single point, the table value is returned as it stands.
    const float delta = xt[k] - xi1;
    float r = yt[k];
    if (N >= 2) {
      if (delta < -eps && k == N - 1)
        r = yt[N - 1] - (yt[N - 1] - yt[N - 2]) / (xt[N - 1] - xt[N - 2]) * delta;
      else if (delta > eps && k == 0)
        r = yt[0] - (yt[1] - yt[0]) / (xt[1] - xt[0]) * delta;
      else if (delta < -eps)
        r = yt[k] - (yt[k + 1] - yt[k]) / (xt[k + 1] - xt[k]) * delta;
      else if (delta > eps)
        r = yt[k] - (yt[k] - yt[k - 1]) / (xt[k] - xt[k - 1]) * delta;
    }
    yi[j] = r;
  }
}

void LTDNOF(std::span<const float> x, std::span<const float> y, std::span<const float> t,
            std::span<const float> p, int ndir, float xmax, int nr, std::span<const int> exps,
            int nlev, std::span<const float> yrp, int nrp, float& meanPeriod,
            std::span<float> out) {
  meanPeriod = 0.0f;
  const auto R = static_cast<std::size_t>(std::max(nr, 0));
  std::vector<float> xc(R), yd(R), Y(R);
  std::vector<double> q(R, 0.0);
  // The common levels start one step above zero: xmax 8 and nr 4 give 2, 4, 6 and 8.
  for (std::size_t j = 0; j < R; ++j) xc[j] = static_cast<float>(j + 1) * xmax / static_cast<float>(nr);
  double S = 0.0;
  int st = 0;
  for (int d = 0; d < ndir; ++d) {
    const auto ud = static_cast<std::size_t>(d);
    if (!(t[ud] > kLtTiny)) continue;
    // Each direction has its own level grid, so its table is first read at the common levels; only
    // then can the probabilities be added.
    TBNINT(x.subspan(ud * R, R), y.subspan(ud * R, R), nr, xc, yd, nr, st);
    // Cycles per second, not time, weigh the directions: probability 0.5 with periods 10 and 5
    // gives 0.05 and 0.1, hence a mean period of 1 / 0.15 = 6.67 s.
    const double share = static_cast<double>(p[ud]) / t[ud];
    for (std::size_t j = 0; j < R; ++j) q[j] += share * std::exp(-2.3025851f * yd[j]);
    S += share;
  }
  if (S < kLtTiny) return;
  meanPeriod = static_cast<float>(1.0 / S);
  for (std::size_t j = 0; j < R; ++j) {
    const double qj = q[j] / S;
    Y[j] = qj > 0.0 ? static_cast<float>(-std::log10(qj)) : 0.0f;
  }
  std::vector<float> e(static_cast<std::size_t>(std::max(nlev, 0)));
  for (std::size_t i = 0; i < e.size(); ++i) e[i] = static_cast<float>(exps[i]);
  // The table is read the other way round, with -log10 Q as abscissa and the level as result. The
  // return-period levels follow directly after these in out.
  TBNINT(Y, xc, nr, e, out.first(e.size()), nlev, st);
  if (nrp > 0)
    TBNINT(Y, xc, nr, yrp, out.subspan(e.size(), static_cast<std::size_t>(nrp)), nrp, st);
}

}  // namespace wr
