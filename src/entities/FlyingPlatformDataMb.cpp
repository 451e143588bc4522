/*
 * Reads a flying platform's placement from scene fields and applies it to the platform. Fields are
 * kept as object paths, which CheckFieldPaths tests and GetNode and Setup resolve. Setup then
 * copies the settings to the platform, has its record build the routes, and logs routes that
 * cannot be flown.
 */
#include "entities/FlyingPlatformDataMb.h"

#include "entities/FlyingPlatform.h"
#include "entities/FlyingPlatformData.h"
#include "entities/FlyingPlatformPath.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <string>

namespace Cindral::Dungeon::Entities {

void FlyingPlatformDataMb::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    PlatformDataMb::LoadFields(fields);
    nodePath = fields.GetString("node", nodePath);
    pathContainerPath = fields.GetString("pathContainer", pathContainerPath);
    activateEveryFullTurn = fields.GetBool("activateEveryFullTurn", activateEveryFullTurn);
}

void FlyingPlatformDataMb::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    PlatformDataMb::CheckFieldPaths(fields);
    if (!pathContainerPath.empty() && !FindBelow(pathContainerPath)) {
        fields.Fail("pathContainer", "no object '" + pathContainerPath + "' below this one");
    }
    // A placement that names no platform is allowed, so there is nothing more to check.
    if (nodePath.empty()) return;
    Brasswick::Engine::GameObject* object = FindBelow(nodePath);
    if (!object) fields.Fail("node", "no object '" + nodePath + "'");
    if (!object->GetComponent<FlyingPlatform>()) fields.Fail("node", "object '" + nodePath + "' has no FlyingPlatform");
}

Brasswick::Engine::GameObject* FlyingPlatformDataMb::FindBelow(const std::string& path) const
{
    // A single dot stands for this object itself, which a search among its children would not
    // give.
    if (path == ".") return GetGameObject();
    return GetGameObject()->FindChild(path);
}

FlyingPlatform* FlyingPlatformDataMb::GetNode() const
{
    // The lookup runs when the reference is empty and a path is known; its result is kept in the
    // mutable node, so later calls skip the search.
    if (!node.Get() && !nodePath.empty() && GetGameObject()) {
        if (Brasswick::Engine::GameObject* object = FindBelow(nodePath)) node = object->GetComponent<FlyingPlatform>();
    }
    return node.Get();
}

void FlyingPlatformDataMb::SetNode(FlyingPlatform* value)
{
    node = value;
    // Clearing the path keeps GetNode from going back to the scene's platform when the given one
    // is null or gone.
    nodePath.clear();
}

void FlyingPlatformDataMb::Setup()
{
    FlyingPlatform* platform = GetNode();
    if (!platform) return;
    SetupPlatform(*platform);
    // With no path given, a pathContainer assigned directly from code is kept.
    if (!pathContainerPath.empty()) {
        if (Brasswick::Engine::GameObject* points = FindBelow(pathContainerPath)) pathContainer = &points->GetTransform();
    }
    platform->pathContainer = pathContainer;
    platform->activateEveryFullTurn = activateEveryFullTurn;
    const auto& record = platform->GetFlyingPlatformData();
    // The routes must be built before the checks below, which read them from the record.
    record->SetupPaths(pathContainer, activateEveryFullTurn);
    // A platform with nowhere to fly never activates; the room's author is told which one.
    const std::string name = "[FlyingPlatform] '" + GetGameObject()->Name() + "', field 'pathContainer'";
    if (record->paths.empty()) {
        Brasswick::Engine::Log::Error(name + ": no paths");
        return;
    }
    for (std::size_t i = 0; i < record->paths.size(); ++i) {
        if (!record->paths[i]->points.empty()) continue;
        // Routes are stored one per child in the same order, so index i also finds the child whose
        // name goes into the message.
        const std::string path = pathContainer ? pathContainer->GetGameObject()->GetChild(i)->Name() : std::to_string(i);
        Brasswick::Engine::Log::Error(name + ", path '" + path + "': no points");
    }
}

} // namespace Cindral::Dungeon::Entities
