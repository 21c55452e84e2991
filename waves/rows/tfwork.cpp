// waves/rows/tfwork.cpp: the work areas live in tfwork.h; this unit keeps
// the folder a library of its own.
#include "waves/rows/tfwork.h"
