// results/import/rsimport.h: the import of results interface files into
// the result database: opening a file in one of its three forms (RSRRIF,
// with the pointer tables of a new direct-access copy, RSRREC), one body's
// characteristics, points, wave directions and first-order transfer
// functions (RSRBOD with RSRHDG, RSRORD, RSRFRQ, RSRGTX), its second-order
// transfer functions (RSRQTF), the global matrices of a body or of a
// coupled pair (RSRMAT), and the frame around the conversion of WAMIT
// output (RSRWAM).
//
// Records are read through the toolkit (iffile/riffile.h) from its current
// input; values are addressed R(1), R(2), ... (R(1) the record's length);
// counts, kinds and references are reals rounded to the nearest integer;
// angles in the file are radians, frequencies rad/s.
//
// Look-ups: the result references (WDRESREF) of the open file are read once
// per command into an index by reference number and by heading, and each
// second-order group is read in one pass that sorts its records by
// direction pair, so that a file's import grows linearly with its size.
// The order of the results is the order the record-by-record scans give.
//
// State block: the index of the result references of the open file, the
// name of the input opened (rsOpenedInput), the WAMIT conversion installed, and the running counters of what was
// dropped; resetResultsImportForTest(). Units: the scratch unit of setting
// "SCRATCH RIF" (sequential forms), 36 for WAMIT files.
// Statuses: 0 done; RSRRIF, RSRWAM -1 failed (reported), 1 opened but some
// records were not copied (reported); RSRBOD, RSRMAT, RSRQTF 0, or 1 when
// an accessor or a store failed or a limit dropped data (each reported);
// records that are skipped by design (another body's matrices) stay
// silent.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fixed_text.h"

namespace wr {

inline constexpr int kRsMaxHeadings = 360;
inline constexpr int kRsMaxHeadingFrequencies = 1001;
inline constexpr int kRsMaxPairList = 360;
inline constexpr int kRsMaxPairPoints = 3600;
inline constexpr int kRsRecordRoom = 10000;

// ---- reading a results interface file ----

// Opens prefix + name + "." + the first three characters of format ("OIN",
// "OIF", "OIU") and makes it (or, for the sequential forms, its scratch
// direct-access copy) the toolkit's current input; file = 1.
void RSRRIF(std::string_view prefix, std::string_view name, std::string_view format, int& file,
            int& status);
// The pointer tables of the 25 groups the import knows, in the current
// output. status 0 or the first negative status of the toolkit.
void RSRREC(int& status);
// Names of the 25 groups (8 characters) and their numbers of references.
struct RifGroup {
  std::string_view name;
  int references;
};
std::span<const RifGroup> rifRecordGroups();

// Forgets the index of result references (the caller does it when it opens
// or closes a file).
void rsForgetReferences();

// The transfers of the files a read goes through (the results file, its
// scratch copy, the toolkit's own scratch storage): rsBeginTransfers
// forgets the failures before the read; rsTransfersFailed is true once a
// write or read of one of them failed since (whatever the layers above made
// of it: a record that could not be read counts as missing there, so a read
// that went on would keep less than the file holds; the import's record
// reads are refused from then on, until the next rsBeginTransfers).
// rsReportTransferFailure puts the headline, the results file's name (90
// characters) and the failed file with the system's reason as message
// lines; the caller gives the severity.
void rsBeginTransfers();
bool rsTransfersFailed();
void rsReportTransferFailure(std::string_view headline, std::string_view resultsFile);
// Whether a record of nw words read by references holds the `need` words
// its layout asks for; a shorter one is reported as refused (not stored).
bool rsRecordComplete(std::string_view group, std::initializer_list<int> refs, int nw, int need);

// ---- body data transfer ----

// Transfers one body into the current data set (created and made current
// by the caller). speeds and conditions hold n elements.
void RSRBOD(std::string_view name, std::string_view text, int body, int n,
            std::span<const float> speeds, std::span<const int> conditions, float gravity,
            float density, float depth, int& status);
// Headings ("HEAD", kind 1) or frequencies ("FREQ", kind 2) of WDRESREF:
// indices and values in order of first appearance. status 0, 1 capacity
// reached, negative toolkit status.
void RSRHDG(std::string_view code, int capacity, int& count, std::span<int> indices,
            std::span<float> values, int& status);
// The permutation (1-based) that visits values in ascending order, ties in
// the order the exchange sort of the format's definition gives them.
void RSRORD(std::span<const float> values, int n, std::span<int> order);
// The frequencies (or headings for "FREQ") of one heading index and the
// reference numbers of their records, in record order. status 0, 1
// capacity reached, -1 malformed record, negative toolkit status.
void RSRFRQ(std::string_view code, int heading, int capacity, int& count, std::span<int> refs,
            std::span<float> values, int& status);
// The 72-character text of a general response.
void RSRGTX(int kind, int component, int node, int point, FText text);

// ---- second-order records ----

// The second-order transfer functions of one condition; low and high are
// widened by the frequencies met.
void RSRQTF(float froude, int condition, float depth, float& low, float& high, int& status);

// ---- matrix transfer ----

// The matrices of positions j and k (conditions of each: the first element
// used) into the current data set.
void RSRMAT(int j, int k, std::span<const int> cond1, std::span<const int> cond2, float depth,
            int& status);

// ---- WAMIT results ----

// What the WAMIT import offers the frame (its reference and conversion
// routines). Until it is installed, RSRWAM reports that the form is not
// available and fails.
struct WamitImport {
  // RWDRES: unit, direction and frequency tolerances, capacity; count and
  // references out; status.
  void (*rwdres)(int unit, float tolDir, float tolFreq, int capacity, int& count,
                 std::vector<float>& refs, int& status) = nullptr;
  // RWFILE: prefix, name, units 36..38, options (16), references, the
  // tolerances, density, gravity, characteristic length, scale; status.
  void (*rwfile)(std::string_view prefix, std::string_view name, std::span<const int> units,
                 std::span<const int> options, const std::vector<float>& refs, float tolDir,
                 float tolFreq, float density, float gravity, float length, float scale,
                 int& status) = nullptr;
};
void installWamitImport(const WamitImport& wamit);
// Converts the WAMIT output files prefix + name + extension into a scratch
// results file made the current input; file = 1.
void RSRWAM(std::string_view prefix, std::string_view name, int& file, int& status);

// The input the last RSRRIF or RSRWAM opened, named as it was found, which
// may differ in case from the name asked for (rsinput.h): the results file,
// or the prefix + name that the files of the WAMIT run carry (that of its
// file of forces or motions). Empty before a file was found.
const std::string& rsOpenedInput();

// The include-kinematics flag of the read options, as the body transfer
// reads it (the commands install theirs; 1 until then).
void installKinematicsFlag(int (*flag)());

// For tests.
void resetResultsImportForTest();

}  // namespace wr
