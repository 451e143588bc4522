/*
 * Clones and saves the damage that one flesh protocol contributes.
 */
#include "data/BuffFleshProtocol.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffFleshProtocol::Clone() const
{
    auto copy = std::static_pointer_cast<BuffFleshProtocol>(Buff::Clone());
    // Each held copy counts with its own value: copies of 1 and 2 add 3 in total.
    copy->nbDamage = nbDamage;
    return copy;
}

void BuffFleshProtocol::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("nbDamage", nbDamage);
}

} // namespace Cindral::Dungeon::Data
