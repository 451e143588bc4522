/*
 * Copies and saves the side's movement bonus on top of what the attribute modifier base handles.
 */
#include "data/BuffPlayerUpdateMovement.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffPlayerUpdateMovement::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerUpdateMovement>(BuffPlayerAttributeModifier::Clone());
    copy->movement = movement;
    return copy;
}

void BuffPlayerUpdateMovement::Serialize(Brasswick::Engine::Archive& archive)
{
    // Skipping this base call would leave the modifier's own state out of the save.
    BuffPlayerAttributeModifier::Serialize(archive);
    archive.Field("movement", movement);
}

} // namespace Cindral::Dungeon::Data
