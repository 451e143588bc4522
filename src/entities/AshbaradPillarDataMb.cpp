/*
 * Reads the interactive object paths of a pillar placement, checks them and resolves them for the
 * pillar's entity. Loading keeps only the text. The paths are not cleared after use, so OnSetup
 * can rebuild the entity's list from them each time.
 */
#include "entities/AshbaradPillarDataMb.h"

#include "entities/INodeInteractive.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <string_view>

namespace Cindral::Dungeon::Entities {

Brasswick::Engine::GameObject* AshbaradPillarDataMb::FindObject(const std::string& path) const
{
    return FindByPath(GetGameObject(), path);
}

void AshbaradPillarDataMb::LoadEntity(const Brasswick::Engine::FieldReader& authored)
{
    EntityDataMb::LoadEntity(authored);
    if (authored.Has("nodeInterractives")) interactivePaths = authored.GetStringList("nodeInterractives");
}

void AshbaradPillarDataMb::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    EntityDataMb::CheckFieldPaths(fields);
    for (const std::string& path : interactivePaths) {
        if (!FindObject(path)) fields.Fail("entity", "nodeInterractives: no object '" + path + "'");
    }
}

void AshbaradPillarDataMb::OnSetup()
{
    // Emptied first, so a repeated set-up does not list the same objects twice.
    entity->nodeInterractives.clear();
    for (const std::string& path : interactivePaths) {
        Brasswick::Engine::GameObject* object = FindObject(path);
        auto* interactive = object ? object->GetComponent<INodeInteractive>() : nullptr;
        if (!interactive) {
            Brasswick::Engine::Log::Warning("AshbaradPillarDataMb on '" + GetGameObject()->Name() + "': nodeInterractives: '" +
                                            path + "' has no interactive part; left out");
            continue;
        }
        // Entries left out leave no gap: of three paths with a plain object second, the entity
        // gets two pointers, the second of them from path three. Positions therefore need not
        // match the authored list.
        entity->nodeInterractives.push_back(interactive);
    }
}

} // namespace Cindral::Dungeon::Entities
