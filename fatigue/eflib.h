// fatigue/eflib.h: the frame of the environment and fatigue module EFLIB:
// its version record, the registration of its six command callbacks, the
// bracket that makes the module directory (the common data set, where all
// of the module's objects live) current for every command, the module's
// named settings, and the callbacks with their dispatch by action code.
//
// Every callback sets its status to 0, enters the module directory
// (EFSDIR "EF"), does the work its action code selects and returns to the
// data set that was current (EFSDIR "RESET") on every way out. A callback
// that cannot enter the module directory refuses the command (status 1)
// rather than work in a body's data set. EFCASS, EFCCRE and EFCDEL choose
// their routine by characters 5 to 7 of the action code (the object after
// the verb: "Ass+WSt+Dir+Upd" reaches EFAWST), compared exactly; the verb
// is not examined, so "Cha+SNC" and "Cre+SNC" reach the same routine. An
// action code a callback does not serve is reported with severity 5 and
// refused. EFCASS also serves the rainflow-counting dialog ("Def+RFC+Upd",
// "+RFC+Upd" fill it; "Def+RFC+Acc", "+RFC+Acc" store it).
//
// State block: the bracket (module directory, the database's unit, the
// directory saved by "EF", whether it is switched); resetEflibForTest().
// Units: none.
// Statuses: callbacks 0 done, 1 refused (a VkCbkStatus); EFSDIR 0, -1 the
// module directory is unknown, -2 an unknown option, -3 the module
// directory could not be made current; EFINCD 0, 1 a definition failed.
#pragma once

#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// The module's version record ("EFLIB", "D3.5-5", the build date as
// dd-MMM-yyyy).
void VERSION_2(FText key, FText title, FText version, FText impupd, FText notes, FText date);
// Installs VERSION_2 in the callback registry under "VERSION_2".
void registerEflibVersion();

// Registers EFCASS, EFCCRE, EFCDEL, EFCDIS, EFCPRI and EFCLST (convention
// 1) under their names, in this order.
void EFREGC();

// "EF" enters the module directory, saving the current one (nothing when
// already entered: brackets do not nest); "RESET" returns to the saved
// directory; "INSTALL" takes the current directory as the module
// directory. On its first use (other than "INSTALL") the bracket takes the
// module directory from the named-settings store; before the store's
// directory is installed that is a programming error that ends the
// program.
void EFSDIR(std::string_view option, int& status);

// Defines the module's named settings (define-if-new, not reset with the
// store): display identifications, S-N curve society and group, abscissa
// and ordinate choices, the rainflow options, gravity, water density and
// the tolerances.
void EFINCD(int& status);

// The six callbacks (action code, status).
void EFCASS(FText action, int& status);
void EFCCRE(FText action, int& status);
void EFCDEL(FText action, int& status);
void EFCDIS(FText action, int& status);
void EFCPRI(FText action, int& status);
void EFCLST(FText action, int& status);

// For tests: the bracket back to program start (module directory unknown).
void resetEflibForTest();

}  // namespace wr
