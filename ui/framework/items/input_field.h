// ui/framework/items/input_field.h: input fields: the checks a value must
// pass, the messages of a refusal, the line-mode input and help, graphics
// picks and the exchange with the data buffer.
//
// Check codes (VkFieldCheckInput): 1 acceptable, 0 wrong form, -1 too
// small, -2 too large, -3 too long, -101 - k equal to an entry of the k-th
// list named by NotFromList, -9 an illegal value type.
//
// Stateless.
#pragma once

#include "ui/framework/items/item_tty.h"
#include "ui/framework/items/menu_item.h"

namespace wr {

int VkFieldCheckInput(VkMenuItem* field, VkTextIn text);
// Queues the message of a refusal; for -3 the text is cut to Length.
void VkFieldInputError(VkMenuItem* field, VkText& text, int code);
void VkFieldHelp(int heading, int closing, VkMenuItem* field);
void VkFieldFormText(VkMenuItem* field);
// 3 refused, 4 more input needed, 5 done.
int VkFieldTtyInput(VkMenuItem* field, VkTtyToken& token);
void VkFieldGraphicsPick(VkMenuItem* field, VkTextIn text);

// " >= 0.0 and < 100.0" for a bound; none when it has no bound.
VkText VkBoundsText(const VkBound& bound);
// 1 good, 0 not a number of the kind, -1 below, -2 above the bound (none:
// no bound).
int VkCheckInteger(VkTextIn text, const VkBound* bound);
int VkCheckReal(VkTextIn text, const VkBound* bound);
int VkCheckDouble(VkTextIn text, const VkBound* bound);
int VkCheckName(VkTextIn text);

}  // namespace wr
