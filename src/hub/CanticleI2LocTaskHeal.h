#pragma once

#include "tasks/buffs/TaskCanticleExecuteHeal.h"
#include "hub/CanticleI2LocTask.h"

namespace Cindral::Hub {

// The health points the effect repairs.
class CanticleI2LocTaskHeal : public CanticleI2LocTask<Dungeon::Buffs::Tasks::TaskCanticleExecuteHeal> {
public:
    std::string GetValue(const Dungeon::Buffs::Tasks::TaskCanticleExecuteHeal& task) const override;
};

} // namespace Cindral::Hub
