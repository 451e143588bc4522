#pragma once

#include "tasks/buffs/TaskCanticleExecuteReduiceVessant.h"
#include "hub/CanticleI2LocTask.h"

namespace Cindral::Hub {

// How far the effect lowers the vessant gauge.
class CanticleI2LocTaskReduiceVessant : public CanticleI2LocTask<Dungeon::Buffs::Tasks::TaskCanticleExecuteReduiceVessant> {
public:
    std::string GetValue(const Dungeon::Buffs::Tasks::TaskCanticleExecuteReduiceVessant& task) const override;
};

} // namespace Cindral::Hub
