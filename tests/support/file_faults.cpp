/*
 * Makes chosen opens and writes of a FileSystem fail. The plan of faults lives inside the fault
 * source installed on the file system, so InjectFault and FaultFired find it again through the
 * FileSystem alone, with no global state. ClearFaults removes source and plan together, which also
 * resets the fired flag.
 */
#include "tests/support/file_faults.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace nutra::test {
namespace {

struct Fault {
  FileSystem::FaultOp op;
  long at;  // the count of that operation that fails
  FileError kind;
  bool persistent;
};

struct FaultPlan {
  std::vector<Fault> faults;
  bool fired = false;
};

// The fault source installed on a file system; the plan is found again through it.
struct FaultHook {
  // Shared because copies of the hook must see the same fault list and set the same fired flag.
  std::shared_ptr<FaultPlan> plan;
  FileError operator()(FileSystem::FaultOp op, long count) const {
    for (const Fault& f : plan->faults) {
      if (f.op == op && (count == f.at || (f.persistent && count > f.at))) {
        plan->fired = true;
        return f.kind;
      }
    }
    return FileError::kNone;
  }
};

const FaultPlan* PlanOf(const FileSystem& files) {
  // target gives null when no source is set or the source is of another type.
  const FaultHook* hook = files.faultSource().target<FaultHook>();
  return hook ? hook->plan.get() : nullptr;
}

FaultPlan& PlanFor(FileSystem& files) {
  if (PlanOf(files) == nullptr) files.SetFaultSource(FaultHook{std::make_shared<FaultPlan>()});
  return *files.faultSource().target<FaultHook>()->plan;
}

}  // namespace

void InjectFault(FileSystem& files, FileSystem::FaultOp op, long nth, FileError kind,
                 bool persistent) {
  // Faults are stored as absolute counts: after 12 writes, nth = 3 fails write 15.
  const long now = op == FileSystem::FaultOp::kOpen ? files.opens() : files.writes();
  PlanFor(files).faults.push_back(Fault{op, now + nth, kind, persistent});
}

void ClearFaults(FileSystem& files) {
  files.SetFaultSource(nullptr);
}

bool FaultFired(const FileSystem& files) {
  const FaultPlan* plan = PlanOf(files);
  return plan != nullptr && plan->fired;
}

long ForEachWritePoint(const std::function<bool(long k)>& attempt) {
  constexpr long kMostPoints = 1000000;  // an operation that never ends writing is a fault
  for (long k = 1; k <= kMostPoints; ++k) {
    // If attempt 5 is the first in which no fault fired, 4 write points failed.
    if (!attempt(k)) return k - 1;
    if (::testing::Test::HasFailure()) return k;
  }
  ADD_FAILURE() << "the operation was still writing after " << kMostPoints << " writes";
  return kMostPoints;
}

}  // namespace nutra::test
