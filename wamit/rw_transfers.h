// wamit/rw_transfers.h: the transfer routines of the WAMIT import, one per
// kind of file; the driver (RWFILE) opens each file, calls its routine and
// closes it. Each reads its open unit(s) line by line (rw::Lines), finds
// the reference number of each line, scales the values (RWDIMF) and writes
// records through PRES73 into the current output.
//
// Arguments: units of the open files; the 8-character data-group name;
// the direction tolerance in degrees and the frequency tolerance in rad/s;
// gravity and current components where a current correction is made.
// Statuses: 0 done, -1 failed (reported), and where said -2 or -10.
#pragma once

#include <span>
#include <string_view>

namespace wr {

// ---- exciting forces and motions (.2, .3, .4; U and V files) ----
void RW1EXF(int unit, std::string_view group, float tolDir, float tolFr, int& status);
void RW1MOT(int unit, std::string_view group, float tolDir, float tolFr, int& status);
void RW1EXC(int unit, int unitU, int unitV, std::string_view group, float tolDir, float tolFr, float gravity,
            float u, float v, int& status);
void RW1MOC(int unit, int unitU, int unitV, std::string_view group, float tolDir, float tolFr, float gravity,
            float u, float v, int& status);

// ---- added mass and damping (.1) and the tank matrices ----
void RW1MAT(int unit, std::string_view group, float tolDir, float tolFr, int& status);
// The tank files dir + prefix + ".1" + "1_" + tank of the tank table.
void RW1MAT_TNK(char opt, std::string_view dir, std::string_view prefix, int unit, float tolFr, int& status);

// ---- panel pressures (.5p, .5pd, .5pr; U and V files; tank files) ----
// nref: the number of first-order reference numbers the store holds.
void RW1PAP(int unit, std::string_view group, float tolDir, float tolFr, int& npan, int& status);
void RW1PAC(int unit, int unitU, int unitV, std::string_view group, float tolDir, float tolFr, int& npan,
            float gravity, float u, float v, int& status);
// nf: the number of frequencies of the point index.
void RW1RPP(int unit, std::string_view group, int nf, float tolDir, float tolFr, int& npan, int& status);
void RW1PAP_TNK(int unit, std::string_view dir, std::string_view prefix, std::string_view group, int& status);

// ---- field points (.fpt, .6, .7x/.7y/.7z) ----
void RWFKPT(int unit, int npt, int& status);
void RWFLKN(int unit, std::string_view group, float tolDir, float tolFr, int& npt, int& status);
void RWFLKC(int unit, int unitU, int unitV, std::string_view group, float tolDir, float tolFr, float gravity,
            float u, float v, int& npt, int& status);
void RWFLVE(int unitX, int unitY, int unitZ, std::string_view group, float tolDir, float tolFr, int& npt,
            int& status);

// ---- mean drift (.8, .8BD, .9) ----
void RWHDRF(int unit, std::string_view group, float tolDir, float tolFr, int& status);
void RWHDRU(int unit8, int unitBD, std::string_view group, float tolDir, float tolFr, float gravity, float u,
            float v, int& status);
void RWWDDM(int unit, std::string_view group, float tolDir, float tolFr, int& status);
void RWMDRF(int unit, std::string_view group, float tolDir, float tolFr, int& status);

// ---- sum and difference frequencies (.11, .12, .13, .15, .16, .9) ----
void RWQTF2(int unit, std::string_view group, int& status);
void RWEXFD(int unit, std::string_view group, int& status);
void RWEXF9(int unit, std::string_view group, float tolDir, int& status);
void RWMOT9(int unit, std::string_view group, float tolDir, int& status);
void RWFLU2(int unit, std::string_view group, int& npt, int& status);
void RWPAN2(int unit, std::string_view group, int& npan, int& status);
// Writes a 16-word force or motion record (its reference number in word
// 3; a record of reference number 0 is not written).
void RWPUT2(std::string_view group, std::span<const float> record, int& status);

}  // namespace wr
