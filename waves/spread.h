// waves/spread.h: wave spreading weights: one weight per transfer-function
// direction for a main wave direction and a spreading function.
//
// Directions and tolerances are radians. Relative directions r = direction
// - main are brought into [-pi/2 - tol, 3 pi/2 - tol), so that after an
// ascending sort the forward ones (r < pi/2 + tol) come first.
//
// SPRWGT, by npts:
//   0     cos-power spreading of the integer exponent: COSSPR over the
//         forward directions, 0 behind;
//   1     long-crested sea: 1 for the direction within the tolerance of the
//         main direction, 0 elsewhere;
//   >= 2  a user spreading function of npts relative directions (in the
//         convention above) and weights: each direction within the
//         tolerance of a given one takes its weight (the last match wins).
// status 0 done; -1 the spreading does not match the directions (long-crested:
// not exactly one match; user: the matches do not number npts; cos-power: no
// forward direction, so nothing to normalise): the message "Error in
// correspondence relative and main wave directions" / "Only $$$$ of $$$$
// matches for main direction $$$$$F$$$" is emitted with severity 2, and the
// weights found are still returned.
//
// COSSPR: direction k covers the sector between the midpoints to its
// neighbours (the first from -pi/2, the last to pi/2); its weight is the
// integral of cos^p over the sector, by the recursion C_q = ((q-1)/q) C_(q-2)
// + cos^(q-1) sin/q from C_0 = theta or C_1 = sin(theta); the weights are
// divided by their sum unless the sum is 0 (m = 0).
//
// State: none. Units: none (messages through the message module).
#pragma once

#include <span>

namespace wr {

void SPRWGT(int npts, int exponent, std::span<const float> givenDirections,
            std::span<const float> givenWeights, int n, std::span<const float> directions,
            float mainDirection, float tolerance, std::span<float> weights, int& status);

// theta(1..m) ascending relative directions, clamped to [-pi/2, pi/2] in
// place; weights(1..m) written; sum: their sum before normalisation.
void COSSPR(int exponent, std::span<float> theta, int m, std::span<float> weights, float& sum);

}  // namespace wr
