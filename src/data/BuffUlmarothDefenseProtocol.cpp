/*
 * Copies and archives a buff that carries two armour amounts and creates no tasks of its own.
 */
#include "data/BuffUlmarothDefenseProtocol.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffUlmarothDefenseProtocol::Clone() const
{
    // The cast is unchecked, so the base clone must be an object of this very class.
    auto copy = std::static_pointer_cast<BuffUlmarothDefenseProtocol>(Buff::Clone());
    copy->armorPhys = armorPhys;
    copy->armorEner = armorEner;
    return copy;
}

void BuffUlmarothDefenseProtocol::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("armorPhys", armorPhys);
    archive.Field("armorEner", armorEner);
}

} // namespace Cindral::Dungeon::Data
