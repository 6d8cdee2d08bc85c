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

void SettingsTrouble(DietlogRunState& s, FileError e) {
  s.message = "The diary settings " + s.person.settingsPath + " cannot be used (" +
              FileErrorWords(e) + "); today's needs are shown.";
  s.messageIsWarning = true;
}

// Adds an item's nutrients and its vitamin A in µg to the day.
void Count(DayWithItem& d, const DiaryEntry& e, const nutrition::CompanionLookup& find) {
  ++d.totals.items;
  for (size_t k = 0; k < static_cast<size_t>(kNutrientCount); ++k) {
    d.totals.nutrients[k] += static_cast<double>(e.eaten[k]);
    if (e.unknown[k]) ++d.totals.unknownItems[k];
  }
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

void SetPersonNeeds(DietlogRunState& s) {
  CurrentDiaryPerson& p = s.person;
  FileSystem& fs = s.common.files();
  p.settingsPath = s.common.config.personDataDir + records::SettingsFileName(p.entry.fileId);
  if (const Status e = records::LoadPersonSettings(fs, kDietlogSlot, p.settingsPath, p.settings);
      !e.ok()) {
    p.settings = records::PersonSettings{};
    SettingsTrouble(s, e.fault());
  }
  p.needs = CurrentNeeds(p.saved, p.settings);
  // Kept from today when they differ from the last needs kept (read back as the file holds
  // them, so that an unchanged start writes and reads nothing more).
  const records::NeedsInForce now = nutrition::NeedsRecordOf(p.needs, s.today);
  const records::NeedsInForce* last = records::NeedsOnDay(p.settings, s.today);
  records::NeedsInForce lastFromToday;
  if (last != nullptr) {
    lastFromToday = *last;
    lastFromToday.from = s.today;
  }
  if (last != nullptr && last->from <= s.today && lastFromToday == records::StoredForm(now)) return;
  const Status e = records::RecordNeedsInForce(fs, kDietlogSlot, p.settingsPath, now);
  if (!e.ok()) {
    SettingsTrouble(s, e.fault());
    return;
  }
  // What the file holds now, without reading it again.
  std::vector<records::NeedsInForce>& history = p.settings.history;
  if (!history.empty() && history.back().from == s.today) history.pop_back();
  history.push_back(records::StoredForm(now));
  p.settings.exists = true;
}

void ChangeNeedsSettings(DietlogRunState& s, nutrition::LifeStage stage,
                         nutrition::ReferenceChoice choice) {
  const Status e = records::SaveLifeStageAndChoice(
      s.common.files(), kDietlogSlot, s.person.settingsPath, nutrition::LetterOfLifeStage(stage),
      nutrition::LetterOfChoice(choice));
  if (!e.ok()) {
    SettingsTrouble(s, e.fault());
    return;
  }
  SetPersonNeeds(s);
}

PersonNeeds NeedsOfDay(const DietlogRunState& s, const CalendarDate& day) {
  return NeedsInForceOn(s.person.settings, s.person.needs, day);
}

nutrition::CompanionLookup CompanionsOf(DietlogRunState& s) {
  return CompanionLookupOf(s.common.files(), kDietlogFoodSlot, s.common.config.foodDataDir,
                           s.vitaminA);
}

GapVitaminA GapVitaminAOf(DietlogRunState& s, const std::vector<FoodItem>& foods) {
  GapVitaminA g;
  const PersonNeeds needs = NeedsOfDay(s, s.day);
  const nutrition::VitaminATotals day = VitaminAOfDiaryDay(s, s.day);
  const size_t at = static_cast<size_t>(kVitaminA);
  g.inMicrograms = !needs.vitaminAInIu;
  if (g.inMicrograms) g.needUg = needs.need[at].value;
  g.eatenUg = day.raeUg;
  const nutrition::ReferenceLimit& l = needs.limit[at];
  if (l.present && l.scope == nutrition::LimitScope::kRetinolOnly) g.retinolLimitUg = l.value;
  g.retinolEatenUg = day.retinolUg;
  const nutrition::CompanionLookup find = CompanionsOf(s);
  g.perServing.reserve(foods.size());
  for (const FoodItem& f : foods) {
    DiaryEntry e = ItemOfFood(s, f);
    e.factor = 1;
    ScaleEntry(e);
    g.perServing.push_back(nutrition::VitaminAOfItem(e, find(e)));
  }
  return g;
}

namespace {

// The foods of the category that carry synthetic niacin: by the description file's records (a
// food renamed since has none) and, for every food, by its name alone.
const std::set<std::string>& AddedNiacinFoods(DietlogRunState& s, const std::string& category) {
  auto it = s.addedNiacinFoods.find(category);
  if (it != s.addedNiacinFoods.end()) return it->second;
  std::set<std::string> names;
  std::vector<records::FoodDescription> descriptions;
  FileSystem& fs = s.common.files();
  const std::string path = s.common.config.foodDataDir + records::DescriptionFileName(category);
  if (fs.Open(kDietlogFoodSlot, path, records::kDescriptionRecordLength, OpenMode::kExisting) ==
      FileError::kNone) {
    (void)records::ReadDescriptions(fs, kDietlogFoodSlot, descriptions);
    fs.Close(kDietlogFoodSlot);
  }
  for (const records::FoodDescription& d : descriptions)
    if (nutrition::CarriesSyntheticNiacin(d.name, d.text)) names.insert(d.name);
  return s.addedNiacinFoods.emplace(category, std::move(names)).first->second;
}

}  // namespace

bool AddedNiacinLogged(DietlogRunState& s, const CalendarDate& day) {
  constexpr size_t kNiacin = static_cast<size_t>(records::Nutrient::kVitaminB3);
  for (long i : EntriesOfDay(s.diary, day)) {
    const DiaryEntry& e = s.diary.entries[static_cast<size_t>(i)];
    if (e.kind != EntryKind::kItem || e.unknown[kNiacin] || !(e.eaten[kNiacin] > 0)) continue;
    if (nutrition::NamesAddedNiacin(e.foodName) ||
        AddedNiacinFoods(s, e.categoryFile).count(e.foodName) > 0)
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
  for (const std::string* n : {&note, &shortNote})
    if (!n->empty() && text.size() + 2 + n->size() <= width) return text + "  " + *n;
  return text;
}

nutrition::VitaminATotals VitaminAOfDiaryDay(DietlogRunState& s, const CalendarDate& day) {
  return nutrition::VitaminAOfDay(s.diary, day, CompanionsOf(s));
}

DayNutrient DayNutrientOf(const PersonNeeds& p, const DayTotals& t,
                          const nutrition::VitaminATotals& a, int k) {
  DayNutrient d;
  d.standing = nutrition::StandingOf(p, t, a, k);
  d.label = std::string(records::InfoAt(k).diaryShortLabel);
  d.unit = std::string(records::InfoAt(k).diaryUnit);
  if (k == kVitaminA && !p.vitaminAInIu) {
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
    if (first != std::string::npos && first > 0) t[first - 1] = '\xF2';
  }
  return t;
}

std::string LimitStatusText(const PersonNeeds& p, const DayTotals& t,
                            const nutrition::VitaminATotals& a) {
  std::string ul, cdrr;
  for (int k = 0; k < kNutrientCount; ++k) {
    if (!nutrition::StandingOf(p, t, a, k).aboveLimit) continue;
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
  std::string out = "\xF2 items without a value (" + of.substr(4) + "):";
  for (const auto& [name, n] : lacking) out += " " + name + " " + std::to_string(n);
  return out;
}

DayWithItem DayWithItemOf(DietlogRunState& s, const DiaryEntry& item, long without) {
  DayWithItem d;
  d.needs = NeedsOfDay(s, s.day);
  const nutrition::CompanionLookup find = CompanionsOf(s);
  for (long i : EntriesOfDay(s.diary, s.day)) {
    const DiaryEntry& e = s.diary.entries[static_cast<size_t>(i)];
    if (i != without && e.kind == EntryKind::kItem) Count(d, e, find);
  }
  Count(d, item, find);
  return d;
}

}  // namespace nutra
