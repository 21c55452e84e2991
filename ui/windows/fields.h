// ui/windows/fields.h: the two text-entry item types: InputField, a
// one-line edit with its label and, for file and directory fields, a
// browse button that opens the file or folder chooser; and TextEdit, a
// multi-line edit whose value is a list of lines. The framework checks the
// values; this module decides when to check, to report and to accept the
// field, and how a chosen path splits into a folder and a name.
//
// Stateless (the window state is the items').
#pragma once

#include "ui/windows/desktop.h"

namespace wr {

WiTypeOps WiInputFieldProcs();
WiTypeOps WiTextEditProcs();

// The field's commit: check the text changed since the last commit,
// report a refusal, accept the field.
void wiFieldCommit(VkMenuItem* field, bool leaving);
// Reads the control into the field's value (ReadControl).
void wiFieldRead(VkMenuItem* field);
// The Return handling of a field (commit without leaving).
void wiFieldReturn(VkMenuItem* field);
// Queues the help of a field (inside a PFListBox or a Matrix without the
// line on the default button).
void wiFieldHelp(VkMenuItem* field);
// The browse of a Filename or Dirname field.
void wiFieldBrowse(VkMenuItem* field);

}  // namespace wr
