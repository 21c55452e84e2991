// common/datdef.h: the short names of the components of finite-element
// results (nodal displacements, velocities, accelerations and forces,
// element stresses, strains and force resultants) by component number.
//
// State block: none (constant tables). Units: none; reports go through the
// message module. Statuses of CMPNAM: 0 done, -1 unknown result type,
// -2 a component number out of range.
#pragma once

#include <span>
#include <string>

namespace wr {

// Result types 1 to 7: 1 nodal displacement, 2 velocity, 3 acceleration
// (6 components each), 4 element stress (33), 5 element strain (26),
// 6 element force (19), 7 nodal force (6).
//
// Gives in cname[i] (each element a text at its own length, blank-padded or
// cut) the name of component icomp[i], i = 0..ncomp-1 (component numbers
// counted from 1). At the first number out of range that element gets
// "COMP" and the number (e.g. "COMP34", "COMP-2"), a warning is emitted,
// istat is -2 and the later elements are left as they were. An unknown type
// is reported (severity 3) with istat -1 and no name written. ncomp is
// bounded by the sizes of icomp and cname.
void CMPNAM(int ityp, int ncomp, std::span<const int> icomp, std::span<std::string> cname, int& istat);

// Number of components of a result type; 0 for an unknown type.
int componentCount(int ityp);

}  // namespace wr
