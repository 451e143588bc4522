/*
 * Copies and archives three reanimation values and hands out a new task for each of four triggers.
 * Battle start and adding share one task type, while battle end and the dead holder's turn start
 * share the other, so a change to either task class reaches two events.
 */
#include "data/BuffReanimationProtocolBeginTurn.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffReanimationProtocol.h"
#include "tasks/buffs/TaskBuffReanimationProtocolAdd.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffReanimationProtocolBeginTurn::Clone() const
{
    auto copy = std::static_pointer_cast<BuffReanimationProtocolBeginTurn>(Buff::Clone());
    copy->reanimationMax = reanimationMax;
    copy->reanimationHeal = reanimationHeal;
    // The running count travels with the copy: a source whose count is 2 gives a copy whose count
    // is 2, not the default 0.
    copy->reanimationCount = reanimationCount;
    return copy;
}

void BuffReanimationProtocolBeginTurn::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("reanimationMax", reanimationMax);
    archive.Field("reanimationHeal", reanimationHeal);
    archive.Field("reanimationCount", reanimationCount);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffReanimationProtocolBeginTurn::NewTaskStartBattle()
{
    return std::make_shared<Buffs::Tasks::TaskBuffReanimationProtocolAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffReanimationProtocolBeginTurn::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffReanimationProtocolAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffReanimationProtocolBeginTurn::NewTaskEndBattle()
{
    return std::make_shared<Buffs::Tasks::TaskBuffReanimationProtocol>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffReanimationProtocolBeginTurn::NewTaskBeginTurnDead()
{
    return std::make_shared<Buffs::Tasks::TaskBuffReanimationProtocol>();
}

} // namespace Cindral::Dungeon::Data
