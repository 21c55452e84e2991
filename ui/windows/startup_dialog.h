// ui/windows/startup_dialog.h: the start-up dialog: before the main window
// takes commands, the journal-and-database dialog names the journal and
// database files: shown as a modal dialog when the start-up arguments do
// not name them, accepted at once when they do. OK accepts it (the
// application opens its database) and opens the journal; Cancel ends the
// program with exit code 0.
//
// State block: none beyond the start-up dialog flag (desktop.h).
#pragma once

#include "ui/framework/base/strings.h"

namespace wr {

// 1 when the journal-and-database dialog exists (it was then run), else 0.
// From its accept on, until wiStartDone, an end of the program with a
// non-zero exit code first shows what the start reported in the message
// pane in an error box owned by the main window, so that the reason is
// seen before the window goes.
int VkCreateJnlDbs(VkTextIn title);
// The start has gone through (the application started, its lists filled).
void wiStartDone();

}  // namespace wr
