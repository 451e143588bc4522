#include "entities/VexilMiteDataBase.h"

#include "platform/serialization/Archive.h"

#include <string>

namespace Cindral::Dungeon::Entities {

void VexilMiteDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityControllableDataBase::Serialize(archive);
    archive.Field("miteHealth", miteHealth);
    // Every member stands for a share of the life pool: a share of nothing leaves no member alive.
    if (archive.IsReading() && archive.ReadsContentFile() && miteHealth <= 0) {
        archive.Warn("miteHealth " + std::to_string(miteHealth) + " is not above 0; the swarm's members hold no life");
    }
}

} // namespace Cindral::Dungeon::Entities
