/*
 * Serializes the map from entity kind to definition and looks kinds up in it without inserting, so
 * an absent kind and an entry holding null both give null.
 */
#include "entities/VexilsConfig.h"

#include "entities/EntityControllableDataBase.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

VexilsConfig::VexilsConfig() = default;
VexilsConfig::~VexilsConfig() = default;

void VexilsConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("vexils", vexils);
}

std::shared_ptr<EntityControllableDataBase> VexilsConfig::GetConfig(EntityDataBase::TYPE type) const
{
    const auto found = vexils.find(type);
    return found == vexils.end() ? nullptr : found->second;
}

} // namespace Cindral::Dungeon::Entities
