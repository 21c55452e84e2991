// tools/box/box_model.h: the floating box of the results-file fixtures: its
// layout (bodies, conditions, headings, frequencies, direction pairs, a
// scatter diagram) and the closed forms of its records, shared by the
// generator and the tests that check what the import stored.
//
// Each rigid-body mode m of body b is a damped oscillator driven by the
// wave force F: X/F = 1 / (C - w^2 (M + A) + i w B), so that
// |X/F| = 1 / sqrt((C - w^2 (M + A))^2 + (w B)^2). The force depends on the
// heading (and the speed) through a plain factor, so that every stored case
// can be told apart.
#pragma once

#include <array>
#include <cmath>
#include <complex>

namespace wr::box {

inline constexpr float kGravity = 9.81f;
inline constexpr float kDensity = 1025.0f;
inline constexpr int kBodies = 2;
// Conditions in record order: bodies 1, 2, 1, 2 (the body's speeds 0, 4).
inline constexpr int kConditions = 4;
inline constexpr int conditionBody(int record) { return (record - 1) % 2 + 1; }
inline constexpr float conditionSpeed(int record) { return record <= 2 ? 0.0f : 4.0f; }
// Length, breadth, draught of each body.
inline constexpr std::array<std::array<float, 3>, 2> kSize{{{100.0f, 20.0f, 8.0f}, {60.0f, 30.0f, 5.0f}}};
inline constexpr int kHeadings = 3;
inline constexpr std::array<float, 3> kHeadingDeg{0.0f, 90.0f, 180.0f};
// Frequencies as the file lists them: descending.
inline constexpr int kFrequencies = 5;
inline constexpr std::array<float, 5> kFrequency{1.2f, 0.9f, 0.6f, 0.4f, 0.2f};
// Second order: every pair of three directions (a complete grid, first
// direction outer) and the frequencies of body 1's conditions.
inline constexpr int kQtfDirections = 3;
inline constexpr std::array<float, 3> kQtfDirectionDeg{0.0f, 90.0f, 180.0f};
inline constexpr int kPairs = kQtfDirections * kQtfDirections;
inline constexpr std::array<std::array<float, 2>, kPairs> kPairDeg = [] {
  std::array<std::array<float, 2>, kPairs> d{};
  for (std::size_t i = 0; i < d.size(); ++i)
    d[i] = {kQtfDirectionDeg[i / kQtfDirections], kQtfDirectionDeg[i % kQtfDirections]};
  return d;
}();
inline constexpr int kQtfFrequencies = 3;
inline constexpr std::array<float, 3> kQtfFrequency{0.3f, 0.5f, 0.7f};

// One scatter diagram of probabilities (Hs m, Tz s, probability; 2 x 2
// cells) at the heading kScatterHeading (an index of kHeadingDeg), whose
// direction it takes from the first frequency's reference record.
inline constexpr int kScatterHeading = 2;
inline constexpr int kScatterCells = 4;
inline constexpr std::array<std::array<float, 3>, 4> kScatter{
    {{1.0f, 5.0f, 0.125f}, {1.0f, 7.0f, 0.25f}, {3.0f, 5.0f, 0.25f}, {3.0f, 7.0f, 0.375f}}};

// Fluid-kinematics points: below the water line and at it.
inline constexpr int kPoints = 2;
inline constexpr std::array<std::array<float, 3>, 2> kPoint{{{10.0f, 0.0f, -10.0f}, {-20.0f, 5.0f, 0.0f}}};
// Pressure and particle velocities at point p: deep-water wave of unit
// amplitude, pressure rho g e^(kz), velocities w e^(kz) (k = w^2 / g).
inline std::array<float, 4> kinematics(int p, float w) {
  const float z = kPoint[static_cast<std::size_t>(p - 1)][2];
  const float decay = std::exp(w * w / 9.81f * z);
  return {1025.0f * 9.81f * decay, w * decay, 0.0f, w * decay};
}

inline float radians(float deg) { return deg * 3.1415927f / 180.0f; }
inline float froude(int record) {
  return conditionSpeed(record) / std::sqrt(kGravity * kSize[static_cast<std::size_t>(conditionBody(record) - 1)][0]);
}
inline float mass(int body) {
  const auto& s = kSize[static_cast<std::size_t>(body - 1)];
  return kDensity * s[0] * s[1] * s[2];
}
// Mass, added mass, damping and stiffness of mode m (1 to 6).
struct Oscillator {
  float m, a, b, c;
};
inline Oscillator mode(int body, int m) {
  const auto& s = kSize[static_cast<std::size_t>(body - 1)];
  const float M = mass(body);
  const float area = s[0] * s[1];
  const float scale = m <= 3 ? 1.0f : (s[0] * s[0]) / 12.0f;
  const float c = m == 3 ? kDensity * kGravity * area : (m == 4 || m == 5 ? kDensity * kGravity * area * scale * 0.05f : 0.02f * M);
  return {M * scale, 0.3f * M * scale * (1.0f + 0.1f * static_cast<float>(m)), 0.05f * M * scale, c};
}
// The wave force of mode m for a heading (degrees) and condition.
inline std::complex<float> force(int record, int m, float headingDeg, float w) {
  const int body = conditionBody(record);
  const Oscillator o = mode(body, m);
  const float f = o.c * (1.0f + 0.01f * headingDeg) * (1.0f + 0.1f * conditionSpeed(record)) / (1.0f + w);
  return {f, -0.25f * f};
}
inline std::complex<float> motion(int record, int m, float headingDeg, float w) {
  const Oscillator o = mode(conditionBody(record), m);
  const std::complex<float> den(o.c - w * w * (o.m + o.a), w * o.b);
  return force(record, m, headingDeg, w) / den;
}
// Matrices: element (i, j) of the 6 x 6 matrix, column by column as
// stored, for the frequency where it depends on one.
inline float addedMass(int body, int i, int j, float w) {
  return i == j ? mode(body, i).a * (1.0f + 0.2f * w) : 0.01f * static_cast<float>(i + j) * w;
}
inline float potentialDamping(int body, int i, int j, float w) {
  return i == j ? mode(body, i).b * w : 0.001f * static_cast<float>(i * j);
}
inline float viscousDamping(int body, int i, int j) { return i == j ? 0.1f * mode(body, i).b : 0.0f; }
inline float bodyMass(int body, int i, int j) { return i == j ? mode(body, i).m : 0.0f; }
inline float restoring(int body, int i, int j) { return i == j ? mode(body, i).c : 0.0f; }
// Second-order difference-frequency force of component c for the direction
// pair of index pair: 0.001 M c w1 w2 (1 + d1/180) (1 + d2/180) (1 - i (w1 - w2) / 2).
// Every factor is symmetric in (d1, w1) and (d2, w2) and w1 w2 is formed
// first, so that the value of (d2, d1) at (w2, w1) is the exact conjugate
// of the value of (d1, d2) at (w1, w2) in single precision too.
inline float qtfDirectionFactor(int pair) {
  const auto& d = kPairDeg[static_cast<std::size_t>(pair)];
  return (1.0f + d[0] / 180.0f) * (1.0f + d[1] / 180.0f);
}
inline std::complex<float> qtf(int record, int pair, int c, float w1, float w2) {
  const float v = 0.001f * mass(conditionBody(record)) * static_cast<float>(c) * qtfDirectionFactor(pair) * (w1 * w2);
  return {v, -0.5f * v * (w1 - w2)};
}

}  // namespace wr::box
