// ui/windows/matrix.h: the Matrix item: a multiple-selection list of rows
// of fixed columns, one field per column under it for a new row, and six
// buttons that include, exclude, overwrite, insert, clear and explain.
// Rows in the list are the column texts joined in columns of the column
// widths with a gap of 3 blanks.
//
// Stateless (the window state is the item's).
#pragma once

#include "ui/windows/desktop.h"

namespace wr {

WiTypeOps WiMatrixProcs();
// Queues the help of a matrix.
void wiMatrixHelp(VkMenuItem* matrix);

}  // namespace wr
