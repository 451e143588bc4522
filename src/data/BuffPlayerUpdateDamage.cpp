/*
 * Copies and saves the side's damage bonus on top of what the attribute modifier base handles.
 */
#include "data/BuffPlayerUpdateDamage.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffPlayerUpdateDamage::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerUpdateDamage>(BuffPlayerAttributeModifier::Clone());
    // Without this line the copy would not take over the bonus set on the original.
    copy->damage = damage;
    return copy;
}

void BuffPlayerUpdateDamage::Serialize(Brasswick::Engine::Archive& archive)
{
    BuffPlayerAttributeModifier::Serialize(archive);
    archive.Field("damage", damage);
}

} // namespace Cindral::Dungeon::Data
