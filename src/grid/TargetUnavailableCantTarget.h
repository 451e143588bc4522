#pragma once

#include "data/ActionErrorConfig.h"
#include "grid/ITargetUnavailable.h"

namespace Cindral::Dungeon::Grids {

// In the area, but the rule itself refuses the candidate, with its reason.
template <class S, class T>
class TargetUnavailableCantTarget : public ITargetUnavailable<S, T> {
public:
    TargetUnavailableCantTarget(S* source, T* target, Data::ActionErrorConfig::ERROR error)
        : ITargetUnavailable<S, T>(source, target), error(error)
    {
    }

    const Data::ActionErrorConfig::ERROR error;
};

} // namespace Cindral::Dungeon::Grids
