#include "entities/Player.h"

#include "entities/Faction.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void Player::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("faction", faction);
    archive.Field("isControllable", isControllable);
}

} // namespace Cindral::Dungeon::Entities
