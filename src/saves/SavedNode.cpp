/*
 * Builds and serializes the record of one grid entity. The Get overloads chain: the one with an
 * entity and the one without a GUID both go through the first, so the data list is filled in a
 * single place.
 */
#include "saves/SavedNode.h"

#include "platform/serialization/Archive.h"
#include "saves/ISaveable.h"
#include "saves/ISavedInjectable.h"
#include "saves/SaveChecks.h"
#include "saves/SavedEntity.h"

namespace Cindral::Saves {

SavedNode::SavedNode() = default;
SavedNode::~SavedNode() = default;

std::shared_ptr<SavedNode> SavedNode::Get(const Brasswick::Engine::Guid& guid, const ISaveable& saveable)
{
    auto node = std::make_shared<SavedNode>();
    node->guid = guid;
    node->data = saveable.GetData();
    return node;
}

std::shared_ptr<SavedNode> SavedNode::Get(const Brasswick::Engine::Guid& guid,
                                          std::shared_ptr<Dungeon::Entities::IEntity> entity, const ISaveable& saveable)
{
    auto node = Get(guid, saveable);
    // The other overloads leave savedEntity null; the battle restore skips a dynamic node that has
    // none, as there is nothing to spawn.
    node->savedEntity = std::make_shared<SavedEntity>(std::move(entity));
    return node;
}

std::shared_ptr<SavedNode> SavedNode::Get(const ISaveable& saveable)
{
    return Get(Brasswick::Engine::Guid(), saveable);
}

void SavedNode::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("guid", guid);
    archive.Field("savedEntity", savedEntity);
    // Handed back by position to the component's Inject, which takes what it is given.
    SaveChecks::Items(archive, "data", data);
}

} // namespace Cindral::Saves
