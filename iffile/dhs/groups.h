// iffile/dhs/groups.h: the services the results-interface routines share:
// data groups found by name, the pointer-table header in the file, record
// space in block-aligned chunks, and the text records of a group read from
// a byte-swapped file.
//
// The pointer-table directory, the predefined group names, the current
// input and output files and the trace level are the toolkit's; it installs
// a GroupContext through which these routines read them. Directory entry
// b is 18 words from word 18b - 17; the words used here: 1 IATAB (0: the
// table is kept in the file), 2 IPTAB (its address), 3 NWTAB, 4 NWALL, 5
// IDSEQ, 6 IFTAB (the MD-file), 7 NRTAB (the descriptor: number of
// reference values NRTAB mod 10, record kind (NRTAB mod 100) / 10), 8
// IPSEQ, 10 the header's address (0 none yet), 13/14 entries in use and
// 15/16 reserved in the second and third dimension.
//
// Header record at H: the group name's text record (NWORDS words; on a file
// of class 2 three 8-byte words holding its 12 bytes and 12 zero bytes),
// then K5 values: K5 (5, 7 or 9), NRTAB' (NRTAB - 100 for 100..199),
// IPTAB, NWTAB, NWALL (form 5; for two and three dimensions NWTAB and
// NWALL packed with the second and third counts), form 7 adds w13, w15,
// form 9 also w14, w16. The table follows at H + NWORDS + K5.
//
// State block: the remembered entries of the lookups, the chunks of the
// group being written, the list of text groups (resetGroupsForTest()).
// Units: IW. Statuses: ISTAT as each routine lists (73nn values).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace wr {

class GroupContext {
 public:
  virtual ~GroupContext() = default;
  virtual std::int64_t tableCount() const = 0;
  // Word k (1..18) of the entry that begins at word ind.
  virtual std::int64_t& entryWord(std::int64_t ind, int k) = 0;
  // The 8-character name of table b (1 .. tableCount()).
  virtual std::string_view tableName(std::int64_t b) const = 0;
  // The predefined data-group names and their descriptors.
  virtual std::int64_t predefinedCount() const = 0;
  virtual std::string_view predefinedName(std::int64_t i) const = 0;
  virtual std::int64_t predefinedDescriptor(std::int64_t i) const = 0;
  // MD-file numbers of the current input and output files, and the system
  // name of the current output ("VALDOR" for a direct-access MD-file).
  virtual std::int64_t inputFile() const = 0;
  virtual std::int64_t outputFile() const = 0;
  virtual std::string_view outputSystem() const = 0;
  virtual int traceLevel() const = 0;
};

// Installed by the toolkit (nullptr: no directory, nothing predefined).
void installGroupContext(GroupContext* context);

// Finds data group IDGR for the current input file (FDGI73) or output file
// (FDGO73): ISTAT 0 a pointer table found (IND = 18b - 17), 7309 no table
// but the name is known (IND 0), 7331 an unknown name (all 0).
void FDGI73(std::string_view IDGR, std::int32_t& IND, std::int32_t& NREF, std::int32_t& IREC, std::int32_t& ISTAT);
void FDGO73(std::string_view IDGR, std::int32_t& IND, std::int32_t& NREF, std::int32_t& IREC, std::int32_t& ISTAT);
// Writes or updates the header of the pointer table of entry IND (MODE 0/1
// one dimension, 2 two, 3 three). ISTAT 0, -7308 the output is not an
// MD-file, -7313 no area, -7314 a write failed, -7319 the file may not be
// written, -7324 the header cannot be read, -7337 an empty or foreign
// header, -7399 a header of another form.
void PHED73(std::string_view IDGR, std::int32_t IND, std::int32_t MODE, std::int32_t& ISTAT);
// IADR: the single address of room for NW single words of a record of group
// IDGR in file IFILE, from stream KSTR (1 .. ); IFILE = 0 ends the chunking.
// ISTAT 0, -7318 no room, -7319 the file may not be written.
void CHNK73(std::string_view IDGR, std::int32_t KSTR, std::int64_t X, std::int64_t IFILE, std::int64_t& IADR,
            std::int64_t NW, std::int32_t& ISTAT);
// Puts right the text records of a record of group IDGR read from the
// byte-swapped MD-file IFILE (DATE and TEXT from word 6, groups of
// descriptor 41 from word 5).
void SWTR73(std::string_view IDGR, std::int64_t IFILE, std::span<std::int32_t> IREC, std::int64_t NW);

// For tests: the state block as at program start (no context installed).
void resetGroupsForTest();

}  // namespace wr
