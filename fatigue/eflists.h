// fatigue/eflists.h: the named lists of the module's dialogs, which the
// framework fills through the list callback EFCLST with the list's Ident
// followed by "+Fil" (the callback itself is in fatigue/eflib.h): names of
// wave spectra ("WaveSpec", with the directional wave spectra after them),
// wave statistics ("WaveStat"; "WaveScat" those of a type beginning
// "SCATTER"), spreading functions ("WaveSpr"; "WaveSprN" with "NONE"
// first), wave directions ("WaveDirec" of FWD, "WaveDirD" of DWD, in
// degrees), S-N curves ("SNCurve" all, "SNCuser" the user's own, and the
// "SNCrv" family by library), earthquake damping functions ("EQDamp") and
// spectra ("EQSpec"). At most 1000 values each; names of 8 characters (16
// for S-N curves, left-justified).
//
// State block: none. Units: directions in degrees.
// Statuses: efFillList 0 done, 1 the put failed; false when the action
// code is no list request of the module.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/dsx.h"

namespace wr {

// Fills the list of the action code (Ident + "+Fil") into the data buffer
// under the Ident; false when the code is not one the module answers.
bool efFillList(std::string_view action, int& status);

// The user's own S-N curves as the list "SNCuser" holds them: the names of
// the types "USER", "LOGA" and "STOCHASTIC", left-justified.
std::vector<std::string> efUserCurveNames();

// The S-N curves of the library an Ident of the "SNCrv" family stands for
// ("SNCrvAPI": every curve of a type beginning "LIBRARY-API"; "SNCrvAll":
// every curve), in key order, at most mtxt (and no more than list holds).
// An Ident of the family that names no library lists nothing.
void EFSNLS(std::string_view ident, int mtxt, int& ntxt, TextArray list);

// The directions of table DWD in degrees, ascending, as EFFWDL gives those
// of FWD; none when the database has no table DWD.
void EFDWDL(int nmax, int& ndir, std::span<float> dirs, int& nover);

}  // namespace wr
