/*
 * Reads the entities' shared configuration asset from the "entityConfig" scene field and keeps a
 * shared reference to it for the library's users.
 */
#include "entities/EntityLibrary.h"

#include "entities/EntityConfig.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::Libraries {

EntityLibrary::EntityLibrary() = default;
EntityLibrary::~EntityLibrary() = default;

void EntityLibrary::LoadFields(const Engine::FieldReader& fields)
{
    entityConfig = fields.GetAsset<Cindral::Dungeon::Entities::EntityConfig>("entityConfig");
}

} // namespace Brasswick::Libraries
