#include "dietlog/food_habits.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

#include "base/text.h"

namespace nutra {
namespace {

constexpr long kYear = 365;

// An item's weight in the standing: a week counts eight times a day a year ago.
int Weight(long age) {
  return age <= 7 ? 8 : age <= 30 ? 4 : age <= 90 ? 2 : 1;
}

struct Logged {
  int weight = 0;
  long order = 0;  // 0 the item logged last, 1 the one before ...
};

}  // namespace

FoodHabits ReadFoodHabits(const Diary& diary, const FoodCatalog& catalog, const CalendarDate& today,
                          size_t recentCount) {
  FoodHabits h;
  // The diary's foods of the last year, by category file and name, newest first.
  std::map<std::string, std::unordered_map<std::string, Logged>> byFile;
  const long now = DaySerial(today);
  long order = 0;
  for (auto day = diary.byDay.rbegin(); day != diary.byDay.rend(); ++day) {
    const long age = now - day->first;
    if (age > kYear) break;
    for (auto i = day->second.rbegin(); i != day->second.rend(); ++i) {
      const DiaryEntry& e = diary.entries[static_cast<size_t>(*i)];
      if (e.kind != EntryKind::kItem) continue;
      auto [it, added] = byFile[Upper(e.categoryFile)].try_emplace(e.foodName, Logged{0, order});
      it->second.weight += Weight(std::max(0L, age));
      ++order;
    }
  }
  if (byFile.empty()) return h;
  h.standing.assign(catalog.foods.size(), 0);
  std::vector<std::pair<long, int>> recent;  // (order, food)
  std::vector<const std::unordered_map<std::string, Logged>*> ofCategory;
  for (const FoodCategory& k : catalog.categories) {
    auto file = byFile.find(Upper(k.fileName));
    ofCategory.push_back(file == byFile.end() ? nullptr : &file->second);
  }
  for (size_t i = 0; i < catalog.foods.size(); ++i) {
    const CatalogFood& f = catalog.foods[i];
    const auto* names = ofCategory[static_cast<size_t>(f.category)];
    if (names == nullptr) continue;
    auto it = names->find(f.name);
    if (it == names->end()) continue;
    h.standing[i] = static_cast<uint16_t>(std::clamp(it->second.weight, 1, 0xFFFF));
    recent.emplace_back(it->second.order, static_cast<int>(i));
  }
  std::sort(recent.begin(), recent.end());
  for (size_t k = 0; k < recent.size() && k < recentCount; ++k)
    h.recent.push_back(recent[k].second);
  return h;
}

}  // namespace nutra
