// results/access/rslongterm.h: the accessors of the long-term results: the
// long-term responses (LTC/LTD), the long-term fatigue calculations
// (FAC/FAD) and the workability analyses (WAC/WAD), in the current data set.
//
// A long-term response holds one LTD record per (wave direction, Froude
// number): the parameters of its long-term distribution (LTD.PAR), a list of
// probability values (LTD.QJF) and the response values belonging to them
// (LTD.XDM), of equal length, at most 10 each. A fatigue calculation holds
// per (direction, Froude number) the wave statistics used, the direction's
// probability and damage, and a FAD record of the sea states. A workability
// analysis holds per direction the statistics and total occurrence, and per
// response variable its allowable level and a WAD record of workabilities.
//
// Directions are given and taken in degrees (stored in radians); pairs match
// within "TOLER DIR DEG" and "TOLER FROUDE", the first in storage order
// winning. RSLTCV matches a probability value within a relative tolerance
// (1e-4 of the larger magnitude), so that 1e-6 is never taken for 1e-4.
//
// State block: the field handles of each family with the data set they were
// resolved for; resetLongTermAccessForTest().
// Statuses: 0 done; -1 the object or pair does not exist (reported, severity
// 2); -2 (RSLTCV) no value within the tolerance, no message; 2 refused,
// nothing stored (more than 10 values, a control row that holds 360 pairs,
// a direction or Froude number that is not a finite number, a new name
// longer than 8 characters), reported.
#pragma once

#include <span>
#include <string_view>

#include "database/dsx.h"
#include "platform/fixed_text.h"

namespace wr {

// Most probabilities and values of one long-term record.
inline constexpr int kRsMaxLongTermValues = 10;

// ---- long-term responses ----
// "PUT" creates the row when new and writes type and text; anything else gets.
void RSLTCC(std::string_view action, std::string_view name, FText type, TextArray text,
            int& status);
void RSLTCW(std::string_view name, int& ndir, std::span<float> dirs, int& nfws,
            std::span<float> fws, int& status);
// npar: in the room, out the number delivered; count the probabilities.
void RSLTCD(std::string_view name, float dir, float fws, int& count, std::span<float> prob,
            std::span<float> values, int& npar, std::span<float> par, int& status);
void RSLTCV(std::string_view name, float dir, float fws, float probability, float& value,
            int& status);
void RSLTCP(std::string_view name, float dir, float fws, int count, std::span<const float> prob,
            std::span<const float> values, int npar, std::span<const float> par, int& status);

// ---- long-term fatigue ----
// "GET" gets text, S-N curve name and the total damages (count in as the
// room, out delivered); "PUT" stores text and curve name only; "TDM" stores
// the count total damages only. A put creates a missing row.
void RSFACC(std::string_view action, std::string_view name, FText text, FText curve, int& count,
            std::span<float> damage, int& status);
void RSFACW(std::string_view name, int& ndir, std::span<float> dirs, int& nfws,
            std::span<float> fws, int& status);
void RSFACD(std::string_view name, float dir, float fws, FText statistics, float& probability,
            float& damage, int& count, std::span<float> hs, std::span<float> tz,
            std::span<float> occ, std::span<float> pdm, int& status);
void RSFACP(std::string_view name, float dir, float fws, std::string_view statistics,
            float probability, float damage, int count, std::span<const float> hs,
            std::span<const float> tz, std::span<const float> occ, std::span<const float> pdm,
            int& status);

// ---- workability ----
// "PUT" stores (the directions given in degrees stay in degrees); anything
// else gets (count in as the room, out the occurrences delivered).
void RSWACC(std::string_view action, std::string_view name, FText text, int& count,
            std::span<float> dirs, TextArray statistics, std::span<float> occ, int& status);
void RSWACR(std::string_view name, int& count, TextArray names, int& status);
void RSWACD(std::string_view name, std::string_view variable, float& level, int& count,
            std::span<float> values, int& status);
void RSWACP(std::string_view name, std::string_view variable, float level, int count,
            std::span<const float> values, int& status);

// Deletes the long-term result of that type with its data records: type
// "RESPONSE" or "SLAMMING" (LTC), "FAT-CALC" (FAC), "WORKABILITY" (WAC),
// "RES-VAR" (a response variable's TRC row with its TRD records).
// Status 0 deleted, 1 no such object, -1 an unknown type.
void rsDeleteLongTerm(std::string_view name, std::string_view type, int& status);

// Whether two stored probability values are the same level.
bool rsSameProbability(float a, float b);

// For tests: the field handles forgotten.
void resetLongTermAccessForTest();

}  // namespace wr
