// fatigue/efroom.h: the room of the name lists through which the dialogs
// offer the objects a CREATE makes. A list holds a fixed number of names
// (the module's lists kEfMaxNames, the command callbacks' lists 99999); an
// object beyond it could be created but never chosen, so the creating
// routines ask here first and create nothing when the list is full.
//
// State block: none. Units: none. Statuses: none; a full list is reported
// through the message module with severity 2.
#pragma once

namespace wr {

// The kinds of objects whose names a list offers.
enum class EfNamed {
  WaveSpectrum,       // FUN rows of type "WAV-SPC..." and every DWC row
  WaveStatistics,     // WST
  SpreadingFunction,  // FUN "WAV-SPR...": the list that offers "NONE" first
  EarthquakeDamping,  // FUN "EQU-DMP..."
  EarthquakeSpectrum, // FUN "EQU-SPC..."
  SnCurve,            // SNC and SN2
  SpecificPoint,      // SPP
  SpeedCurve,         // SPD
  ResponseVariable,   // TRC of the current data set
  SecondOrderVariable,// 2TC of the current data set
  Workability,        // WAC of the current data set
};

// Whether the lists of the kind have room for `more` new objects beside
// those stored (in the common data set, or in the current one for the
// kinds of a data set); when not: "The list of <objects> holds at most N
// names" and "and M exist: the <object> is not created" ("none of the
// <objects> is created" for more than one), severity 2.
bool efListHasRoom(EfNamed kind, int more);

}  // namespace wr
