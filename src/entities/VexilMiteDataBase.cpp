#include "entities/VexilMiteDataBase.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void VexilMiteDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityControllableDataBase::Serialize(archive);
    archive.Field("miteHealth", miteHealth);
}

} // namespace Cindral::Dungeon::Entities
