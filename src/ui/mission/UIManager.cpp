#include "ui/mission/UIManager.h"

#include "ui/mission/IUIElement.h"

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

namespace Cindral::Dungeon::UI {

using ::Cindral::UI::UIHud;
using ::Cindral::UI::UIHudContainer;

UIHud* UIManager::AddHud(UIHudContainer* container, std::string_view hudTemplate, Brasswick::Engine::GameObject* target,
                         Brasswick::Engine::Camera* camera)
{
    if (!container || !container->GetGameObject()) return nullptr;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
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
    if (container) container->Remove(hud);
    if (hud) Brasswick::Engine::GameObject::Destroy(hud->GetGameObject());
}

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::Awake()
{
    Register();
}

void UIManager::Register()
{
    uis.clear();
    for (IUIElement* element : GetGameObject()->GetComponentsInChildren<IUIElement>(true)) {
        uis.push_back({element, dynamic_cast<Brasswick::Engine::Component*>(element)});
    }
    // Copied: a screen's start may destroy another's object.
    const std::vector<Entry> entries = uis;
    for (const Entry& entry : entries) {
        if (!entry.owner.Get()) continue;
        entry.element->Initialize();
        if (entry.owner.Get()) entry.element->Hide();
    }
}

void UIManager::OnDestroy()
{
    uis.clear();
    containerHudBattle.Reset();
    containerHudExplo.Reset();
    windowManager.Reset();
}

std::vector<IUIElement*> UIManager::Elements()
{
    std::vector<IUIElement*> live;
    for (const Entry& entry : uis) {
        if (entry.owner.Get()) live.push_back(entry.element);
    }
    return live;
}

} // namespace Cindral::Dungeon::UI
