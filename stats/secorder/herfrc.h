// stats/secorder/herfrc.h: the lower and upper extreme level of a
// non-Gaussian response in a sea state of given duration, for one
// probability of exceedance, from its mean, standard deviation, skewness
// and kurtosis, through the Hermite transformation (stats/hermite.h).
//
// The Gaussian level u follows from the number of cycles TD/T:
//   r = TD / (T ln(1/(1 - P))),  u = sqrt(2 ln r),
// so that exp(-u^2/2) TD/T = ln(1/(1 - P)). The moments are checked with
// model 2 first, then model 1; the accepted model maps +u onto the upper
// and -u onto the lower level (computed in double precision, stored as
// 32-bit reals).
//
// State: none. Units: the duration and the mean period in seconds.
// Statuses: 0 both levels; 1 the upper level failed (lower written);
// 2 the lower level failed (upper written); -1 P outside (0, 1); -2 no
// Gaussian level (r not a finite number above 1: fewer cycles than the
// exceedance needs, a duration or mean period that is not positive), or
// both transformations failed; -3 the moments fit neither model. A level
// that is not computed is left as it was. No messages.
#pragma once

namespace wr {

void HERFRC(float probability, float mean, float sigma, float skewness, float kurtosis,
            float duration, float period, float& lower, float& upper, int& status);

}  // namespace wr
