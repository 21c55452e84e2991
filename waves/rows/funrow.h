// waves/rows/funrow.h: the curve arrays of a function row (table FUN of the
// current data set): FUN.FRQ (abscissae) and FUN.AMP (ordinates), both
// 32-bit reals of equal length. The scalar fields of the row (name, type,
// texts, scales, parameters) go through EFFUND (fatigue/efaccess.h); the
// row is created there first.
//
// Every routine that creates or changes a wave or response spectrum ends
// with EFFUNP; every routine that evaluates, displays or prints one starts
// with EFFUNG.
//
// State block: the identifiers of FUN, FUN.NAM, FUN.FRQ and FUN.AMP with
// the (unit, directory) they were looked up in; looked up again whenever
// the current directory differs. resetFunRowForTest().
// Units: the database's current unit.
// Statuses: EFFUNG 0 found, -1 no row of that name (nothing written, no
// message: the caller says which name it missed), -2 the current data set
// has no FUN table; EFFUNP 0, -1 no row of that name (nothing stored), -2
// no FUN table. Database failures are reported by the database itself.
#pragma once

#include <span>
#include <string_view>

namespace wr {

// Most values read back of one curve.
inline constexpr int kFunMaxValues = 1001;

// Gets both curve arrays of the named row: n the number stored, at most
// 1001 and at most the spans' sizes (a longer curve is read cut).
void EFFUNG(std::string_view name, int& n, std::span<float> x, std::span<float> y, int& status);

// Stores n values of x into FUN.FRQ and of y into FUN.AMP, replacing
// whatever the row held (a curve of any length replaces the old one).
void EFFUNP(std::string_view name, int n, std::span<const float> x, std::span<const float> y,
            int& status);

// For tests: the identifiers forgotten.
void resetFunRowForTest();

}  // namespace wr
