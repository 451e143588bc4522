/*
 * Supplies the damage increase that units receive on entering the side's range and lose on leaving
 * it. GetGeneratedBuffs() builds one buff on first request and keeps it in `buff`, so later
 * requests see the same object. That object is saved with the side's buff, while a clone starts
 * from `nbDamage`.
 */
#include "data/BuffPlayerLumivellDamageIncrease.h"

#include "data/Attribute.h"
#include "data/AttributeReceiveDamageEnergeticIncrease.h"
#include "data/AttributeReceiveDamagePhysicalIncrease.h"
#include "data/BuffDamageIncrease.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffPlayerLumivellDamageIncreaseEnter.h"
#include "tasks/buffs/TaskBuffPlayerLumivellDamageIncreaseExit.h"

namespace Cindral::Dungeon::Data {

BuffPlayerLumivellDamageIncrease::BuffPlayerLumivellDamageIncrease() = default;
BuffPlayerLumivellDamageIncrease::~BuffPlayerLumivellDamageIncrease() = default;

std::vector<std::shared_ptr<BuffDamageIncrease>> BuffPlayerLumivellDamageIncrease::GetGeneratedBuffs()
{
    // Built once and then reused, so `nbDamage` must be set before the first call. With 3 at that
    // time both modifiers hold 3.0, and setting `nbDamage` to 5 afterwards still returns the buff
    // with 3.0.
    if (!buff) {
        const Brasswick::Engine::Guid id = GetGuid();
        const auto value = static_cast<float>(nbDamage);
        buff = std::make_shared<BuffDamageIncrease>();
        buff->guid = id;
        buff->nbTurn = -1;
        // Energetic and physical damage need a modifier each, as they are separate attributes;
        // both get the full value, not half of it.
        buff->AddModifier(Attribute::CreateDefault<AttributeReceiveDamageEnergeticIncrease>(id, value));
        buff->AddModifier(Attribute::CreateDefault<AttributeReceiveDamagePhysicalIncrease>(id, value));
    }
    return {buff};
}

std::shared_ptr<Buff> BuffPlayerLumivellDamageIncrease::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerLumivellDamageIncrease>(Buff::Clone());
    copy->nbDamage = nbDamage;
    return copy;
}

void BuffPlayerLumivellDamageIncrease::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("nbDamage", nbDamage);
    // Saving the generated buff keeps its identity and values after a load: a restored `buff` is
    // not null, so GetGeneratedBuffs() does not rebuild it.
    archive.Field("buff", buff);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerLumivellDamageIncrease::NewTaskLumivellEnter()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerLumivellDamageIncreaseEnter>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerLumivellDamageIncrease::NewTaskLumivellExit()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerLumivellDamageIncreaseExit>();
}

} // namespace Cindral::Dungeon::Data
