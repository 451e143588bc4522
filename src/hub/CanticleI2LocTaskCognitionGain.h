#pragma once

#include "tasks/buffs/TaskCanticleExecuteCognitionGain.h"
#include "hub/CanticleI2LocTask.h"

namespace Cindral::Hub {

// The cognition points the effect gives.
class CanticleI2LocTaskCognitionGain : public CanticleI2LocTask<Dungeon::Buffs::Tasks::TaskCanticleExecuteCognitionGain> {
public:
    std::string GetValue(const Dungeon::Buffs::Tasks::TaskCanticleExecuteCognitionGain& task) const override;
};

} // namespace Cindral::Hub
