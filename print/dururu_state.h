// print/dururu_state.h: the state block of the extended print module
// (destinations, identification, table definitions with their field
// records and text stores, the print in progress), shared by its sources.
// Internal to print/: the public routines are in destinations.h, tables.h,
// printing.h and inquiry.h.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wr::dururu {

inline constexpr int kMaxDestinations = 5;
inline constexpr int kNameLength = 10;
inline constexpr int kMaxTables = 5;
inline constexpr int kMaxColumns = 36;
inline constexpr int kMaxTitles = 10;
inline constexpr int kFieldRecords = 200;
inline constexpr int kAttributes = 23;
inline constexpr int kLongTexts = 600;
inline constexpr int kPieceLength = 131;
inline constexpr int kLongTextLength = 1310;
inline constexpr int kHeadings = 220;
inline constexpr int kHeadingLength = 60;
inline constexpr int kBannerLineLength = 60;
inline constexpr int kMaxBannerLines = 6;
// Room of one printed line, and of the lines of one row (one column a line
// at the most) and of the table heading (its head lines and the rule).
inline constexpr int kLineLength = 1310;
inline constexpr int kMaxRowLines = kMaxColumns;

// Attribute numbers of a field record (1-based, as PTGFPR numbers them).
enum Attribute : int {
  kHeading = 1,
  kDescription = 2,
  kKind = 3,
  kWidth = 4,
  kSubkind = 5,
  kDecimals = 6,
  kExponent = 7,
  kStart = 8,
  kScale = 17,
  kAlignment = 19,
  kPosition = 20,
  kAlignedGroup = 21,
};
inline constexpr int kFree = -1;

// Format kinds and real subkinds.
inline constexpr int kInteger = 1;
inline constexpr int kReal = 2;
inline constexpr int kText = 3;
inline constexpr int kDouble = 4;
inline constexpr int kFixed = 1;
inline constexpr int kExponentForm = 2;

struct Destination {
  std::string name;  // 10 characters
  int open = 0;
  int unit = 0;
  int type = 0;
  int chars = 0;
  int lines = 0;
  std::string directory = "[]";
  std::string file = "DURURU";
  std::string extension = ".LIS";
};

struct Identification {
  std::string system = std::string(8, ' ');
  std::string program = std::string(9, ' ');
  std::string title = std::string(256, ' ');
  std::string version = std::string(8, ' ');
  std::string update = std::string(8, ' ');
  std::string notes = std::string(131, ' ');
  std::string date = std::string(11, ' ');
  std::array<std::string, kMaxBannerLines> banner;
  int bannerCount = 0;
};

struct Table {
  int kind = 0;
  int layoutMode = 0;
  int groups = 0;
  int titles = 0;
  std::array<int, kMaxTitles> titleEntries{};
  std::array<int, 4> defaults{};  // field records of the kinds 1 to 4
  int columns = 0;
  std::array<int, kMaxColumns> records{};
  int width = 0;
  std::array<bool, 2> nomenclature{true, true};
  bool lineAdvance = true;
  int rowLines = 0;  // physical lines of a row at its last print
};

struct LongText {
  bool used = false;
  std::string text;  // a piece of at most 131 characters
  int next = 0;      // entry that continues it, 0 at the end
};

// One cell of the row layout: its column's field record, width and value
// start (1-based column of the printed line).
struct Cell {
  int column = 0;
  int record = 0;
  int width = 0;
  int start = 0;
  int boxStart = 0;
  int boxWidth = 0;
};

struct RowLine {
  std::vector<Cell> cells;
  int end = 0;
  int shift = 0;
};

struct PrintRecord {
  bool active = false;
  int table = 0;        // slot
  int destination = 0;  // slot
  bool started = false;
};

struct State {
  // Destinations.
  std::array<Destination, kMaxDestinations> destinations;
  int destinationCount = 0;
  int current = 0;
  Identification id;
  int dumpUnit = 0;

  // Table definitions.
  std::array<std::string, kMaxTables> names;  // blank: a free slot
  int slotsInUse = 0;
  int replacement = 0;
  bool defining = false;
  int definingSlot = 0;
  bool groupOpen = false;
  std::array<Table, kMaxTables> tables;
  int pageOption = 0;

  // Field records (1-based numbers; record r is fields[r - 1]) and the
  // decimals given explicitly (so that 0 decimals are not the default's).
  std::array<std::array<int, kAttributes>, kFieldRecords> fields{};
  std::array<bool, kFieldRecords> decimalsGiven{};
  int fieldsInUse = 0;

  // Text stores (1-based entry numbers).
  std::array<LongText, kLongTexts> longTexts;
  int longInUse = 0;
  std::array<std::string, kHeadings> headings;  // blank: free
  int headingsInUse = 0;

  // The print in progress.
  PrintRecord print;
  std::vector<RowLine> layout;
  std::vector<std::string> rows;  // one buffer per physical line
  // The texts of the row that run past their cell: the column number and
  // the last line column the text fills.
  std::vector<std::pair<int, int>> spans;
  bool breakSwitch = false;
  bool subPageReset = false;

  State();
};

State& state();

// The attribute of a field record as stored.
int& attribute(int record, int attributeNumber);
// The slot (1 to 5) of the table of that name (compared over 10
// characters after blank padding), 0 when none has it.
int findTable(std::string_view name);
// The slot of the destination of that name, 0 when none has it.
int findDestination(std::string_view name);
// The name blank-padded or cut to 10 characters.
std::string tenCharacters(std::string_view name);
// Deletes the table in the slot: its texts, records and name (PTTDEL).
void deleteTable(int slot);
// The title's pieces joined again; false when its chain is broken or runs
// beyond 1310 characters (status 96 / 97 in `status`).
bool joinedText(int entry, std::string& text, int& status);

// The lines a page of the destination needs for the smallest print on it:
// the main heading (the banner and its blank line, on files), a table
// heading of one head line and its rule, and one row; the page must have
// more.
int leastPageLines(int type);
// The characters of `text` from its first non-blank one, without trailing
// blanks ("" when it is all blank).
std::string_view fromFirstNonBlank(std::string_view text);

// The destination's file opened at its first print, the program banner
// written on it (0 done, 120 the open failed).
int openDestinationFile(int slot);
// 121 when the file of the destination in the slot failed to take a line
// (reported with its name and the reason once between two checks), else 0.
int unwrittenDestination(int slot);

}  // namespace wr::dururu
