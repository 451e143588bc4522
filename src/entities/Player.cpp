#include "entities/Player.h"

#include "entities/Faction.h"
#include "platform/serialization/Archive.h"

#include <optional>

namespace Cindral::Dungeon::Entities {

void Player::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    if (archive.ReadsContentFile()) {
        // Content names the faction by its GUID text: absent or null is a side without one. A
        // GUID that names no loaded faction is reported by the content load itself.
        std::optional<std::string> named;
        archive.Field("faction", named);
        if (!named || named->empty()) archive.Fail("faction: a side needs a faction");
    }
    archive.Field("faction", faction);
    archive.Field("isControllable", isControllable);
    archive.Field("externalBehaviour", externalBehaviour);
}

} // namespace Cindral::Dungeon::Entities
