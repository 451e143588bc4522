/*
 * Takes fixed amounts off a target's two armour pools and carries those amounts through clones and
 * saves. Apply leaves the buff itself unchanged, so each call lowers the pools again.
 */
#include "data/BuffArmorBreaker.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffArmorBreaker::Clone() const
{
    auto copy = std::static_pointer_cast<BuffArmorBreaker>(Buff::Clone());
    copy->energyDecrease = energyDecrease;
    copy->physicalDecrease = physicalDecrease;
    return copy;
}

void BuffArmorBreaker::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("energyDecrease", energyDecrease);
    archive.Field("physicalDecrease", physicalDecrease);
}

void BuffArmorBreaker::Apply(Entities::INodeDestroyable* target) const
{
    Entities::EntityLife* life = target ? target->GetLife() : nullptr;
    // Covers a null target as well as one without life.
    if (!life) return;
    // The pools clamp at 0 themselves.
    life->Decrease(Entities::EntityLife::TYPE::ARMOR_ENERGETIC, energyDecrease);
    // With both amounts at 1, armour of 4 energetic and 0 physical ends at 3 and 0.
    life->Decrease(Entities::EntityLife::TYPE::ARMOR_PHYSICAL, physicalDecrease);
}

} // namespace Cindral::Dungeon::Data
