// tests/app/box_spectra.h: the response of a body of examples/box.OIF to a
// Pierson-Moskowitz sea computed here from the boxes' closed forms, at the
// frequencies the results file stores.
#pragma once

#include <functional>
#include <vector>

#include "app/response_moments.h"
#include "tools/box/box_model.h"

namespace wr::test {

inline double amplitudeAt(const std::function<double(float)>& amplitude, double w) {
  std::vector<double> f, a;
  for (int q = box::kFrequencies - 1; q >= 0; --q) {
    const float fq = box::kFrequency[static_cast<std::size_t>(q)];
    f.push_back(fq);
    a.push_back(amplitude(fq));
  }
  return amplitudeBetween(f, a, w);
}

// The moments of the response to a sea state of unit significant wave
// height, over the boxes' frequencies.
inline Moments responseMoments(const std::function<double(float)>& amplitude, double tz) {
  return responseMoments([&](double w) { return amplitudeAt(amplitude, w); }, tz, 0.2, 1.2);
}

}  // namespace wr::test
