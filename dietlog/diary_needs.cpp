/*
 * Works out what a person needs on a day, how the day's eating stands against it, and the texts
 * that say so. SetPersonNeeds comes first for a person: it fills in the settings path, the
 * settings with their history and today's needs, on which ChangeNeedsSettings and NeedsOfDay rely.
 * Sums are held in DayTotals, with vitamin A also kept apart in micrograms, and StandingOf sets
 * them against the needs for the labels, limit warnings and unknown-value texts. Values that items
 * lack are counted beside the sums, so those texts can show where a sum is incomplete.
 */
#include "dietlog/diary_needs.h"

#include <cmath>
#include <vector>

#include "base/numbers.h"
#include "dietlog/amount_entry.h"
#include "dietlog/day_view.h"
#include "installation/person_needs.h"
#include "installation/vitamin_a_companions.h"
#include "nutrition/fortified_foods.h"
#include "records/description_file.h"

namespace nutra {
namespace {

using nutrition::NutrientStanding;
using nutrition::PersonNeeds;

constexpr int kVitaminA = static_cast<int>(records::Nutrient::kVitaminA);

std::string Plain(double v) {
  std::string t = NumberText(v);
  return !t.empty() && t[0] == ' ' ? t.substr(1) : t;
}

DayMessage SettingsTrouble(const CurrentDiaryPerson& p, FileError e) {
  return {"The diary settings " + p.settingsPath + " cannot be used (" + FileErrorWords(e) +
              "); today's needs are shown.",
          true};
}

// Adds an item's nutrients and its vitamin A in µg to the day.
void Count(DayWithItem& d, const DiaryEntry& e, const nutrition::CompanionLookup& find) {
  ++d.totals.items;
  for (size_t k = 0; k < static_cast<size_t>(kNutrientCount); ++k) {
    d.totals.nutrients[k] += static_cast<double>(e.eaten[k]);
    // An unknown value does not stop the sum; the count beside it tells how many items the sum is
    // missing.
    if (e.unknown[k]) ++d.totals.unknownItems[k];
  }
  // RAE and retinol are tallied separately because each is an optional value of its own: an item
  // may add to one sum and count as unknown in the other.
  const nutrition::ItemVitaminA a = nutrition::VitaminAOfItem(e, find(e));
  if (a.raeUg)
    d.vitaminA.raeUg += *a.raeUg;
  else
    ++d.vitaminA.raeUnknownItems;
  if (a.estimated) ++d.vitaminA.raeEstimatedItems;
  if (a.retinolUg)
    d.vitaminA.retinolUg += *a.retinolUg;
  else
    ++d.vitaminA.retinolUnknownItems;
}

}  // namespace

DayMessage SetPersonNeeds(CommonRunState& c, const CalendarDate& today, CurrentDiaryPerson& p) {
  FileSystem& fs = c.files();
  DayMessage trouble;
  // The path is set before loading because SettingsTrouble puts it in its message, and
  // ChangeNeedsSettings later saves to it.
  p.settingsPath = c.config.personDataDir + records::SettingsFileName(p.entry.fileId);
  if (const Status e = records::LoadPersonSettings(fs, kDietlogSlot, p.settingsPath, p.settings);
      !e.ok()) {
    // Default settings stand in for those that could not be loaded, and the needs are still worked
    // out; the trouble is reported on return.
    p.settings = records::PersonSettings{};
    trouble = SettingsTrouble(p, e.fault());
  }
  p.needs = CurrentNeeds(p.saved, p.settings);
  // Kept from today when they differ from the last needs kept (read back as the file holds
  // them, so that an unchanged start writes and reads nothing more).
  const records::NeedsInForce now = nutrition::NeedsRecordOf(p.needs, today);
  const records::NeedsInForce* last = records::NeedsOnDay(p.settings, today);
  records::NeedsInForce lastFromToday;
  if (last != nullptr) {
    lastFromToday = *last;
    // The copy takes today's date so that the comparison turns on the needs alone: needs kept
    // since 3 March and unchanged on 10 March compare equal, and nothing is written.
    lastFromToday.from = today;
  }
  if (last != nullptr && last->from <= today && lastFromToday == records::StoredForm(now))
    return trouble;
  const Status e = records::RecordNeedsInForce(fs, kDietlogSlot, p.settingsPath, now);
  if (!e.ok()) return SettingsTrouble(p, e.fault());
  // What the file holds now, without reading it again.
  std::vector<records::NeedsInForce>& history = p.settings.history;
  // A second change on one day replaces the first instead of adding another entry for today.
  // Looking only at the last entry relies on the history being in date order.
  if (!history.empty() && history.back().from == today) history.pop_back();
  history.push_back(records::StoredForm(now));
  p.settings.exists = true;
  return trouble;
}

DayMessage ChangeNeedsSettings(CommonRunState& c, const CalendarDate& today, CurrentDiaryPerson& p,
                               nutrition::LifeStage stage, nutrition::ReferenceChoice choice) {
  // Saved first and then loaded again by SetPersonNeeds, so the needs follow from what the file
  // holds, and a failed save leaves `p` as it was.
  const Status e = records::SaveLifeStageAndChoice(c.files(), kDietlogSlot, p.settingsPath,
                                                   nutrition::LetterOfLifeStage(stage),
                                                   nutrition::LetterOfChoice(choice));
  if (!e.ok()) return SettingsTrouble(p, e.fault());
  return SetPersonNeeds(c, today, p);
}

PersonNeeds NeedsOfDay(const CurrentDiaryPerson& person, const CalendarDate& day) {
  return NeedsInForceOn(person.settings, person.needs, day);
}

nutrition::CompanionLookup CompanionsOf(CommonRunState& c,
                                        std::map<std::string, records::VitaminATable>& read) {
  return CompanionLookupOf(c.files(), kDietlogFoodSlot, c.config.foodDataDir, read);
}

GapVitaminA GapVitaminAOf(const PersonNeeds& needsOfDay, const Diary& diary,
                          const CalendarDate& day, const FoodCatalog& catalog,
                          const nutrition::CompanionLookup& find) {
  GapVitaminA g;
  const nutrition::VitaminATotals eaten = VitaminAOfDiaryDay(diary, day, find);
  const size_t at = static_cast<size_t>(kVitaminA);
  g.inMicrograms = !needsOfDay.vitaminAInIu;
  if (g.inMicrograms) g.needUg = needsOfDay.need[at].value;
  g.eatenUg = eaten.raeUg;
  const nutrition::ReferenceLimit& l = needsOfDay.limit[at];
  if (l.present && l.scope == nutrition::LimitScope::kRetinolOnly) g.retinolLimitUg = l.value;
  g.retinolEatenUg = eaten.retinolUg;
  const std::vector<FoodItem> foods = CatalogFoodItems(catalog);
  g.perServing.reserve(foods.size());
  // perServing gets one result for each food in the order of CatalogFoodItems, so its indexes
  // match that list. The factor has to be 1 before ScaleEntry runs for the result to be that of a
  // single serving.
  for (const FoodItem& f : foods) {
    DiaryEntry e = ItemOfFood(catalog, f, day, AmountUnit::kServings);
    e.factor = 1;
    ScaleEntry(e);
    g.perServing.push_back(nutrition::VitaminAOfItem(e, find(e)));
  }
  return g;
}

namespace {

// The foods of the category that carry synthetic niacin: by the description file's records (a
// food renamed since has none) and, for every food, by its name alone.
const std::set<std::string>& AddedNiacinFoods(CommonRunState& c, AddedNiacinCache& read,
                                              const std::string& category) {
  auto it = read.find(category);
  if (it != read.end()) return it->second;
  std::set<std::string> names;
  std::vector<records::FoodDescription> descriptions;
  FileSystem& fs = c.files();
  const std::string path = c.config.foodDataDir + records::DescriptionFileName(category);
  if (fs.Open(kDietlogFoodSlot, path, records::kDescriptionRecordLength, OpenMode::kExisting) ==
      FileError::kNone) {
    (void)records::ReadDescriptions(fs, kDietlogFoodSlot, descriptions);
    fs.Close(kDietlogFoodSlot);
  }
  for (const records::FoodDescription& d : descriptions)
    if (nutrition::CarriesSyntheticNiacin(d.name, d.text)) names.insert(d.name);
  // The set is kept even when the file could not be opened: it is then empty, and the file is not
  // tried again while the cache lasts. The returned reference points into the cache.
  return read.emplace(category, std::move(names)).first->second;
}

}  // namespace

bool AddedNiacinLogged(CommonRunState& c, AddedNiacinCache& read, const Diary& diary,
                       const CalendarDate& day) {
  constexpr size_t kNiacin = static_cast<size_t>(records::Nutrient::kVitaminB3);
  for (long i : EntriesOfDay(diary, day)) {
    const DiaryEntry& e = diary.entries[static_cast<size_t>(i)];
    if (e.kind != EntryKind::kItem || e.unknown[kNiacin] || !(e.eaten[kNiacin] > 0)) continue;
    // The name is tried first, so a description file is read only when the name alone does not
    // settle the matter.
    if (nutrition::NamesAddedNiacin(e.foodName) ||
        AddedNiacinFoods(c, read, e.categoryFile).count(e.foodName) > 0)
      return true;
  }
  return false;
}

std::string NiacinLimitNote(const PersonNeeds& p, bool shortForm) {
  const nutrition::ReferenceLimit& l = p.limit[static_cast<size_t>(records::Nutrient::kVitaminB3)];
  if (!l.present || l.scope != nutrition::LimitScope::kSyntheticNiacin) return "";
  if (shortForm) return "Vit B3 UL: synthetic";
  return "Vit B3 UL " + Plain(l.value) + " is for synthetic niacin, not separable here";
}

std::string WithNote(std::string text, const std::string& note, const std::string& shortNote,
                     size_t width) {
  // The long note is tried before the short one, with two blanks in front. For a text of 50
  // characters and a width of 79, a note of 60 does not fit but one of 20 does, making 72. If
  // neither fits, the text comes back alone and uncut.
  for (const std::string* n : {&note, &shortNote})
    if (!n->empty() && text.size() + 2 + n->size() <= width) return text + "  " + *n;
  return text;
}

nutrition::VitaminATotals VitaminAOfDiaryDay(const Diary& diary, const CalendarDate& day,
                                             const nutrition::CompanionLookup& find) {
  return nutrition::VitaminAOfDay(diary, day, find);
}

DayNutrient DayNutrientOf(const PersonNeeds& p, const DayTotals& t,
                          const nutrition::VitaminATotals& a, int k) {
  DayNutrient d;
  d.standing = nutrition::StandingOf(p, t, a, k);
  d.label = std::string(records::InfoAt(k).diaryShortLabel);
  d.unit = std::string(records::InfoAt(k).diaryUnit);
  if (k == kVitaminA && !p.vitaminAInIu) {
    // The hex escape ends before the g, which is no hex digit; a letter from a to f in that place
    // would be read as part of it.
    d.label = "Vit A \xE6g";
    d.unit = "\xE6g RAE";
  }
  return d;
}

std::string NeedText(double need) {
  return need > 0 ? Plain(need) : "-";
}

std::string BoundedAmountText(const NutrientStanding& s) {
  std::string t = NutrientAmountText(s.amount);
  if (s.unknownItems > 0) {
    const size_t first = t.find_first_not_of(' ');
    // The mark takes the blank just before the number, so the width stays the same: with 12.50 in
    // 8 places the third character is replaced. A number with no blank before it goes unmarked.
    if (first != std::string::npos && first > 0) t[first - 1] = '\xF2';
  }
  return t;
}

std::string LimitStatusText(const PersonNeeds& p, const DayTotals& t,
                            const nutrition::VitaminATotals& a) {
  std::string ul, cdrr;
  for (int k = 0; k < kNutrientCount; ++k) {
    if (!nutrition::StandingOf(p, t, a, k).aboveLimit) continue;
    // The kind of the limit picks the list, and a list left empty adds no words, so a day within
    // its limits gives an empty text.
    std::string& list =
        p.limit[static_cast<size_t>(k)].kind == nutrition::IntakeKind::kCdrr ? cdrr : ul;
    list += std::string(list.empty() ? "" : ", ") + std::string(records::InfoAt(k).diaryLabel);
  }
  std::string out;
  if (!ul.empty()) out = "Above the upper limit for " + p.group + ": " + ul;
  if (!cdrr.empty())
    out +=
        std::string(out.empty() ? "Above" : "; above") + " the CDRR for " + p.group + ": " + cdrr;
  return out;
}

std::string UnknownValuesText(const PersonNeeds& p, const DayTotals& t,
                              const nutrition::VitaminATotals& a) {
  std::vector<std::pair<std::string, int>> lacking;
  for (int k = 0; k < kNutrientCount; ++k) {
    const NutrientStanding st = nutrition::StandingOf(p, t, a, k);
    if (st.unknownItems > 0)
      lacking.emplace_back(std::string(records::InfoAt(k).diaryLabel), st.unknownItems);
  }
  if (lacking.empty()) return "";
  const std::string of = " of " + std::to_string(t.items) + " items";
  if (lacking.size() == 1)
    return "\xF2 " + std::to_string(lacking[0].second) + of + " lack " + lacking[0].first;
  // Dropping the first four characters of `of` takes away the word and its blanks: " of 5 items"
  // becomes "5 items".
  std::string out = "\xF2 items without a value (" + of.substr(4) + "):";
  for (const auto& [name, n] : lacking) out += " " + name + " " + std::to_string(n);
  return out;
}

// Counts entry by entry instead of starting from finished totals, so that one can be left out:
// `without` is an index into diary.entries, and -1 matches none. `item` is added last, whatever
// its own date.
DayWithItem DayWithItemOf(const Diary& diary, const CalendarDate& day, const PersonNeeds& needs,
                          const nutrition::CompanionLookup& find, const DiaryEntry& item,
                          long without) {
  DayWithItem d;
  d.needs = needs;
  for (long i : EntriesOfDay(diary, day)) {
    const DiaryEntry& e = diary.entries[static_cast<size_t>(i)];
    if (i != without && e.kind == EntryKind::kItem) Count(d, e, find);
  }
  Count(d, item, find);
  return d;
}

}  // namespace nutra
