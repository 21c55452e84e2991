// stats/distlib.h: the distribution library: its catalogue of parameters,
// input sequences, distributions and constraints, its set-up, its checks and
// its messages, and its version record.
//
// One numbering space serves the four kinds of entry: distributions 1 to
// 49, input sequences 51 to 99, parameters 101 to 150, constraints 151 to
// 199 (50 and 100 are never given). Numbers are given in installation
// order and never reused until the next DISSET, which installs the whole
// fixed catalogue afresh (35 parameters, 40 input sequences, 28
// distributions, 23 constraints) and marks the library initialised.
// Names are 12 characters, unique within their kind, compared without
// regard to case; descriptions (and the messages of constraints) are 60.
//
// A constraint's message is its template with each "$" replaced by the name
// of the next of its parameters; a "$" without a named parameter (a number
// that is no named entry, or one "$" more than the constraint has
// parameters) is refused. A constraint is attached to every input sequence
// that lists all its parameters (the parameter "Argument" needs no place),
// with the 1-based positions of its parameters there (-1 for "Argument").
//
// State block: the catalogue, the next number of each kind, the library
// constants and the initialised flag, for the whole process
// (resetDistlibForTest puts it back to program start: empty, not
// initialised). Units: none (messages through the message module).
// Statuses: see each routine; DISCHK ends the program through MSGSYS.
#pragma once

#include <span>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

inline constexpr int kDisNameLength = 12;
inline constexpr int kDisTextLength = 60;
inline constexpr int kDisMaxParams = 6;       // MDISPM
inline constexpr int kDisMaxSequences = 6;    // MDISIQ
inline constexpr int kDisMaxAttached = 10;    // constraints per input sequence
inline constexpr int kDisMaxLimitedTo = 10;   // distributions per constraint

// Builds the catalogue and the constants. status 0 done, 1 failed (after
// the failing phase's message, severity 5).
void DISSET(int& status);

// Installers; status 0 installed, -1 the kind's numbers are used up, -2 an
// illegal count or dimension, -3 the name is already used within the kind,
// 6 too many parameters or input sequences. Nothing is installed unless 0.
// Bound kinds: 0 none, 1 lower, 2 upper, 3 both, 4 one lower-side value.
void DISIPM(int& number, std::string_view name, std::string_view description, int boundKind,
            double lower, int lowerOperator, double upper, int upperOperator, int& status);
// count -1: a sequence of variable length (no list).
void DISIIQ(int& number, std::string_view name, std::string_view description, int count,
            std::span<const int> parameters, int& status);
void DISIDI(int& number, std::string_view name, std::string_view description, int dimension,
            int count, std::span<const int> sequences, int computationSequence, int& status);
// status 0 installed; -1 numbers used up; 6 more than 6 parameters; -2 (after
// its message, severity 5) a "$" without a named parameter ("IllParamNum"),
// more than 10 distributions ("IllDistNum" with the count), or an input
// sequence that already holds 10 constraints ("IllConNum"); with -2 the
// number stays used and the entry incomplete.
void DISICO(int& number, std::string_view templateText, int count, std::span<const int> parameters,
            int function, int operatorCode, int distributionCount,
            std::span<const int> distributions, int& status);

// Looks a name up within a kind ("DISTRB", "INPSEQ", "PARAM"): status 0 and
// the number, or number 0 and status 1 (also for any other kind).
void DISFNM(std::string_view kind, std::string_view name, int& number, int& status);
// The name of an installed distribution, input sequence or parameter
// (flag 0), else a blank name and flag 1.
void DISNAM(int number, FText name, int& flag);
// The parameter count of an installed input sequence and, when positive,
// its parameters (status 0); any other number: "IllInpSeqNum" from "DISPM",
// severity 5, status 1.
void DISPM(int sequence, int& count, std::span<int> parameters, int& status);

// "CHECK": ends the program unless the library is initialised; "WRITE":
// marks it initialised; anything else ends the program.
void DISCHK(std::string_view text);

// Puts the message of the key into the message buffer and fills its fields
// (names of numbers, the numbers, the values); does not emit it.
void DISMSG(std::string_view key, int number1, int number2, double value1, double value2);

// The module's version record and its registration as "VERSION_6".
void VERSION_6(FText key, FText title, FText version, FText impupd, FText notes, FText date);
void registerDistributionLibraryVersion();

// What the catalogue holds, for the library's own use and for tests.
struct DisParameter {
  int boundKind = 0;
  double lower = 0.0, upper = 0.0;
  int lowerOperator = 0, upperOperator = 0;
};
struct DisAttachment {
  int constraint = 0;
  int positions[kDisMaxParams + 1] = {};
};
struct DisSequence {
  int count = 0;
  int parameters[kDisMaxParams] = {};
  int attached = 0;
  DisAttachment attachments[kDisMaxAttached];
};
struct DisDistribution {
  int dimension = 0;
  int count = 0;
  int sequences[kDisMaxSequences] = {};
  int computationSequence = 0;
};
struct DisConstraint {
  int count = 0;
  int parameters[kDisMaxParams + 1] = {};
  bool argument = false;
  int function = 0, operatorCode = 0;
  int limitedCount = 0;
  int limitedTo[kDisMaxLimitedTo] = {};
};
struct DisNextNumbers {
  int parameter, sequence, distribution, constraint;
};
// nullptr for a number that is not an installed entry of the kind.
const DisParameter* disParameter(int number);
const DisSequence* disSequence(int number);
const DisDistribution* disDistribution(int number);
const DisConstraint* disConstraint(int number);
// The 60-character description (a constraint's message) of an installed
// entry; empty for any other number.
std::string_view disDescription(int number);
DisNextNumbers disNextNumbers();
bool disInitialised();

// For tests.
void resetDistlibForTest();

}  // namespace wr
