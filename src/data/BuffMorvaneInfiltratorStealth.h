#pragma once

#include "data/BuffStealth.h"

namespace Cindral::Dungeon::Data {

// The infiltrator's stealth. Here: the stealth kind under its own class, with no add task; the
// task that turns units to face their closest enemies comes with the buff tasks work.
class BuffMorvaneInfiltratorStealth : public BuffClass<BuffMorvaneInfiltratorStealth, BuffStealth> {
protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> GetTriggerAddTask() override { return nullptr; }
};

} // namespace Cindral::Dungeon::Data
