// stats/longterm/fatwei.h: closed-form Palmgren-Miner damage of stress cycles
// whose ranges follow a Weibull distribution, for an S-N curve N = a S^-m of
// one slope, one slope with a horizontal tail, or two slopes.
//
// S-N parameters (0-based here): [0] m1, [1] S1 (slope change or fatigue
// limit), [3] log10 a1, [4] m2, [7] log10 a2. The descriptors say how the
// curve continues below S1; their first three characters are compared with
// "Ali" and "Hor".
//
// State: none. Status 0 done, 1 descriptor pair not recognised (damage not
// written).
#pragma once

#include <span>
#include <string_view>

namespace wr {

void FATWEI(float A, float B, float nu, std::span<const float> snpar, std::string_view desc1,
            std::string_view desc2, float& damage, int& status);

}  // namespace wr
