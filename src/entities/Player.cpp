#include "entities/Player.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void Player::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("factionType", factionType);
}

} // namespace Cindral::Dungeon::Entities
