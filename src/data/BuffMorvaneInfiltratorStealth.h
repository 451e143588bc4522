#pragma once

#include "data/BuffStealth.h"

namespace Cindral::Dungeon::Data {

// The infiltrator's stealth: when added it turns units to face their closest enemies.
class BuffMorvaneInfiltratorStealth : public BuffClass<BuffMorvaneInfiltratorStealth, BuffStealth> {
protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> GetTriggerAddTask() override;
};

} // namespace Cindral::Dungeon::Data
