#include "ui/UIWindowManager.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIObjectPath.h"
#include "ui/UIWindow.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Log;

void UIWindowManager::Initialize(Callback onClose)
{
    for (const std::string& path : blockerPaths) {
        GameObject* blocker = Brasswick::Engine::UIObjectPath::Find(*GetGameObject(), path);
        if (blocker) blocker->SetActive(false);
        else Log::Error("UIWindowManager: no input blocker \"" + path + "\"");
    }
    windows.clear();
    collected = true;
    GameObject* container = Container();
    if (!container) return;
    auto shared = std::make_shared<Callback>(std::move(onClose));
    for (UIWindow* window : container->GetComponentsInChildren<UIWindow>(true)) {
        windows.emplace_back(window);
        Brasswick::Engine::ObjectRef<UIWindow> self(window);
        window->Initialize([this, self, shared, alive = Brasswick::Engine::ObjectRef<UIWindowManager>(this)] {
            if (!alive) return;
            if (current == self) current.Reset();
            if (*shared) (*shared)();
        });
    }
}

void UIWindowManager::Close()
{
    // Cleared first: the window's close callback may open the next window.
    UIWindow* window = current.Get();
    current.Reset();
    if (window) window->Close();
}

void UIWindowManager::OpenWindow(UIWindow* window, const std::string& missing)
{
    Close();
    if (!window) {
        Log::Error("UIWindowManager: no window of type " + missing);
        return;
    }
    current = window;
    window->Open();
}

std::vector<UIWindow*> UIWindowManager::Windows()
{
    if (!collected) Initialize();
    std::vector<UIWindow*> alive;
    for (const auto& window : windows) {
        if (UIWindow* w = window.Get()) alive.push_back(w);
    }
    return alive;
}

GameObject* UIWindowManager::Container() const
{
    if (containerPath.empty()) return GetGameObject();
    GameObject* found = Brasswick::Engine::UIObjectPath::Find(*GetGameObject(), containerPath);
    if (!found) Log::Error("UIWindowManager: no window container \"" + containerPath + "\"");
    return found;
}

void UIWindowManager::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    containerPath = fields.GetString("windowContainer", "");
    blockerPaths = fields.GetStringList("inputBlockers");
}

} // namespace Cindral::Dungeon::UI
