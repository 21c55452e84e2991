// tools/box/box_fixture.cpp: writes the results interface files of the
// floating box (tools/box/box_model.h) in the three forms, through the
// interface-file toolkit: NAME.OIN (direct access), NAME.OIF (formatted),
// NAME.OIU (unformatted).
//
// Regenerate the committed fixtures and the example:
//   cmake --build build --target box_fixture
//   ./build/tools/box_fixture tests/fixtures/results BOX
//   cp tests/fixtures/results/BOX.OIF examples/box.OIF
//
// A larger case (the tests of long listings): box_fixture DIR NAME HEADINGS
// FREQUENCIES, headings evenly round the circle, frequencies from 2 down
// to 0.1 rad/s.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/messag.h"
#include "iffile/dhs/textrec.h"
#include "iffile/plexan.h"
#include "iffile/riffile.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "results/import/rsimport.h"
#include "tools/box/box_model.h"

namespace {

using namespace wr;
constexpr int kSeqUnit = 14;

bool failed = false;

void put(const std::string& group, std::vector<float> values) {
  values.insert(values.begin(), static_cast<float>(values.size() + 1));
  int len = static_cast<int>(values.size()), st = 0;
  PRES73(padded(group, 8), len, values, len, st);
  if (st != 0 && st != 7305) {  // 7305: the table was extended
    std::fprintf(stderr, "box_fixture: %s stored with status %d\n", group.c_str(), st);
    failed = true;
  }
}

std::vector<float> packed(const std::string& text, std::size_t width) {
  std::string t = padded(text, width);
  std::array<std::int32_t, 21> w{};
  std::int64_t nchar = 0, nwords = 0;
  TXWD73(FText(t), nchar, w, nwords, 1);
  std::vector<float> f(static_cast<std::size_t>(nwords));
  std::memcpy(f.data(), w.data(), f.size() * 4);
  return f;
}

// A text record of lines (72 characters), without name.
void text(const std::string& group, const std::vector<std::string>& lines) {
  std::vector<float> r{0, 0, static_cast<float>(lines.size()), 72};
  for (const auto& l : lines) {
    const auto p = packed(l, 72);
    r.insert(r.end(), p.begin(), p.end());
  }
  put(group, r);
}

// A named text record of one reference: name of 16, one line of 72.
void namedText(const std::string& group, int ref, const std::string& name, const std::string& line) {
  std::vector<float> r{static_cast<float>(ref), static_cast<float>(100 + 16), static_cast<float>(100 + 72)};
  const auto n = packed(name, 16);
  r.insert(r.end(), n.begin(), n.end());
  const auto l = packed(line, 72);
  r.insert(r.end(), l.begin(), l.end());
  put(group, r);
}

// The headings (degrees) and frequencies (descending) written: the
// model's, or an even grid of a larger case.
struct Grid {
  std::vector<float> headings{wr::box::kHeadingDeg.begin(), wr::box::kHeadingDeg.end()};
  std::vector<float> frequencies{wr::box::kFrequency.begin(), wr::box::kFrequency.end()};
};
Grid grid;

void writeBox() {
  using namespace wr::box;
  const auto& headings = grid.headings;
  const auto& frequencies = grid.frequencies;
  const int nh = static_cast<int>(headings.size());
  const int nf = static_cast<int>(frequencies.size());
  // The pointer tables of the groups the predefined table does not know.
  const std::array<int, 3> sizes{10, 12, 10};
  for (const RifGroup& g : rifRecordGroups()) {
    int st = 0;
    PTAB73(padded(g.name, 8), sizes, g.references, st);
    if (st < 0) failed = true;
  }
  put("IDENT", {1, 1, 0, 0});
  put("WGLOBDEF", {kGravity, kDensity, 0, 0});
  text("DATE", {"31-DEC-2026"});
  text("TEXT", {"Floating boxes from closed forms", "Two bodies, two speeds"});
  for (int r = 1; r <= kConditions; ++r)
    put("WBODCON", {static_cast<float>(r), static_cast<float>(conditionBody(r)), 1, 1, 0, conditionSpeed(r)});
  const char* names[] = {"BOX", "BARGE"};
  for (int b = 1; b <= kBodies; ++b) {
    const auto& s = kSize[static_cast<std::size_t>(b - 1)];
    std::vector<float> v(31, 0.0f);
    v[0] = static_cast<float>(b);  // reference: the body's first condition
    v[1] = s[0];
    v[2] = mass(b);
    v[4] = s[0] * s[1];
    v[5] = s[0] * s[1] * s[2];
    v[8] = -s[2] / 2;
    put("WBODY", v);
    namedText("TDBODNAM", b, names[b - 1], std::string("A floating ") + names[b - 1]);
  }
  // First-order references: heading h, frequency f (descending in the file).
  int ref = 0;
  std::vector<std::vector<int>> w(headings.size(), std::vector<int>(frequencies.size()));
  for (int h = 0; h < nh; ++h)
    for (int f = 0; f < nf; ++f) {
      w[static_cast<std::size_t>(h)][static_cast<std::size_t>(f)] = ++ref;
      put("WDRESREF", {static_cast<float>(ref), 1, 2, 1, static_cast<float>(h + 1),
                       radians(headings[static_cast<std::size_t>(h)]), 2, static_cast<float>(f + 1),
                       frequencies[static_cast<std::size_t>(f)]});
    }
  for (int r = 1; r <= kConditions; ++r)
    for (int h = 0; h < nh; ++h)
      for (int f = 0; f < nf; ++f) {
        const float om = frequencies[static_cast<std::size_t>(f)];
        const float hd = headings[static_cast<std::size_t>(h)];
        const float wr_ = static_cast<float>(w[static_cast<std::size_t>(h)][static_cast<std::size_t>(f)]);
        std::vector<float> mot{static_cast<float>(r), wr_, 1}, exc{static_cast<float>(r), wr_, 1};
        for (int m = 1; m <= 6; ++m) {
          const auto x = motion(r, m, hd, om);
          const auto F = force(r, m, hd, om);
          mot.insert(mot.end(), {x.real(), x.imag()});
          exc.insert(exc.end(), {F.real(), F.imag()});
        }
        put("W1MOTION", mot);
        put("W1EXFORC", exc);
      }
  // Fluid kinematics: the points, then pressure and velocities (real) per
  // heading and frequency.
  for (int p = 1; p <= kPoints; ++p) {
    const auto& x = kPoint[static_cast<std::size_t>(p - 1)];
    put("WFKPOINT", {static_cast<float>(p), x[0], x[1], x[2]});
    for (int h = 0; h < nh; ++h)
      for (int f = 0; f < nf; ++f) {
        const auto k = kinematics(p, frequencies[static_cast<std::size_t>(f)]);
        put("WFLUIDKN", {static_cast<float>(w[static_cast<std::size_t>(h)][static_cast<std::size_t>(f)]),
                         static_cast<float>(p), 0, k[0], k[1], k[2], k[3]});
      }
  }
  // Matrices of each body and one coupled added-mass matrix.
  int mrec = 0;
  auto matrix = [&](int c1, int c2, int wref, int kind, auto element) {
    std::vector<float> v{static_cast<float>(++mrec), static_cast<float>(c1), static_cast<float>(c2),
                         static_cast<float>(wref), static_cast<float>(kind)};
    for (int j = 1; j <= 6; ++j)
      for (int i = 1; i <= 6; ++i) v.push_back(element(i, j));
    put("W1MATRIX", v);
  };
  for (int b = 1; b <= kBodies; ++b) {
    matrix(b, b, 0, 11, [&](int i, int j) { return bodyMass(b, i, j); });
    matrix(b, b, 0, 22, [&](int i, int j) { return viscousDamping(b, i, j); });
    matrix(b, b, 0, 31, [&](int i, int j) { return restoring(b, i, j); });
    for (int f = 0; f < nf; ++f) {
      const float om = frequencies[static_cast<std::size_t>(f)];
      const int wref = w[0][static_cast<std::size_t>(f)];
      matrix(b, b, wref, 12, [&](int i, int j) { return addedMass(b, i, j, om); });
      matrix(b, b, wref, 21, [&](int i, int j) { return potentialDamping(b, i, j, om); });
    }
  }
  matrix(1, 2, w[0][0], 12, [&](int i, int j) { return 0.5f * addedMass(1, i, j, frequencies[0]); });
  // Second order: difference-frequency forces of body 1 (conditions 1, 3).
  for (int p = 0; p < kPairs; ++p)
    for (int i = 0; i < kQtfFrequencies; ++i)
      for (int j = 0; j < kQtfFrequencies; ++j) {
        ++ref;
        const auto& d = kPairDeg[static_cast<std::size_t>(p)];
        const float w1 = kQtfFrequency[static_cast<std::size_t>(i)], w2 = kQtfFrequency[static_cast<std::size_t>(j)];
        put("WDRESREF", {static_cast<float>(ref), 2, 2, 1, 0, radians(d[0]), 0, radians(d[1]), 2,
                         static_cast<float>(i + 1), w1, static_cast<float>(j + 1), w2});
        for (int r : {1, 3}) {
          std::vector<float> v{static_cast<float>(r), static_cast<float>(ref), 1};
          for (int c = 1; c <= 6; ++c) {
            const auto q = qtf(r, p, c, w1, w2);
            v.insert(v.end(), {q.real(), q.imag()});
          }
          put("W2EXFDIF", v);
        }
      }
  // The scatter diagram (diagram 1, part 1): its direction record, kind 1
  // (probabilities), the sea states in all and in this part, 3 columns.
  const auto scatterHeading = static_cast<std::size_t>(std::min(kScatterHeading, nh - 1));
  std::vector<float> scatter{1, 1, static_cast<float>(w[scatterHeading][0]), 1, kScatterCells, kScatterCells, 3};
  for (const auto& cell : kScatter) scatter.insert(scatter.end(), cell.begin(), cell.end());
  put("WSCATTER", scatter);
}

bool writeForm(const std::string& dir, const std::string& name, const std::string& form) {
  if (form == "OIN") {
    std::string st = padded("NEW", 7);
    OPEN73(1, dir + "/", name, ".OIN", FText(st));
    if (trimmedView(st) == "ERROR") return false;
    writeBox();
  } else {
    rio::OpenSpec spec;
    spec.file = dir + "/" + name + "." + form;
    spec.status = "REPLACE";
    spec.form = form == "OIF" ? rio::Form::Formatted : rio::Form::Unformatted;
    if (rio::open(kSeqUnit, spec) != 0) return false;
    int in = 0, out = kSeqUnit, st = 0;
    MDCI02(in, "DEFAULT", out, form == "OIF" ? "FORMATTED" : "UNFORMATTED", 0, st);
    if (st != 0) return false;
    writeBox();
    put("IEND", {0, 0, 0, 0});
  }
  int st = 0;
  CLOS73(0, st);
  (void)rio::close(kSeqUnit);
  return st == 0 && !failed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc == 4 || argc > 5) {
    std::fprintf(stderr, "usage: box_fixture DIR [NAME [HEADINGS FREQUENCIES]]\n");
    return 2;
  }
  const std::string dir = argv[1];
  const std::string name = argc > 2 ? argv[2] : "BOX";
  if (argc == 5) {
    // A larger case: HEADINGS headings 360 / HEADINGS degrees apart from 0,
    // FREQUENCIES frequencies from 2 down to 0.1 rad/s.
    const int nh = std::atoi(argv[3]);
    const int nf = std::atoi(argv[4]);
    if (nh < 1 || nh > 360 || nf < 2 || nf > 200) {
      std::fprintf(stderr, "box_fixture: 1 to 360 headings and 2 to 200 frequencies\n");
      return 2;
    }
    grid.headings.resize(static_cast<std::size_t>(nh));
    for (int h = 0; h < nh; ++h) {
      grid.headings[static_cast<std::size_t>(h)] = 360.0f * static_cast<float>(h) / static_cast<float>(nh);
    }
    grid.frequencies.resize(static_cast<std::size_t>(nf));
    for (int f = 0; f < nf; ++f) {
      grid.frequencies[static_cast<std::size_t>(f)] = 2.0f - 1.9f * static_cast<float>(f) / static_cast<float>(nf - 1);
    }
  }
  // The toolkit's scratch files lie beside the output.
  ::setenv("TMPDIR", dir.c_str(), 1);
  int nstars = 5, mstaru = 2;
  MSGINI(6, nstars, mstaru);
  int slots = 10, status = 0;
  const std::array<int, 2> storage{10, 11};
  const std::array<int, 1> md{12};
  PLEXAN(6, -1, slots, storage, 1, md, status);
  if (status != 0) return 1;
  for (const char* form : {"OIN", "OIF", "OIU"}) {
    if (!writeForm(dir, name, form)) {
      std::fprintf(stderr, "box_fixture: the %s form could not be written\n", form);
      return 1;
    }
  }
  MACL02(0);
  std::remove((dir + "/" + name + ".OIN.bak").c_str());
  runStopActions(0);  // the toolkit's temporary names are released
  return 0;
}
