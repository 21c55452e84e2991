// iffile/dhs/areas.h: areas of MD-files: allocation and release of
// contiguous stretches of words for integers, single and double values,
// with the free space kept in each file's allocation account (mdfile.h).
//
// An area of file F begins at a word 1 + k|G| (G the file's granule,
// NWSI02) and holds a multiple of |G| words: NW integers need
// ((NW-1)/|G| + 1)|G| words, NW singles (((NW-1)/2)/|G| + 1)|G|, NW doubles
// ((K NW - 1)/|G| + 1)|G| with K = MDPR02 words per double. Integer
// addresses are word addresses, single address s lies in word (s+1)/2,
// double address d begins at word (d-1)K + 1. Free space of a file: the
// current free area (IPSL1, IPSL2), the slots of its free-area chain in
// CD-array 10 (blocks of L = NWR - 3 words: S next block, S+1 slots in
// use n, slot i at S+2i, S+2i+1: start, end exclusive; (0, 0) empty), and
// everything from IPL1 to the limit IPL2. Adjacent free areas are merged
// when an area is released next to them.
//
// State block: the small-space warning flags, the fill routine's work area
// (resetAreasForTest()). Units: IW and the print line. Statuses in IERR:
// allocation 0, 3 (placed in the last fifth of a file, with a warning),
// -2 wrong arguments, -3 no room (or no account), -319 the file is
// protected against writing, -1 a CD-array access failed; release 0, 1
// (the stretch was not allocated: nothing changed), 2 (REMD03: no
// account), -2, -1. Every routine does nothing (result 0) when IERR < 0.
#pragma once

#include <cstdint>

namespace wr {

// An area for NW integers / singles / doubles in MD-file IFILE; a negative
// IFILE asks to spill to the following MD-files (of the same granule and
// double length) when file |IFILE| has no room in its first four fifths.
// IFILE returns the file the area lies in; the result is its address (0 on
// failure).
std::int64_t IAMI03(std::int64_t& IFILE, std::int64_t NW);
std::int64_t IAMS03(std::int64_t& IFILE, std::int64_t NW);
std::int64_t IAMD03(std::int64_t& IFILE, std::int64_t NW);
// Gives back the area of NW values at address IP.
void REMI03(std::int64_t IFILE, std::int64_t IP, std::int64_t NW);
void REMS03(std::int64_t IFILE, std::int64_t IP, std::int64_t NW);
void REMD03(std::int64_t IFILE, std::int64_t IP, std::int64_t NW);
// Sets NW words of MD-file IFILE from word IP on to IVAL; IP advances. (The
// fill routine of the data handling system; the toolkit's file selection
// is another routine.)
void MDFL02(std::int64_t IFILE, std::int64_t& IP, std::int64_t NW, std::int64_t IVAL);
// Writes the dump of the file's allocation account on IW.
void ALDM03(std::int64_t IFILE);
// Stores the free area [START, END) of file F: as the current free area
// when there is none, else in the first free slot of its chain.
void ALFS03(std::int64_t F, std::int64_t START, std::int64_t END);
// Makes the chain's free area with the greatest start the current one.
void ALFP03(std::int64_t F);

// For tests: warning flags and work area as at program start.
void resetAreasForTest();

}  // namespace wr
