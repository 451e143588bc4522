/*
 * Links a placement object to its EmergePlatform, named by a path, and sets that platform up.
 * LoadFields only stores the path; GetNode looks the platform up on first need and keeps a handle,
 * so Setup works whether the path or SetNode supplied it.
 */
#include "entities/EmergePlatformDataMb.h"

#include "entities/EmergePlatform.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Entities {

void EmergePlatformDataMb::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    PlatformDataMb::LoadFields(fields);
    nodePath = fields.GetString("node", nodePath);
}

void EmergePlatformDataMb::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    PlatformDataMb::CheckFieldPaths(fields);
    if (nodePath.empty()) return;
    Brasswick::Engine::GameObject* object = FindBelow(nodePath);
    if (!object) fields.Fail("node", "no object '" + nodePath + "'");
    if (!object->GetComponent<EmergePlatform>()) fields.Fail("node", "object '" + nodePath + "' has no EmergePlatform");
}

Brasswick::Engine::GameObject* EmergePlatformDataMb::FindBelow(const std::string& path) const
{
    if (path == ".") return GetGameObject();
    return GetGameObject()->FindChild(path);
}

EmergePlatform* EmergePlatformDataMb::GetNode() const
{
    // An empty handle is looked up again at each call, so a platform that is not found yet can
    // still be found later.
    if (!node.Get() && !nodePath.empty() && GetGameObject()) {
        if (Brasswick::Engine::GameObject* object = FindBelow(nodePath)) node = object->GetComponent<EmergePlatform>();
    }
    return node.Get();
}

void EmergePlatformDataMb::SetNode(EmergePlatform* value)
{
    node = value;
    // Without this, GetNode would go back to the old path once the given platform is null or
    // destroyed.
    nodePath.clear();
}

void EmergePlatformDataMb::Setup()
{
    EmergePlatform* platform = GetNode();
    if (!platform) return;
    SetupPlatform(*platform);
}

} // namespace Cindral::Dungeon::Entities
