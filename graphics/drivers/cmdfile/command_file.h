// graphics/drivers/cmdfile/command_file.h: the command-file recorder
// (external device number 8): it records the picture code as it reaches
// the driver, word for word, in a command file, so that a program that
// reads such files can replay the pictures.
//
// File: unformatted sequential records of exactly 280 32-bit words on
// unit 8; word 1 of every record holds the characters "OVMB", words 2 to
// 280 the driver-buffer words in the order received (each command word
// followed by its argument words), a command running on into the next
// record where it must. Point commands are recorded without their z
// coordinate (1024 added to the command word) unless option word 3 is 1.
// The last record is written whole; the words after the last command are
// what the record buffer held before (zero in the first record).
//
// The file is named by the first device option text; without one the
// recorder asks for a name on the console, and is refused (message "Error
// when opening file", status 133 after the open) when unit 5 is no
// console that could answer, as when a file cannot be opened. A failed
// record write answers driver-buffer status -1, which the kernel reports;
// the last record is written by the final clear of the release, so that a
// failure there is reported too.
//
// State: one recorder per process (resetCommandFileForTest()). Units: 8
// the command file; 5 and 6 the console.
#pragma once

namespace wr {

inline constexpr int kCommandFileUnit = 8;

void registerCommandFileRecorder();
void resetCommandFileForTest();

}  // namespace wr
