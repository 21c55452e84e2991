// results/schema/rsnames.cpp: the hooks of the name lister and the name
// sorter, and their stand-ins.
#include "results/schema/rsnames.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/messag.h"
#include "database/dedict.h"
#include "database/ds.h"
#include "platform/fixed_text.h"

namespace wr {
namespace {

constexpr int kTypeReadLength = 72;

struct NameHooks {
  NameLister lister = standInNameLister;
  NameSorter sorter = standInNameSorter;
};

// Built at the first call, so a routine installed while other static objects are still being set
// up finds it ready.
NameHooks& hooks() {
  static NameHooks h;
  return h;
}

// The values are given in the order of the $ groups in the text: field, NTXT, MTXT. reached is the
// position of the first name that did not fit, not the number of matching rows.
void reportOverflow(std::string_view field, int reached, int room) {
  MSGPUT("Number of names in field $$$$$$$ is greater");
  MSGPUT("than declared array in the application");
  MSGPUT("S/R EFFLNA: NTXT= $$$$$ , MTXT= $$$$$ ");
  MSGFTX(field);
  MSGFIN(reached);
  MSGFIN(room);
  MSGUSE(2);
}

// The text by which a name is ordered: a name shorter than its element that
// ends in digits has them moved to the end of the element, blanks between.
std::string sortingForm(std::string_view name) {
  const std::size_t used = trimmedView(name).size();
  // A name that fills its element leaves no blanks to move digits across and is ordered as it
  // stands.
  if (used == name.size()) return std::string(name);
  std::size_t first = used;
  while (first > 0 && name[first - 1] >= '0' && name[first - 1] <= '9') --first;
  if (first == used) return std::string(name);
  std::string form(name.size(), ' ');
  std::copy_n(name.data(), first, form.begin());
  // In an element of 8, "P2" becomes P, six blanks, 2 and "P10" becomes P, five blanks, 10. They
  // first differ in the seventh character, blank against 1, and the blank sorts lower, so P2 comes
  // first. A name of digits only is moved as a whole.
  std::copy(name.begin() + static_cast<std::ptrdiff_t>(first),
            name.begin() + static_cast<std::ptrdiff_t>(used),
            form.end() - static_cast<std::ptrdiff_t>(used - first));
  return form;
}

}  // namespace

void installNameLister(NameLister lister) {
  // Null is replaced here, at installation, because listRowNames calls the pointer without testing
  // it.
  hooks().lister = lister != nullptr ? lister : standInNameLister;
}

void installNameSorter(NameSorter sorter) {
  hooks().sorter = sorter != nullptr ? sorter : standInNameSorter;
}

void listRowNames(std::string_view field, std::string_view type, int room, int& count,
                  TextArray names) {
  hooks().lister(field, type, room, count, names);
}

void sortRowNames(int count, TextArray names) { hooks().sorter(count, names); }

bool forEachRowOfType(std::string_view field, std::string_view type, int readLength,
                      const std::function<bool(int idtab, int idfld, int iarec)>& visit) {
  int idtab = 0;
  int idfld = 0;
  int kind = 0;
  int status = 0;
  DEDIGT(field, idtab, idfld, kind, status);
  if (status != 0) return false;
  const std::string_view prefix = trimmedView(type);
  int idtyp = 0;
  if (!prefix.empty()) {
    // The first four characters include the dot: "TRC.NAM" gives "TRC.TYP".
    const std::string typeField =
        std::string(field.substr(0, std::min<std::size_t>(4, field.size()))) + "TYP";
    int typeTable = 0;
    DEDIGT(typeField, typeTable, idtyp, kind, status);
    // The name field itself is known, so this is an empty result and not an error. The table check
    // matters because idtyp is read below from rows of idtab.
    if (status != 0 || typeTable != idtab) return true;
  }
  int nrec = 0;
  DSNREC(idtab, nrec);
  std::string stored(static_cast<std::size_t>(std::max(readLength, 1)), ' ');
  // Index positions count from 1, so the last row is at nrec itself.
  for (int pos = 1; pos <= nrec; ++pos) {
    int iarec = JNOADR;
    DSADIX(idtab, idfld, JNONE, pos, iarec);
    if (!prefix.empty()) {
      // Set anew for each row, so that whatever the last read left in it cannot change the length
      // of this one.
      int nchar = static_cast<int>(stored.size());
      DSXC1(JGET, idtab, iarec, idtyp, FText(stored), nchar);
      if (std::string_view(stored).substr(0, prefix.size()) != prefix) continue;
    }
    if (!visit(idtab, idfld, iarec)) break;
  }
  return true;
}

void standInNameLister(std::string_view field, std::string_view type, int room, int& count,
                       TextArray names) {
  count = 0;
  const int fits = std::min(room, names.count());
  const bool known =
      forEachRowOfType(field, type, kTypeReadLength, [&](int idtab, int idfld, int iarec) {
        // Tested before writing, so the names already listed stay. With room for 10, the 11th
        // matching row reports NTXT 11 and MTXT 10, the walk stops and count remains 10.
        if (count >= fits) {
          reportOverflow(field, count + 1, fits);
          return false;
        }
        FText name = names.element(count);
        // Blanked first, so that a shorter name leaves nothing of the element's earlier text
        // behind it.
        putText(name, "");
        int nchar = static_cast<int>(name.size());
        DSXC1(JGET, idtab, iarec, idfld, name, nchar);
        ++count;
        return true;
      });
  if (!known) {
    MSGPUT("Names in field $$$$$$$ do not exist!");
    MSGFTX(field);
    MSGUSE(2);
    return;
  }
  if (trimmedView(field) == "FUN.NAM" && trimmedView(type) == "WAV-SPC") sortRowNames(count, names);
}

void standInNameSorter(int count, TextArray names) {
  const int n = std::min(count, names.count());
  if (n < 2) return;
  std::vector<std::pair<std::string, std::string>> entries;  // (sorting form, as given)
  entries.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::string_view given = view(names.element(i));
    entries.emplace_back(sortingForm(given), std::string(given));
  }
  // After step i the entries 0 to i are in ascending order. Names with equal forms, such as "P2"
  // and a P with 2 in the last column, can change places, so a stable library sort could give
  // another order.
  for (std::size_t i = 1; i < entries.size(); ++i) {
    for (std::size_t k = 0; k < i; ++k) {
      if (entries[i].first < entries[k].first) std::swap(entries[i], entries[k]);
    }
  }
  for (int i = 0; i < n; ++i)
    putText(names.element(i), entries[static_cast<std::size_t>(i)].second);
}

void resetNameHooksForTest() { hooks() = NameHooks{}; }

}  // namespace wr
