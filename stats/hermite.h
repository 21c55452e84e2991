// stats/hermite.h: the Hermite transformation model, which maps a standard
// normal level u onto a response level x of given mean, standard deviation
// sigma, skewness gamma3 and kurtosis gamma4 (3 for a Gaussian response).
//
// Model 1 uses the first-order Hermite coefficients, model 2 corrected
// coefficients and a scale factor for kurtosis below 3; above 3 the two are
// the same:
//   gamma4 < 3:  h3 = gamma3/6, h4 = (gamma4 - 3)/24; model 2: h4 -= 27 h4^2,
//                then h3 /= |1 + 24 h4|; u = z - h3 (z^2 - 1) - h4 (z^3 - 3z)
//                solved for z (CUBROT); x = mean + sigma kappa z (model 1,
//                kappa = 1) or mean + sigma kappa (z - 6 h3 h4) (model 2,
//                kappa = 1/sqrt(1 + 10 h3^2 + 42 h4^2));
//   gamma4 > 3:  h4 = (sqrt(1 + 1.5 (gamma4 - 3)) - 1)/18, h3 = gamma3/(6 + 36 h4),
//                kappa = 1/sqrt(1 + 2 h3^2 + 6 h4^2),
//                x = mean + sigma kappa (u + h3 (u^2 - 1) + h4 (u^3 - 3u));
//   |gamma4 - 3| < 1e-6: Gaussian, x = mean + sigma u (skewness unused).
//
// State: none. Units: none. Statuses: 0 accepted, 1 refused; no messages.
#pragma once

namespace wr {

// Sets status to 1 when the moments are refused for the model (sigma or
// gamma4 <= 0; 8/9 gamma4 - 1 - gamma3^2 < 0; the transformation not
// one-to-one: 4 h3^2 - 12 c h4 > 0 with c = -(1 + 3 h4) below 3 and
// 1 - 3 h4 above); leaves it unchanged when they are accepted.
void HERCHK(double sigma, double gamma3, double gamma4, int model, int& status);

// status 0 and x written, or status 1 (sigma or gamma4 <= 0, no single real
// root of the cubic, or a model other than 1 or 2 below kurtosis 3).
void HERLEV(double mean, double sigma, double gamma3, double gamma4, int model, double u,
            double& x, int& status);

// The single real root of c3 z^3 + c2 z^2 + c1 z + c0 = 0 by Cardano's
// formula; status set to 1 (root not written) when there are three real
// roots (a double root beside a single one included) or c3 = 0; left
// unchanged otherwise. A triple root is accepted.
void CUBROT(double c3, double c2, double c1, double c0, double& root, int& status);

}  // namespace wr
