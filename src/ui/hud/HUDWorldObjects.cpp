/*
 * Instantiates a template for a battle HUD owner, clears its world pose and hangs it under the 3D
 * view's dynamic objects when there is a view. A failure is logged and comes back as null, so
 * callers must test the result.
 */
#include "ui/hud/HUDWorldObjects.h"

#include "framework/rendering/Engine3D.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"

#include <glm/gtc/quaternion.hpp>

namespace Cindral::Dungeon::UI {

Brasswick::Engine::GameObject* HUDWorldObjects::DynamicObjects()
{
    const Brasswick::Rendering::Engine3D* view = Battle::BattleManager::engine3D;
    return view ? view->dynamicObjects.Get() : nullptr;
}

Brasswick::Engine::GameObject* HUDWorldObjects::Create(std::string_view owner, const std::string& id, const std::string& prefab,
                                                       bool templatePose)
{
    const std::string who = std::string(owner) + " \"" + id + "\"";
    if (prefab.empty()) {
        Brasswick::Engine::Log::Warning(who + ": no template for a new id; nothing shown");
        return nullptr;
    }
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // Preset so that the warning below has a reason to print when there is no application and
    // Instantiate never runs.
    std::string error = "no application";
    Brasswick::Engine::GameObject* copy = app ? app->Scenes().Instantiate(prefab, nullptr, &error) : nullptr;
    if (!copy) {
        Brasswick::Engine::Log::Warning(who + ": cannot make '" + prefab + "': " + error);
        return nullptr;
    }
    Brasswick::Engine::Transform& transform = copy->GetTransform();
    // Rotation and scale are read before the reset below, which would otherwise overwrite the
    // template's own rotation.
    const glm::quat rotation = transform.LocalRotation();
    const glm::vec3 scale = transform.LocalScale();
    transform.SetPosition(glm::vec3(0.0f));
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (Brasswick::Engine::GameObject* root = DynamicObjects()) transform.SetParent(&root->GetTransform(), true);
    // This must follow the parenting, which recomputes the local values to keep the world pose.
    // With an unrotated root at x = 5, the copy ends at world x = 5 here, but stays at world x = 0
    // without templatePose.
    if (templatePose) {
        transform.SetLocalPosition(glm::vec3(0.0f));
        transform.SetLocalRotation(rotation);
        transform.SetLocalScale(scale);
    }
    return copy;
}

} // namespace Cindral::Dungeon::UI
