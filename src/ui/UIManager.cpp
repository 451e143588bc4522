/*
 * Makes and removes HUDs that follow a scene object, and keeps the registry of mission panels.
 * AddHud instantiates the template under the container, sets what to follow and enters the HUD in
 * the container's list; RemoveHud undoes both. The panel list holds references that read as null
 * once a panel is destroyed, and registering or unregistering sweeps those out.
 */
#include "ui/UIManager.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIHud.h"
#include "ui/UIHudContainer.h"

#include <algorithm>
#include <string>

namespace Cindral::UI {

UIHud* UIManager::AddHud(UIHudContainer* container, std::string_view hudTemplate, Brasswick::Engine::GameObject* target,
                         Brasswick::Engine::Camera* camera)
{
    if (!container || !container->GetGameObject()) return nullptr;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // Reported as it stands when there is no application; otherwise Instantiate is given the
    // string for its own reason.
    std::string error = "no application";
    Brasswick::Engine::GameObject* copy =
        app ? app->Scenes().Instantiate(hudTemplate, container->GetGameObject(), &error) : nullptr;
    if (!copy) {
        Brasswick::Engine::Log::Error("UIManager: cannot anchor HUD template '" + std::string(hudTemplate) + "': " + error);
        return nullptr;
    }
    if (auto* rect = copy->GetComponent<Brasswick::Engine::RectTransform>()) {
        // Placed by screen pixels from the container's bottom-left corner as it follows.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
    }
    UIHud* hud = copy->GetComponent<UIHud>();
    if (!hud) hud = copy->AddComponent<UIHud>();
    hud->target = target;
    hud->camera = camera;
    container->Add(hud);
    return hud;
}

void UIManager::RemoveHud(UIHudContainer* container, UIHud* hud)
{
    // A null hud still sweeps dead entries from the container.
    if (container) container->Remove(hud);
    if (hud) Brasswick::Engine::GameObject::Destroy(hud->GetGameObject());
}

void UIManager::RegisterUI(Brasswick::Engine::Component* panel)
{
    if (!panel) return;
    // Handles of destroyed panels go first, so the list never grows with reloads.
    std::erase_if(panels, [](const auto& held) { return !held.Get(); });
    // A second registration is ignored and the panel keeps its first position, which matters
    // because GetUI returns the first match.
    if (std::find(panels.begin(), panels.end(), panel) == panels.end()) panels.emplace_back(panel);
}

void UIManager::UnregisterUI(Brasswick::Engine::Component* panel)
{
    std::erase_if(panels, [panel](const auto& held) { return !held.Get() || held.Get() == panel; });
}

} // namespace Cindral::UI
