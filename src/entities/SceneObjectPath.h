#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <string>

namespace Cindral::Dungeon::Entities {

// How logs name an authored object so the room's author finds it: "Scene:Parent/Object".
inline std::string SceneObjectPath(const Brasswick::Engine::GameObject& object)
{
    std::string path = object.Name();
    for (const auto* parent = object.Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
    const auto* scene = object.GetScene();
    return scene ? scene->Name() + ":" + path : path;
}

} // namespace Cindral::Dungeon::Entities
