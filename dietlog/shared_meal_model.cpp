/*
 * Turns a shared meal into portions, diary entries and a preview of the day, and the screen's keys
 * into actions, without drawing or storing anything. SetDefaultPortions fills a diner's portions
 * in step with the meal's items, and EntryFor, EntriesFor and StandingOf pair the two lists by
 * index, so the portions have to be set first. StandingOf adds the very entries EntriesFor makes
 * to the day's totals, and LimitsText words the limits it found. SharedActionOf reads a key and
 * ApplyMove carries out the moves among persons and items.
 */
#include "dietlog/shared_meal_model.h"

#include "base/numbers.h"
#include "dietlog/amount_entry.h"
#include "dietlog/day_view.h"
#include "nutrition/food_scaling.h"
#include "records/nutrients.h"

namespace nutra {
namespace {

std::string Name(const PersonEntry& p) {
  return p.firstName + " " + p.lastName;
}

// Drops one leading blank from NumberText's result, so that the number can stand after a space or
// a bracket.
std::string Plain(double v) {
  std::string t = NumberText(v);
  if (!t.empty() && t[0] == ' ') t.erase(0, 1);
  return t;
}

}  // namespace

bool PortionOf(const DiaryEntry& item, double amount, AmountUnit unit, Portion& out) {
  if (amount <= 0) return false;
  // Grams are measured against perServing[1], the other units against perServing[0].
  const ServingFactor f =
      ComputeServingFactor(unit, static_cast<float>(amount),
                           unit == AmountUnit::kGrams ? item.perServing[1] : item.perServing[0]);
  // The portion is written only after this test, so a refused amount leaves the caller's portion
  // as it was.
  if (f.status != FactorStatus::kOk || f.factor <= 0 || f.factor > 327.67f) return false;
  out.amount = amount;
  out.unit = unit;
  out.factor = f.factor;
  out.lastTaken = false;
  return true;
}

Portion DefaultPortion(const Diary& d, const DiaryEntry& item) {
  Portion own{item.amount, item.unit, item.factor, false};
  // Searched from the end, so the match stored last wins; an empty diary starts at -1 and falls
  // through to the item's own amount.
  for (long i = d.count() - 1; i >= 0; --i) {
    const DiaryEntry& e = d.entries[static_cast<size_t>(i)];
    if (e.kind != EntryKind::kItem || e.categoryFile != item.categoryFile ||
        e.foodName != item.foodName)
      continue;
    Portion p;
    // The old amount and unit are kept but the factor is worked out again from this item's
    // serving. If that fails the search ends here: older entries are not tried.
    if (!PortionOf(item, e.amount, e.unit, p)) return own;
    p.lastTaken = true;
    return p;
  }
  return own;
}

void SetDefaultPortions(const SharedMeal& m, Diner& d) {
  d.portions.clear();
  for (const DiaryEntry& item : m.items)
    d.portions.push_back(d.diary != nullptr ? DefaultPortion(*d.diary, item)
                                            : Portion{item.amount, item.unit, item.factor});
}

// The copy brings the food and serving along; day, meal and portion then replace the dish's. The
// index must lie within both items and portions, which EntriesFor sees to.
DiaryEntry EntryFor(const SharedMeal& m, const Diner& d, size_t i) {
  DiaryEntry e = m.items[i];
  const Portion& p = d.portions[i];
  e.kind = EntryKind::kItem;
  e.date = m.day;
  e.meal = m.meal;
  e.amount = p.amount;
  e.unit = p.unit;
  e.factor = p.factor;
  // Scaling comes after the factor is set, so that the amounts eaten follow this person's portion
  // and not the dish's.
  ScaleEntry(e);
  return e;
}

std::vector<DiaryEntry> EntriesFor(const SharedMeal& m, const Diner& d) {
  std::vector<DiaryEntry> out;
  for (size_t i = 0; i < m.items.size() && i < d.portions.size(); ++i)
    out.push_back(EntryFor(m, d, i));
  return out;
}

DinerStanding StandingOf(const SharedMeal& m, const Diner& d) {
  DinerStanding st;
  // A diner without a diary gets a standing of zeros with no limits passed.
  if (d.diary == nullptr) return st;
  st.day = ComputeDayTotals(*d.diary, m.day).nutrients;
  for (const DiaryEntry& e : EntriesFor(m, d)) AddToTotal(st.day, e.eaten);
  st.calorieNeed = d.calorieNeed;
  // With a need of 2000 and a day of 2500 calories this gives 125; without a need the division is
  // skipped.
  if (st.calorieNeed > 0) st.caloriePercent = 100.0 * st.day[0] / st.calorieNeed;
  st.limits = CheckPersonLimits(d.saved, st.day);
  return st;
}

std::string PortionText(const Portion& p) {
  DiaryEntry e;
  e.amount = p.amount;
  e.unit = p.unit;
  return AmountText(e);
}

std::string LimitsText(const Diner& d, const DinerStanding& st) {
  if (st.limits.over.empty()) return "";
  std::string t = Name(d.entry) + " would be above the " + st.limits.limitsName + ":";
  for (size_t i = 0; i < st.limits.over.size(); ++i) {
    const LimitPassed& l = st.limits.over[i];
    t += std::string(i == 0 ? " " : ", ") + std::string(records::InfoAt(l.nutrient).diaryLabel) +
         " " + Plain(l.limit) + " (" + Plain(l.amount) + ")";
  }
  return t;
}

const std::vector<SharedKey>& SharedKeys() {
  // The arrow pairs have one entry for two actions: kUp also stands for kDown, and kNextItem for
  // kPrevItem, so a search of the table for the other one finds nothing.
  static const std::vector<SharedKey> kKeys = {
      {22, SharedAction::kUp, "\x18 \x19", "person"},
      {22, SharedAction::kToggle, "Space", "log for them or not"},
      {22, SharedAction::kNextItem, "\x1B \x1A", "item shown"},
      {22, SharedAction::kPortion, "E", "change the portion"},
      {23, SharedAction::kStore, "Enter", "store for every [X]"},
      {23, SharedAction::kGiveUp, "Esc", "give up"},
      {23, SharedAction::kHelp, "F1", "help"},
  };
  return kKeys;
}

SharedAction SharedActionOf(const Key& k) {
  // Extended keys come first, because their code is in the second character and the one-character
  // test below would turn them away.
  if (IsExtended(k)) {
    switch (static_cast<unsigned char>(k[1])) {
      case scan::kUp:
        return SharedAction::kUp;
      case scan::kDown:
        return SharedAction::kDown;
      case scan::kLeft:
      case scan::kPgUp:
        return SharedAction::kPrevItem;
      case scan::kRight:
      case scan::kPgDn:
        return SharedAction::kNextItem;
      case scan::kF1:
        return SharedAction::kHelp;
      default:
        return SharedAction::kNone;
    }
  }
  if (k.size() != 1) return SharedAction::kNone;
  switch (k[0]) {
    case ' ':
      return SharedAction::kToggle;
    case 'E':
    case 'e':
      return SharedAction::kPortion;
    case code::kEnter:
      return SharedAction::kStore;
    case code::kEscape:
      return SharedAction::kGiveUp;
    case '?':
      return SharedAction::kHelp;
    default:
      return SharedAction::kNone;
  }
}

// Moves wrap round: with 3 persons, up from row 0 goes to 2 and down from 2 goes to 0. An empty
// list leaves its position alone.
void ApplyMove(SharedMeal& m, SharedAction a) {
  const int persons = static_cast<int>(m.diners.size());
  const int items = static_cast<int>(m.items.size());
  if (a == SharedAction::kUp && persons > 0) m.row = m.row == 0 ? persons - 1 : m.row - 1;
  if (a == SharedAction::kDown && persons > 0) m.row = m.row + 1 >= persons ? 0 : m.row + 1;
  if (a == SharedAction::kPrevItem && items > 0) m.item = m.item == 0 ? items - 1 : m.item - 1;
  if (a == SharedAction::kNextItem && items > 0) m.item = m.item + 1 >= items ? 0 : m.item + 1;
}

// Gives indexes into m.diners, so they hold only while that list keeps its order.
std::vector<size_t> ChosenDiners(const SharedMeal& m) {
  std::vector<size_t> out;
  for (size_t i = 0; i < m.diners.size(); ++i)
    if (m.diners[i].chosen) out.push_back(i);
  return out;
}

}  // namespace nutra
