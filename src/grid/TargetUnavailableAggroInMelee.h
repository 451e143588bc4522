#pragma once

#include "data/ActionErrorConfig.h"
#include "grid/ITargetUnavailable.h"

namespace Cindral::Dungeon::Grids {

// The source is held in melee by this unit: a ranged skill may target no one.
template <class S, class T>
class TargetUnavailableAggroInMelee : public ITargetUnavailable<S, T> {
public:
    TargetUnavailableAggroInMelee(S* source, T* target) : ITargetUnavailable<S, T>(source, target) {}

    const Data::ActionErrorConfig::ERROR error = Data::ActionErrorConfig::ERROR::IS_AGGRO_IN_MELEE;
};

} // namespace Cindral::Dungeon::Grids
