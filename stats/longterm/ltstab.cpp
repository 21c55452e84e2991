// stats/longterm/ltstab.cpp: the long-term tables.
#include "stats/longterm/ltstab.h"

#include <algorithm>
#include <memory>
#include <new>

namespace wr {

LtName ltName(std::string_view text) {
  LtName n;
  n.fill(' ');
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), n.size()), n.begin());
  return n;
}

LtsTab& ltstab() {
  // Some 6 MB: on the heap, made once.
  static const std::unique_ptr<LtsTab> block = std::make_unique<LtsTab>();
  return *block;
}

std::span<const int> ltCellsOf(int d, int s) {
  const LtsTab& t = ltstab();
  const auto ud = static_cast<std::size_t>(d);
  const auto us = static_cast<std::size_t>(s);
  return std::span<const int>(t.cells[ud]).subspan(static_cast<std::size_t>(t.first[ud][us]),
                                                   static_cast<std::size_t>(t.ncps[ud][us]));
}

void ltGroupCells(int d) {
  LtsTab& t = ltstab();
  const auto ud = static_cast<std::size_t>(d);
  const int ns = t.nspc[ud];
  const int nc = t.ncel[ud];
  auto& ncps = t.ncps[ud];
  auto& first = t.first[ud];
  std::fill_n(ncps.begin(), ns, 0);
  for (int c = 0; c < nc; ++c) ++ncps[static_cast<std::size_t>(t.spix[ud][static_cast<std::size_t>(c)])];
  first[0] = 0;
  for (int s = 0; s < ns; ++s)
    first[static_cast<std::size_t>(s + 1)] = first[static_cast<std::size_t>(s)] + ncps[static_cast<std::size_t>(s)];
  // A counting sort keeps the sea states of each spectrum ascending.
  std::array<int, kLtMaxSpectra> next{};
  std::copy_n(first.begin(), ns, next.begin());
  for (int c = 0; c < nc; ++c) {
    const auto s = static_cast<std::size_t>(t.spix[ud][static_cast<std::size_t>(c)]);
    t.cells[ud][static_cast<std::size_t>(next[s]++)] = c;
  }
}

bool ltIsHsDependent(int d, int s) {
  return ltView(ltstab().spcn[static_cast<std::size_t>(d)][static_cast<std::size_t>(s)]) ==
         "HSDP    ";
}

void resetLtstabForTest() {
  // In place: the block is too large for a temporary on the stack.
  LtsTab* t = &ltstab();
  t->~LtsTab();
  new (t) LtsTab{};
}

}  // namespace wr
