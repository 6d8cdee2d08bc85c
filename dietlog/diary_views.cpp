#include "dietlog/dietlog_screens.h"
#include "dietlog/trend_entry.h"

namespace nutra {

// Views over more than one day add themselves here: a key on the day screen (one of the
// letters it leaves free: V, M, Y, K, R, L, N, S, U, X; H is the help, as F1 and ?) and,
// optionally, a line on the menu. The weights of the month are W in the views.
const std::vector<DiaryView>& DiaryViews() {
  static const std::vector<DiaryView> kViews = {
      {'V', "Week, month and year views, top foods, weight trend", OpenTrendViews},
      {'K', nullptr, OpenWeekView},
      {'M', nullptr, OpenMonthView},
      {'Y', nullptr, OpenYearView},
      {'R', nullptr, OpenTopFoods},
  };
  return kViews;
}

}  // namespace nutra
