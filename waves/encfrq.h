// waves/encfrq.h: frequencies of encounter of a body moving at a forward
// speed given as a Froude number.
//
// w_e = w + (U/g) w^2 cos(beta), U = Fn sqrt(g L): with beta = 0 (waves from
// astern in the system's convention) the frequency of encounter is higher,
// with beta = pi lower. 32-bit arithmetic throughout.
//
// ENCFRQ reads, at every call, the "GRAVITY" setting and the element of the
// real-array setting "CHAR LENGTH" at the position of the current data set
// (the current DS directory). When either cannot be read (no current data
// set, a missing setting, gravity <= 0), the frequencies are left unchanged
// and "S/R ENCFRQ, Call to $$$$$$, Status = $$$$$" (the settings routine
// and its status) is emitted with severity 2; a missing "GRAVITY" is
// reported by the settings store itself.
//
// State: none. Units: none. Statuses: none (no status argument).
#pragma once

#include <span>

namespace wr {

// w(1..n): angular frequencies in, frequencies of encounter out (n <= 0:
// unchanged). beta: wave direction in radians.
void ENCFRQ(int n, float froude, float beta, std::span<float> w);

// The conversion itself, for a speed-over-gravity ratio U/g.
void encounterFrequencies(int n, float speedOverGravity, float beta, std::span<float> w);

}  // namespace wr
