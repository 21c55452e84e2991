// iffile/sysio/catalogue.h: the catalogue of the data handling system's
// files: opening by status and organisation, scratch names, backup copies,
// byte-order detection, closing and committing.
//
// Catalogue entry of file identifier INDU: control-area words INDU..INDU+6
// (the first seven words of the file's row):
//   INDU    length in words: direct file its size when opened, -1 when it
//           was opened "OLD"/"READ" and is empty; sequential 0, -1 when
//           opened "OLD". Negative: end not known (reads are not bounded by
//           it; its absolute value grows to the furthest word moved).
//   INDU+1  position (1 when opened; next word of a sequential file)
//   INDU+2  IU, the caller's unit number
//   INDU+3  NWS: sector length (direct) or record length (sequential), words
//   INDU+4  IORG: 1 sequential, 2 direct access
//   INDU+5  pending count: -1 no transfer pending
//   INDU+6  IUIDNT: the descriptor (direct) or the unit (sequential)
// File number n = (INDU - 1 + IPL) / IPL.
//
// ISTAT in: 1 "NEW", 2 "OLD", 3 "UNKNOWN", 5 "SCRATCH", 6 "READ". Out: 3 a
// direct file holding data; 4 an empty (new) direct file; 5 a scratch file;
// 0 a sequential file other than scratch, or an empty "OLD"/"READ" direct
// file; 6 an "OLD" direct file that may only be read (written in the other
// byte order, or not writable by this process).
//
// State block: the file name, status text, temporary-name prefix and
// message line of the last call, the set of entries whose file is open
// (a file opened again into an entry whose earlier file is still open
// closes the earlier one once the new one is open) with the name each was
// opened by, and the last failed open or transfer; resetCatalogueForTest().
// Units: the caller's units for sequential files; reports on the print
// unit IW, through the message routine and the print line (host.h).
// Statuses: 0 done, negative failed (see ICAT00).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

// Largest length of a direct file (2^37 - 512 words) and of a sequential one.
inline constexpr std::int64_t kDirectMaxWords = 137438952960;
inline constexpr std::int64_t kSequentialMaxWords = 1000000000;
inline constexpr std::int64_t kNoTempFolder = -6;

// Full form: -1 INDU < 1, -2 NWS < 1, -3 an illegal ISTAT, -4 an illegal
// IORG, -5 a negative unit, kNoTempFolder a scratch file of the temporary
// folder when that folder cannot take the run's temporary file
// (tempFileFailure, common/files.h); a failed sequential open gives minus
// its I/O status, a failed direct open the (negative) descriptor value.
[[nodiscard]] std::int64_t ICAT00(std::int64_t INDU, std::int64_t NWS, std::int64_t& MXPHYS,
                                  std::int64_t IU, std::string_view CNAME, std::int64_t& ISTAT,
                                  std::int64_t IORG);
// Scratch form: a scratch file in the next free row (identifier W2); IU < 0
// asks for a sequential file on unit |IU|. IU returns the identifier.
[[nodiscard]] std::int64_t ICAT00(std::int64_t& IU, std::int64_t NWS, std::int64_t& MXPHYS);
// Named form: as the scratch form, for the name with status "UNKNOWN".
[[nodiscard]] std::int64_t ICAT00(std::int64_t& IU, std::int64_t NWS, std::int64_t& MXPHYS,
                                  std::string_view CNAME);
// With ISTAT 1 and a non-blank name: an existing file of that name becomes
// name + ".bak" (an older backup removed). 0, or -205 when that fails.
[[nodiscard]] std::int64_t DAOP00(std::string_view CNAME, std::int64_t ISTAT);
// Closes the catalogued file (a sequential scratch unit is deleted); the
// entry keeps its contents. Failures are not reported. Always 0.
std::int64_t ICLS00(std::int64_t INDU);
// Commits a direct file: 0 or negative; 0 for a sequential file.
[[nodiscard]] std::int64_t ICMT00(std::int64_t INDU);

// The last open or direct transfer of a catalogued file that failed: the
// file's name as it was opened (a scratch file's in the temporary folder,
// though it has no name in the folder once open), what failed ("opened",
// "written" or "read") and the system's reason. What failed is empty when
// none failed since forgetFileLayerFailure().
struct FileLayerFailure {
  std::string file;
  std::string what;
  std::string reason;
  bool scratch = false;  // a scratch file of the temporary folder
};
FileLayerFailure lastFileLayerFailure();
// Whether a failure is kept (cheap enough to ask after every record).
bool fileLayerFailed();
// The two lines that tell the failure: "The scratch file " (or "The file ")
// and its name, then "could not be " what failed and the reason in
// parentheses; none when no failure is kept.
std::vector<std::string> fileLayerFailureLines(const FileLayerFailure& failure);
void forgetFileLayerFailure();
// Keeps the failure of a transfer on the entry's file (transfer.h).
void noteFileLayerFailure(std::int64_t INDU, bool write, std::string reason);

// For tests: close the files still open and forget the state block.
void resetCatalogueForTest();

}  // namespace wr
