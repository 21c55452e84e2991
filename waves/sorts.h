// waves/sorts.h: small array services: the first value within a tolerance,
// the exchange sorts with companion arrays and an index permutation, the sort
// of direction/frequency/value triples, and the sort of names with numeric
// suffixes.
//
// Arrays are 0-based spans; indices handed back (TOLIDX, the permutations)
// count from 1, as the system's tables do. A routine uses the first n
// elements of each span (n <= 0: none); the spans must hold them.
//
// Tie order: the sorts are the system's exchange sorts: for i = 1..n-1 and
// j = i+1..n, elements i and j are swapped when a(i) > a(j) (ascending,
// option 1) or when a(i) <= a(j) (any other option: descending). Equal keys
// are thus never swapped with each other in ascending order and always in
// descending order; callers that keep permutations rely on that order.
//
// State: none. Units: none. Statuses: none.
#pragma once

#include <span>

#include "database/dsx.h"

namespace wr {

// First index i (1-based) with |value - a(i)| <= tolerance; -1 when none
// (also for n <= 0).
int TOLIDX(float value, std::span<const float> a, int n, float tolerance);

// Sorts a(1..n) in place; p(i) = the index a(i) had before the sort.
// option 1 ascending, any other value descending.
void SRTIDX(int option, int n, std::span<float> a, std::span<int> p);
// The same, carrying the companion array b.
void SRTR2I(int option, int n, std::span<float> a, std::span<float> b, std::span<int> p);
// The same, carrying the companion arrays b and c.
void SRTR3I(int option, int n, std::span<float> a, std::span<float> b, std::span<float> c,
            std::span<int> p);

// Sorts triples (direction d, frequency f, value v) by direction, then each
// run of consecutive entries whose directions differ by at most the
// tolerance (two or more) by frequency, with the same option; v and p are
// carried (d stays as the direction sort left it).
void SRTDFD(int option, float tolerance, int n, std::span<float> d, std::span<float> f,
            std::span<float> v, std::span<int> p);

// Sorts n names ascending in place; each element is one blank-padded name at
// the array's element length. A name shorter than its field that ends in
// digits is compared with its number right-aligned at the end of the field,
// so that HS2 sorts before HS10; every name is given back as it was given.
// Each name i = 2..n is compared with every earlier name k in turn and the
// two are exchanged when name i is lower. (The signature is that of the
// name sorter the data-set routines call through their hook.)
void SRTNAM(int n, TextArray names);

}  // namespace wr
