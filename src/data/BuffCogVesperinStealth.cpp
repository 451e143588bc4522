/*
 * Lends its holder a separate stealth buff, built on demand, and supplies the task for the start
 * of battle. Clones and saves carry the GUIDs and the bonus but not the built stealth.
 */
#include "data/BuffCogVesperinStealth.h"

#include "data/BuffMorvaneInfiltratorStealth.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffCogVesperinStealthAdd.h"

namespace Cindral::Dungeon::Data {

BuffCogVesperinStealth::BuffCogVesperinStealth() = default;
BuffCogVesperinStealth::~BuffCogVesperinStealth() = default;

const std::shared_ptr<BuffMorvaneInfiltratorStealth>& BuffCogVesperinStealth::GetStealthBuff()
{
    // Once built, the stealth is kept as it is: a `buffGuid` set later does not reach it.
    if (!buff) {
        buff = std::make_shared<BuffMorvaneInfiltratorStealth>();
        // Buffs compare by GUID, so a stealth rebuilt after a load equals the one lent before. A
        // fresh GUID here would break that match.
        buff->guid = buffGuid;
        buff->nbTurn = 1;
        buff->decreaseBehaviour = DECREASE_BEHAVIOUR::BASE_ATTACK;
        buff->triggerAddTask = false;
    }
    return buff;
}

std::shared_ptr<Buff> BuffCogVesperinStealth::Clone() const
{
    auto copy = std::static_pointer_cast<BuffCogVesperinStealth>(Buff::Clone());
    copy->buffGuid = buffGuid;
    copy->criticalGuid = criticalGuid;
    copy->criticalBonus = criticalBonus;
    return copy;
}

void BuffCogVesperinStealth::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("buffGuid", buffGuid);
    archive.Field("criticalGuid", criticalGuid);
    archive.Field("criticalBonus", criticalBonus);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffCogVesperinStealth::NewTaskStartBattle()
{
    return std::make_shared<Buffs::Tasks::TaskBuffCogVesperinStealthAdd>();
}

} // namespace Cindral::Dungeon::Data
