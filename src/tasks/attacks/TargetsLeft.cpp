/*
 * Computes an ordered difference of two target lists, comparing units by pointer.
 */
#include "tasks/attacks/TargetsLeft.h"

#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"

#include <algorithm>
#include <unordered_set>

namespace Cindral::Dungeon::Attacks::Tasks {

std::vector<Entities::INodeDestroyable*> TargetsLeft::Between(const Grids::TargetDestroyableSearch* before,
                                                              const Grids::TargetDestroyableSearch& after)
{
    std::vector<Entities::INodeDestroyable*> left;
    // Without an earlier search nothing was marked, so the result is empty.
    if (!before) return left;
    std::unordered_set<Entities::INodeDestroyable*> held;
    for (const auto& info : after.GetTargets()) {
        if (info && info->GetTarget()) held.insert(info->GetTarget());
    }
    for (const auto& info : before->GetTargets()) {
        Entities::INodeDestroyable* unit = info ? info->GetTarget() : nullptr;
        // The search through left drops repeats while keeping the order: A, B, A, C before and B
        // after gives A, C.
        if (!unit || held.contains(unit) || std::find(left.begin(), left.end(), unit) != left.end()) continue;
        left.push_back(unit);
    }
    return left;
}

} // namespace Cindral::Dungeon::Attacks::Tasks
