// iffile/directory.cpp: the toolkit's state block, the predefined data
// groups, the group context installed for the data handling system, and the
// helpers the results-interface routines share.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "iffile/dhs/areas.h"
#include "iffile/dhs/cdarray.h"
#include "iffile/dhs/dhspar.h"
#include "iffile/dhs/groups.h"
#include "iffile/dhs/mdaccess.h"
#include "iffile/dhs/textrec.h"
#include "iffile/rif_internal.h"
#include "iffile/riffile.h"

namespace wr {
namespace {

// Keeps the single state block of the results interface and the fixed table of group names and
// codes, and shows both to the data handling system through a GroupContext. The helpers in rif
// build on that state: they find the current files, turn references into pointer positions, and
// move words, links and control blocks to and from MD-files. The transfer helpers call a data
// handling routine and then test the shared status DHSPAR().IERR, where a negative value means
// failure. That status is overwritten by later calls, so it has to be tested straight after the
// call it belongs to.
struct Predefined {
  int position;
  const char* name;
  int code;
};

// The predefined data groups by position; the positions not listed are
// blank with code 0. W2MOTDIF, W2MOTSUM (two references: condition and
// second-order reference, as the import reads them) and TDBODNAM (a named
// text record by body number) stand at 176 to 178.
constexpr Predefined kPredefined[] = {
    {1, "IDENT", 20},     {2, "CPDATA", 0},     {3, "DATE", 40},      {4, "TEXT", 40},      {5, "GNODE", 31},
    {6, "GCOORD", 21},    {7, "GELMNT1", 31},   {8, "GELREF1", 21},   {9, "GELTH", 21},     {10, "GBEAMG", 20},
    {11, "GIORH", 20},    {12, "GUSYI", 20},    {13, "GCHAN", 20},    {14, "GBOX", 20},     {15, "GPIPE", 20},
    {16, "GBARM", 20},    {17, "GTONP", 20},    {18, "MISOSEL", 20},  {19, "MISOPL", 20},   {20, "MISOHL", 20},
    {21, "MISOHNL", 20},  {22, "MISOEML", 20},  {23, "MISOAL", 20},   {24, "MORSMEL", 20},  {25, "MORSSEL", 20},
    {26, "MAXSPR", 20},   {27, "MAXDMP", 20},   {28, "MGSPRNG", 20},  {29, "MGDAMP", 20},   {30, "ADDATA", 21},
    {31, "AMDSTIFF", 3},  {32, "AMDMASS", 3},   {33, "AMDDAMP", 3},   {34, "AMDLOAD", 3},   {35, "AME", 22},
    {36, "BNBCD", 21},    {37, "BLDEP", 51},    {38, "BQDP", 21},     {39, "BNDOF", 21},    {40, "BNTRCOS", 21},
    {41, "BNDISPL", 52},  {42, "BNLOAD", 52},   {43, "BEUSLO", 52},   {45, "BEUVLO", 52},   {46, "BELLO2", 52},
    {47, "BELOAD1", 52},  {48, "BNMASS", 51},   {49, "GELMNT2", 21},  {50, "GGELDES", 0},   {51, "BSELL", 22},
    {52, "CADATA", 0},    {53, "GELINT", 21},   {54, "GCROINT", 21},  {55, "GECCEN", 21},   {56, "GUNIVEC", 21},
    {58, "GLMASS", 20},   {59, "GELSTRP", 21},  {60, "ASTR", 0},      {61, "BGRAV", 51},    {62, "BROT", 20},
    {63, "BEISTE", 52},   {64, "BELFIX", 21},   {65, "BNTEMP", 52},   {66, "BNINCO", 52},   {67, "BNACCLO", 52},
    {68, "MORSSOL", 20},  {69, "MTRSOL", 21},   {70, "MTRMEL", 21},   {71, "MTRSEL", 21},   {72, "BNWALO", 22},
    {73, "BEWALO1", 22},  {74, "BEMASS1", 31},  {75, "ACFD", 20},     {76, "BELLAX", 52},   {77, "BNLOAX", 52},
    {78, "GDOBO", 20},    {79, "GLSEC", 20},    {80, "GIORHR", 20},   {81, "GCHANR", 20},   {82, "GLSECR", 20},
    {83, "MSHGLSP", 20},  {84, "MGLMASS", 20},  {85, "MGLDAMP", 20},  {86, "MGMASS", 20},   {87, "MCNT", 20},
    {88, "AMATRIX", 1},   {90, "GSETMEMB", 3},  {91, "TDNODE", 41},   {92, "TDELEM", 41},   {93, "TDRESREF", 41},
    {94, "TDSERIES", 41}, {95, "TDSUPNAM", 41}, {96, "TDSETNAM", 41}, {97, "TDLOAD", 41},   {98, "TDSECT", 41},
    {99, "TDMATER", 41},  {100, "TSLAYER", 41}, {101, "HIERARCH", 1}, {102, "HSUPTRAN", 1}, {103, "HSUPSTAT", 1},
    {104, "GSLAYER", 21}, {105, "GSLPLATE", 21}, {106, "GSLSTIFF", 21}, {107, "GSEPSPEC", 21}, {108, "GECC", 21},
    {109, "GSLSOLID", 21}, {110, "UNITS", 0},   {111, "BRIGDI", 21},  {112, "BRIGVE", 21},  {113, "BRIGAC", 51},
    {114, "BEDRAG1", 31}, {115, "BNIEQ", 51},   {116, "GPGDOW", 1},   {117, "GPGBOX", 1},   {121, "AMDDISP", 3},
    {122, "AMDACCL", 3},  {123, "AMDVELO", 3},  {124, "AMDFREQ", 1},  {131, "TDSCONC", 41}, {132, "SCONCEPT", 1},
    {133, "SCONMESH", 1}, {134, "SCONPLIS", 1}, {135, "SPROSELE", 1}, {136, "SPROSECT", 1}, {137, "SPROMATR", 1},
    {138, "SPROSEGM", 1}, {139, "SPROHYDR", 1}, {140, "SPROCODE", 1}, {141, "SPROORIE", 1}, {142, "SPROECCE", 1},
    {143, "SPROPILE", 1}, {144, "SPROSOIL", 1}, {151, "RSUMLOAD", 1}, {152, "RSUMREAC", 1}, {153, "RSUMMASS", 0},
    {161, "WDRESREF", 1}, {171, "W1PANPRE", 3}, {172, "W1PANEL", 2},  {173, "W1MOTION", 2}, {174, "W1VELOCI", 2},
    {175, "W1ACCELE", 2}, {176, "W2MOTDIF", 2}, {177, "W2MOTSUM", 2}, {178, "TDBODNAM", 41}, {181, "RVFATDAM", 2},
    {182, "TDFATDAM", 41}, {190, "TSOILPRF", 41}, {191, "RDSOILDI", 2}, {192, "RVSOILAY", 2}, {193, "RDSOIPRF", 1},
    {194, "RVSOILPY", 3}, {195, "RVSOILQZ", 3}, {196, "RVSOILTZ", 3}, {197, "RVSOILBM", 3}, {198, "RVSOILDM", 3},
    {199, "RVSOILBS", 3}, {200, "RDSOIDSP", 1},
};

// The position is the index, so element 0 is only filler. Gaps in the list keep 8 blanks and code
// 0, as position 44 does.
struct Table {
  std::array<std::string, kPredefinedGroups + 1> names;
  std::array<int, kPredefinedGroups + 1> codes{};
  Table() {
    names.fill(std::string(8, ' '));
    for (const Predefined& p : kPredefined) {
      names[static_cast<std::size_t>(p.position)] = padded(p.name, 8);
      codes[static_cast<std::size_t>(p.position)] = p.code;
    }
  }
};

// Built on the first call, so it is ready even when another static initialiser asks for it.
const Table& table() {
  static const Table t;
  return t;
}

// The directory as the data handling system's group routines see it.
class Context final : public GroupContext {
 public:
  // The methods look up rif::state() at each call, so a change of current file shows through
  // without installing the context again.
  std::int64_t tableCount() const override { return rif::state().groups; }
  // Gives a reference into the live directory: what a group routine assigns here changes the entry
  // itself.
  std::int64_t& entryWord(std::int64_t ind, int k) override { return rif::H(ind, k); }
  // The index is not checked, and the view lasts only until that name is replaced.
  std::string_view tableName(std::int64_t b) const override { return rif::state().names[static_cast<std::size_t>(b)]; }
  std::int64_t predefinedCount() const override { return kPredefinedGroups; }
  std::string_view predefinedName(std::int64_t i) const override { return table().names[static_cast<std::size_t>(i)]; }
  std::int64_t predefinedDescriptor(std::int64_t i) const override { return table().codes[static_cast<std::size_t>(i)]; }
  std::int64_t inputFile() const override { return rif::inputMdFile(); }
  std::int64_t outputFile() const override { return rif::outputMdFile(); }
  std::string_view outputSystem() const override { return rif::outputKind(); }
  int traceLevel() const override { return rif::state().printLevel; }
};

// The address is handed to installGroupContext, so the object has to live as long as it is
// installed; a static does.
Context& context() {
  static Context c;
  return c;
}

// A default RifState would hold names of length 0; each slot must start with the 8 blanks that
// clearEntry also restores.
rif::RifState freshState() {
  rif::RifState s;
  s.names.fill(std::string(8, ' '));
  return s;
}

}  // namespace

// An unlisted position inside the range gives 8 blanks, one outside it an empty view.
std::string_view DGRNAM(int position) {
  if (position < 1 || position > kPredefinedGroups) return {};
  return table().names[static_cast<std::size_t>(position)];
}
// Code 0 does not prove a position unused: listed groups such as CPDATA have it too.
int DGRCOD(int position) {
  if (position < 1 || position > kPredefinedGroups) return 0;
  return table().codes[static_cast<std::size_t>(position)];
}

void installRifContext() { installGroupContext(&context()); }

namespace {
// 0 stands for no override.
std::int64_t& limitSetting() {
  static std::int64_t limit = 0;
  return limit;
}
}  // namespace

// The table limit set for tests survives this reset, and the context stays withdrawn until
// installRifContext is called again.
void resetRifForTest() {
  rif::state() = freshState();
  installGroupContext(nullptr);
}

void setRifTableLimitForTest(std::int64_t words) { limitSetting() = words; }

// The override can only lower the limit: 0, a negative value or one at or above kTableLimit gives
// kTableLimit.
std::int64_t rif::tableLimit() {
  const std::int64_t l = limitSetting();
  return l > 0 && l < kTableLimit ? l : kTableLimit;
}

namespace rif {

RifState& state() {
  static RifState s = freshState();
  return s;
}

// Files are numbered from 1, so index 0 means that no input is current and gives a null pointer.
OpenFile* currentInput() {
  RifState& s = state();
  return s.input ? &s.files[static_cast<std::size_t>(s.input)] : nullptr;
}
OpenFile* currentOutput() {
  RifState& s = state();
  return s.output ? &s.files[static_cast<std::size_t>(s.output)] : nullptr;
}
std::string_view inputKind() {
  const OpenFile* f = currentInput();
  return f ? std::string_view(f->kind) : std::string_view();
}
std::string_view outputKind() {
  const OpenFile* f = currentOutput();
  return f ? std::string_view(f->kind) : std::string_view();
}
// The entry's number is an MD-file number only for the kind tested here; another kind, or no
// current file, gives 0.
std::int64_t inputMdFile() {
  const OpenFile* f = currentInput();
  return f && f->kind == "VALDOR" ? f->number : 0;
}
std::int64_t outputMdFile() {
  const OpenFile* f = currentOutput();
  return f && f->kind == "VALDOR" ? f->number : 0;
}
// The kind is tested with the number because an entry of another kind may carry the same number.
OpenFile* mdEntry(std::int64_t md) {
  for (int k = 1; k <= kOpenFiles; ++k) {
    OpenFile& f = state().files[static_cast<std::size_t>(k)];
    if (f.number == md && f.kind == "VALDOR") return &f;
  }
  return nullptr;
}

namespace {
// Both searches get the name at its full 8 characters and fill the group's fields by reference;
// only the side searched differs.
Group lookup(bool input, std::string_view name) {
  Group g;
  const std::string n = name8(name);
  if (input) FDGI73(n, g.ind, g.nref, g.type, g.status);
  else FDGO73(n, g.ind, g.nref, g.type, g.status);
  return g;
}
}  // namespace

Group lookupInput(std::string_view name) { return lookup(true, name); }
Group lookupOutput(std::string_view name) { return lookup(false, name); }
// The print level governs only the message; the status 7309 is returned either way, so callers can
// pass it straight on.
int noPointerTable(std::string_view name) {
  if (state().printLevel >= 1) say("     Pointer table does not exist, IDGR:" + name8(name));
  return 7309;
}

std::string name8(std::string_view name) { return padded(name, 8); }
// The padding is removed from name only, so what must be given without trailing blanks.
bool isName(std::string_view name, std::string_view what) { return trimmedView(name) == what; }

void say(std::string_view line) { putLine(DHSPAR().IW, line); }

void errorReturn73(std::string_view routine, int status) {
  say(Line(" *** ERROR RETURN FROM ").t(routine).t(", ERROR FLAG =").i(status, 6).str());
}

std::string refText(std::span<const std::int64_t> iref, int n) {
  Line l(" IREF:");
  for (int k = 0; k < n && k < static_cast<int>(iref.size()); ++k) l.i(iref[static_cast<std::size_t>(k)], 8);
  return l.str();
}

// A reference to the shared status, not a copy: copy the value if it must outlast the next data
// handling call.
std::int64_t& dhsError() { return DHSPAR().IERR; }
bool writeProtected() { return dhsError() == -219 || dhsError() == -319; }

// The limits are tested before llround, whose result is unspecified outside the 64-bit range. The
// quarter of the extreme value leaves room to add two such results without overflow. Halves round
// away from zero: 2.5 gives 3.
std::int64_t whole(double v) {
  constexpr double kLimit = 4.6e18;
  if (!std::isfinite(v) || v >= kLimit) return std::numeric_limits<std::int64_t>::max() / 4;
  if (v <= -kLimit) return std::numeric_limits<std::int64_t>::min() / 4;
  return static_cast<std::int64_t>(std::llround(v));
}

// Converting a finite double beyond the float range is undefined, so it is clamped first: 1e39
// becomes about 3.4e38. Infinities and NaN go through the plain cast.
float toReal(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (v > kMax && std::isfinite(v)) return std::numeric_limits<float>::max();
  if (v < -kMax && std::isfinite(v)) return -std::numeric_limits<float>::max();
  return static_cast<float>(v);
}

// Entry word 1 above 0 is the number of the CD-array holding the pointer table; otherwise the
// table is read from the MD-file in word 6. The position is copied because the access routines
// take it by reference and may move it on.
bool readPointers(std::int64_t ind, std::int64_t pos, std::int64_t n, std::span<std::int64_t> out) {
  std::int64_t at = pos;
  if (H(ind, 1) > 0) NCDR01(H(ind, 1), at, n, out);
  else MARI02(H(ind, 6), at, n, out);
  return dhsError() >= 0;
}

// Must choose between CD-array and MD-file exactly as readPointers does, or a written pointer
// would not be read back.
bool writePointer(std::int64_t ind, std::int64_t pos, std::int64_t value) {
  std::int64_t at = pos;
  const std::array<std::int64_t, 1> v{value};
  if (H(ind, 1) > 0) NCDW01(H(ind, 1), at, 1, v);
  else MAWI02(H(ind, 6), at, 1, v);
  return dhsError() >= 0;
}

// References count from 1 and the last one varies fastest; none is checked against its dimension.
// With base 100 and word 15 = 10, references (3, 4) give 100 + 10 * 2 + 4 = 124. With word 16 = 5
// as well, (2, 3, 4) give 100 + 5 * (10 + 3 - 1) + 4 = 164.
std::int64_t pointerPosition(std::int64_t ind, int nref, std::span<const std::int64_t> iref) {
  const std::int64_t base = H(ind, 2);
  switch (nref) {
    case 2: return base + H(ind, 15) * (iref[0] - 1) + iref[1];
    case 3: return base + H(ind, 16) * (H(ind, 15) * (iref[0] - 1) + iref[1] - 1) + iref[2];
    default: return base + iref[0];
  }
}

// The address and n count words of the file's precision, and out must hold n floats. Doubles pass
// through a work vector, so a failed read at precision 2 leaves out untouched. With n <= 0 the
// result is true whatever the status holds.
bool readWords(std::int64_t file, int precision, std::int64_t adr, std::int64_t n, std::span<float> out) {
  if (n <= 0) return true;
  std::int64_t at = adr;
  if (precision == 2) {
    std::vector<double> d(static_cast<std::size_t>(n));
    MARD02(file, at, n, d);
    if (dhsError() < 0) return false;
    for (std::int64_t k = 0; k < n; ++k) out[static_cast<std::size_t>(k)] = toReal(d[static_cast<std::size_t>(k)]);
    return true;
  }
  MARS02(file, at, n, out.first(static_cast<std::size_t>(n)));
  return dhsError() >= 0;
}

// The span must hold at least n values, since both branches take the first n unchecked. Widening
// to double is exact.
bool writeWords(std::int64_t file, int precision, std::int64_t adr, std::int64_t n, std::span<const float> in) {
  if (n <= 0) return true;
  std::int64_t at = adr;
  if (precision == 2) {
    std::vector<double> d(in.begin(), in.begin() + n);
    MAWT02(file, at, n, std::span<const double>(d));
  } else {
    MAWS02(file, at, n, in.first(static_cast<std::size_t>(n)));
  }
  return dhsError() >= 0;
}

// The link's length in words of the record's precision: one double, or as many singles as an
// integer of the file takes.
std::int64_t linkLength(std::int64_t file, int precision) { return precision == 2 ? 1 : MDIP02(file); }

namespace {
// The integer word of the link: precision 2, the double address before adr;
// precision 1, the singles before adr (one 8-byte word on a file of class 2).
bool moveLink(std::int64_t file, int precision, std::int64_t adr, std::int64_t& link, bool write) {
  const std::int64_t cls = MDIP02(file);
  std::int64_t word = 0;
  if (precision == 2) {
    // Double adr - 1 starts at this integer address. With adr = 5 and two integers to a double, (5
    // - 2) * 2 + 1 = 7: double 4 covers integers 7 and 8, and the link is the first.
    word = (adr - 2) * MDPR02(file) + 1;
  } else if (cls == 1) {
    // Integers are 32 bits wide here, so the link is narrowed on its way out and widened again
    // below.
    std::array<std::int32_t, 1> s{static_cast<std::int32_t>(link)};
    std::int64_t at = adr - 1;
    if (write) MAWS02(file, at, 1, std::span<const std::int32_t>(s));
    else MARS02(file, at, 1, std::span<std::int32_t>(s));
    link = s[0];
    return dhsError() >= 0;
  } else {
    // The link fills the two singles before adr, so adr must be odd: adr = 9 means singles 7 and
    // 8, which are integer word (9 - 2 + 1) / 2 = 4.
    word = (adr - 2 + 1) / 2;
  }
  std::array<std::int64_t, 1> v{link};
  if (write) MAWI02(file, word, 1, std::span<const std::int64_t>(v));
  else MARI02(file, word, 1, v);
  link = v[0];
  return dhsError() >= 0;
}
}  // namespace

bool readLink(std::int64_t file, int precision, std::int64_t adr, std::int64_t& link) {
  return moveLink(file, precision, adr, link, false);
}
// The link comes by value, so what moveLink assigns back to it stays local.
bool writeLink(std::int64_t file, int precision, std::int64_t adr, std::int64_t link) {
  return moveLink(file, precision, adr, link, true);
}

// An address or length of 0 means there is nothing to give back. The length counts doubles at
// precision 2 and singles otherwise.
void releaseArea(std::int64_t file, int precision, std::int64_t adr, std::int64_t n) {
  if (n <= 0 || adr <= 0) return;
  if (precision == 2) REMD03(file, adr, n);
  else REMS03(file, adr, n);
}

// The word, counted from 1, that holds reference k. The usual place is word k + 1; type 3 has its
// first reference in word 3 and type 5 its second in word 6.
int referenceWord(int type, int k) {
  if (k == 1) return type == 3 ? 3 : 2;
  if (k == 2) return type == 5 ? 6 : 3;
  return 4;
}

// The number of leading words to read to have all references. The maximum is needed because the
// last reference need not lie furthest back: type 5 with three references needs 6 words, not 4.
// Without references the result is 1.
int referenceWords(int type, int nref) {
  int w = 1;
  for (int k = 1; k <= nref; ++k) w = std::max(w, referenceWord(type, k));
  return w;
}

// A reference beyond the end of a short record comes back as 0, as do those past nref. The words
// are floats, so whole rounds them to integers.
void referencesOf(std::span<const float> rec, int type, int nref, std::array<std::int64_t, 3>& iref) {
  iref = {0, 0, 0};
  for (int k = 1; k <= nref && k <= 3; ++k) {
    const auto w = static_cast<std::size_t>(referenceWord(type, k) - 1);
    iref[static_cast<std::size_t>(k - 1)] = w < rec.size() ? whole(rec[w]) : 0;
  }
}

// An entry is free only when its name is blank and its file word 6 is 0. Holes are reused before
// the directory grows. The count s.groups is not raised here, so a caller given groups + 1 has to
// do it; 0 means the directory is full.
int freeEntry() {
  RifState& s = state();
  for (int n = 1; n <= s.groups; ++n)
    if (trimmedView(s.names[static_cast<std::size_t>(n)]).empty() && H(indOf(n), 6) == 0) return n;
  return s.groups < kMaxGroups ? s.groups + 1 : 0;
}

void clearEntry(int n) {
  RifState& s = state();
  const std::int64_t ind = indOf(n);
  for (int k = 1; k <= kEntryWords; ++k) H(ind, k) = 0;
  s.names[static_cast<std::size_t>(n)] = std::string(8, ' ');
  // Lowers the count past all free entries at the end: with 5 groups and entry 4 already free,
  // clearing 5 leaves 3. Clearing an entry in the middle leaves a hole for freeEntry.
  while (s.groups > 0 && trimmedView(s.names[static_cast<std::size_t>(s.groups)]).empty() &&
         H(indOf(s.groups), 6) == 0)
    --s.groups;
}

// Keeps the file's own list of header addresses in step: old is replaced by header, a header whose
// old address is not found is added, and header 0 empties the slot of old. It does nothing while
// an error is pending, so that error stays visible to the caller.
void registerHeader(std::int64_t md, std::int64_t old, std::int64_t header) {
  const OpenFile* f = mdEntry(md);
  if (!f || f->ptabDirectory <= 0 || dhsError() < 0) return;
  std::vector<std::int64_t> w(kPtabWords);
  std::int64_t at = f->ptabDirectory;
  MARI02(md, at, kPtabWords, w);
  if (dhsError() < 0) return;
  // Word 4 of the directory holds the number of slots and the addresses follow it. Clamping keeps
  // a damaged count from driving the scans below.
  const std::int64_t count = std::clamp<std::int64_t>(w[3], 0, kMaxGroups);
  std::int64_t place = 0;
  if (old > 0)
    for (std::int64_t k = 1; k <= count && !place; ++k)
      if (w[static_cast<std::size_t>(3 + k)] == old) place = k;
  if (!place) {
    if (header <= 0) return;
    // Slots emptied earlier are filled first; the count grows only when there is none.
    for (std::int64_t k = 1; k <= count && !place; ++k)
      if (w[static_cast<std::size_t>(3 + k)] == 0) place = k;
    if (!place) {
      if (count >= kMaxGroups) return;
      place = count + 1;
      at = f->ptabDirectory + 3;
      const std::array<std::int64_t, 1> c{place};
      MAWI02(md, at, 1, c);
    }
  }
  // Slot k lies at directory + 3 + k, matching w[3 + k]: with the directory at 101, slot 2 is word
  // 106. The address is worked out afresh because the calls above may have moved it.
  at = f->ptabDirectory + 3 + place;
  const std::array<std::int64_t, 1> v{header};
  MAWI02(md, at, 1, v);
}

// False means a read failed. True with no name in the block means that no control block stands at
// a, so callers must test the name as well.
bool readControlBlock(std::int64_t md, std::int64_t a, ControlBlock& block) {
  block = ControlBlock{};
  block.address = a;
  std::array<std::int32_t, kTextRecordMaxWords> w{};
  std::int64_t at = a;
  MARS02(md, at, 1, std::span<std::int32_t>(w.data(), 1));
  if (dhsError() < 0) return false;
  // The first word alone tells how long the text record is, so it is read first and the whole
  // record after it, from a again.
  const std::int64_t n = w[0] % 256;
  if (n < 2 || n > kTextRecordMaxWords) return true;
  at = a;
  MARS02(md, at, n, std::span<std::int32_t>(w.data(), static_cast<std::size_t>(n)));
  if (dhsError() < 0) return false;
  (void)SWTX02(md, std::span<std::int32_t>(w.data(), static_cast<std::size_t>(n)));
  std::string name(8, ' ');
  std::int64_t nchar = 0, nwords = 0;
  TXWD73(FText(name), nchar, std::span<std::int32_t>(w.data(), static_cast<std::size_t>(n)), nwords, 2);
  if (nchar == 0) return true;
  std::array<std::int32_t, 9> c{};
  // MARS02 has moved the address past the text record, so this reads the count word behind it.
  MARS02(md, at, 1, std::span<std::int32_t>(c.data(), 1));
  if (dhsError() < 0) return false;
  block.name = name;
  block.textWords = n;
  block.count = c[0];
  // The count includes its own word. With a = 101, n = 3 and a count of 4, the count is at 104,
  // the values at 105 to 107, and the next block at 108.
  block.next = a + n + c[0];
  // At most 8 values are kept, though next steps over all of them. This is worked out before the
  // read below overwrites c[0].
  const std::int64_t nv = std::clamp<std::int64_t>(c[0] - 1, 0, 8);
  if (nv > 0) {
    MARS02(md, at, nv, std::span<std::int32_t>(c.data(), static_cast<std::size_t>(nv)));
    if (dhsError() < 0) return false;
    block.values.assign(c.begin(), c.begin() + nv);
  }
  return true;
}

// Value 2 is the address, or its low half when the file has 8-byte integers and value 3 gives the
// high half. Going through uint32 stops a low half with its top bit set from spreading its sign:
// low -1 and high 1 give 8589934591. Fewer than two values give 0.
std::int64_t blockAddress(std::int64_t md, const ControlBlock& block) {
  const auto& v = block.values;
  if (v.size() < 2) return 0;
  if (MDIP02(md) == 1 || v.size() < 3) return v[1];
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(v[2])) << 32) |
                                   static_cast<std::uint32_t>(v[1]));
}

// One work buffer shared by all callers: its contents do not outlast another routine's use of it.
std::vector<float>& buffer() { return state().buffer; }

}  // namespace rif
}  // namespace wr
