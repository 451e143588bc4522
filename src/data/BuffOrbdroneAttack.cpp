/*
 * Carries nbDamage through copies and saves, on top of the fields Buff handles itself.
 */
#include "data/BuffOrbdroneAttack.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffOrbdroneAttack::Clone() const
{
    // The cast is unchecked: it relies on Buff::Clone giving back an object of this same class.
    auto copy = std::static_pointer_cast<BuffOrbdroneAttack>(Buff::Clone());
    copy->nbDamage = nbDamage;
    return copy;
}

void BuffOrbdroneAttack::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("nbDamage", nbDamage);
}

} // namespace Cindral::Dungeon::Data
