// app/startup.h: the program's start-up sequence.
#pragma once

namespace wr {
// Runs the program; returns the exit code of a normal end. Every other end
// throws ProgramEnd, which main() turns into the exit code.
int runProgram(int argc, char** argv);
}  // namespace wr
