// ui/framework/items/matrix.h: matrix items: a table of a fixed number of
// columns (each with its Ident, label, prompt and value type, edited
// through an input field) and any number of rows; the exchange of the
// columns with the data buffer (one vector per column), the listing, the
// journal form, and line mode with the actions INCLUDE, EXCLUDE,
// INSERT-BEFORE, OVERWRITE, ONLY and LIST, lists in parentheses and
// GROUP intervals of a one-column matrix.
//
// Stateless (the line-mode state is the item's).
#pragma once

#include "ui/framework/items/item_tty.h"
#include "ui/framework/items/menu_item.h"

namespace wr {

// Builds the columns once (every other operation builds them first).
void VkMatrixBuild(VkMenuItem* matrix);
// Inserts a row (one text per column) before the row at the position
// (from 1), or appends it for 0.
void VkMatrixInsertRow(VkMenuItem* matrix, int position, const VkTextVec& row);
// 3 refused, 4 more input wanted, 5 the input is complete; a column
// field's own 3 or 4 is passed on.
int VkMatrixTtyInput(VkMenuItem* matrix, VkTtyToken& token);
void VkMatrixTtyHelp(VkMenuItem* matrix);
void VkMatrixShowChoices(VkMenuItem* matrix, VkTextIn typed);
VkTextVec VkMatrixWords(VkMenuItem* matrix);
VkText VkMatrixDefault(VkMenuItem* matrix);
VkText VkMatrixPrompt(VkMenuItem* matrix);
// Queues the listing of the rows and flushes it as information.
void VkMatrixList(VkMenuItem* matrix);
// The journal form: "(", "ONLY", one line of cells per row, ")".
VkTextVec VkMatrixJournalWords(VkMenuItem* matrix);
// The cells of a row (from 1), for tests and listings.
VkTextVec vkMatrixRow(VkMenuItem* matrix, int row);
int vkMatrixRows(VkMenuItem* matrix);

}  // namespace wr
