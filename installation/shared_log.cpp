#include "installation/shared_log.h"

#include <algorithm>
#include <numeric>

namespace nutra {
namespace {

// The order the diaries are locked in: by file, so that two programs logging for the same
// persons take their locks in the same order.
std::vector<size_t> LockOrder(const std::vector<SharedLogTarget>& targets) {
  std::vector<size_t> order(targets.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return targets[a].store->diary.dosPath < targets[b].store->diary.dosPath;
  });
  return order;
}

void CloseAll(std::vector<SharedLogTarget>& targets) {
  for (SharedLogTarget& t : targets) t.store->files.Close(t.store->diarySlot);
}

// The refusal of target i: every diary closed (the locks with them); a diary another program
// changed is read again.
void Refuse(std::vector<SharedLogTarget>& targets, size_t i, Status why, const CalendarDate& day,
            SharedLogResult& r) {
  CloseAll(targets);
  r.refused = static_cast<int>(i);
  if (why.is(Status::Code::kChanged)) {
    const DiaryChange c = CompleteChange(*targets[i].store, why, day);
    r.refusedReadAgain = c.readAgain;
    r.refusedLost = c.lost;
  }
  r.why = std::move(why);
}

}  // namespace

SharedLogResult LogForSeveral(std::vector<SharedLogTarget>& targets, const CalendarDate& day,
                              int lockWaitMs) {
  SharedLogResult r;
  r.holds.assign(targets.size(), false);
  r.changes.resize(targets.size());
  const std::vector<size_t> order = LockOrder(targets);
  for (size_t i : order) {
    DiaryStore& s = *targets[i].store;
    Status d = OpenDiaryForAppend(s.files, s.diarySlot, s.diary, targets[i].entries, lockWaitMs);
    if (!d.ok()) {
      Refuse(targets, i, std::move(d), day, r);
      return r;
    }
  }
  for (size_t i : order) {
    DiaryStore& s = *targets[i].store;
    Status d = WriteBehindCount(s.files, s.diarySlot, s.diary, targets[i].entries);
    if (!d.ok()) {
      Refuse(targets, i, std::move(d), day, r);
      return r;
    }
  }
  for (size_t i : order) {
    DiaryStore& s = *targets[i].store;
    Status d = CountAppended(s.files, s.diarySlot, s.diary, targets[i].entries);
    if (!d.ok()) {
      Refuse(targets, i, std::move(d), day, r);
      break;
    }
    r.holds[i] = true;
  }
  CloseAll(targets);
  for (size_t i = 0; i < targets.size(); ++i)
    if (r.holds[i]) r.changes[i] = CompleteChange(*targets[i].store, Status{}, day);
  return r;
}

}  // namespace nutra
