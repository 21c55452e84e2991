// platform/os_services.h: the operating-system services the application uses
// (user, computer, processor and system identity, host number, environment
// variables, renaming files, process id), on POSIX.
//
// State: none. Units: none.
// Texts are handed back through FText at the caller's length, blank-padded;
// n (or m) is the room on entry and the number of characters given on
// return, never more than on entry (nor than the FText's length).
// OSRNAM statuses: 0 renamed, 1 old file does not exist, -1 rename failed,
// -2 a name of 256 characters or more.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// Login name of the effective user (at most 256 characters); one blank when
// the system gives none.
void OSUSER(FText chars, int& n);
// Computer name (at most 49 characters); one blank when the system gives none.
void OSHOST(FText chars, int& n);
// Processor-type number as decimal digits, from the machine name the system
// reports: x86_64/amd64 8664, i386 386, i486 486, i586/i686 586, ia64 2200;
// any other machine the digits in its name (aarch64 64, s390x 390), 0 when
// it has none.
void OSCPUT(FText chars, int& n);
// System version text "<system> <major>.<minor> [<patch>]" from the system
// name and the first three numbers of its release, e.g. "Linux 6.1 [0]".
void OSVERS(FText chars, int& n);
// Host number from a network adapter's 6-byte hardware address b0..b5:
// ((b2 + 256 b3) x 65536 + (b4 + 256 b5)) with the top bit cleared. The
// adapter is the first (by name) that is not the loopback and has a non-zero
// address, physical devices preferred; 0 when there is none. list plays no
// part.
void OSHSID(int& number, std::span<const int> list);
// The same number from the adapters listed under netClassDir (the layout of
// /sys/class/net: one folder per adapter with its "address" file).
int hostNumberFrom(const std::string& netClassDir);
// Value of the environment variable name (used as given); m: room on entry,
// characters given on return; 0 (and value blank) when not set or the name
// has more than 79 characters.
void OSGENV(std::string_view name, FText value, int& m);
// Renames the file oldName to newName (names used as given), replacing an
// existing newName; statuses above.
void OSRNAM(std::string_view oldName, std::string_view newName, int& status);
// The process id, its low 31 bits.
void OSGPID(int& pid);

}  // namespace wr
