#include "ui/mission/UIHudContainer.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "ui/mission/UIHud.h"

#include <algorithm>
#include <string>

namespace Cindral::Dungeon::UI {

void UIHudContainer::Add(UIHud* hud)
{
    if (!hud || Contains(hud)) return;
    // Entries of HUDs destroyed meanwhile go first, so the list does not grow with dead ones.
    std::erase_if(huds, [](const Brasswick::Engine::ObjectRef<UIHud>& held) { return !held; });
    huds.emplace_back(hud);
}

void UIHudContainer::Remove(const UIHud* hud)
{
    std::erase_if(huds, [&](const Brasswick::Engine::ObjectRef<UIHud>& held) { return !held || held.Get() == hud; });
}

bool UIHudContainer::Contains(const UIHud* hud) const
{
    return hud && std::any_of(huds.begin(), huds.end(),
                              [&](const Brasswick::Engine::ObjectRef<UIHud>& held) { return held.Get() == hud; });
}

std::vector<UIHud*> UIHudContainer::GetHuds() const
{
    std::vector<UIHud*> live;
    for (const auto& held : huds) {
        if (UIHud* hud = held.Get()) live.push_back(hud);
    }
    return live;
}

Brasswick::Engine::GameObject* UIHudContainer::Add(std::string_view templatePath, glm::vec3 worldPosition,
                                                   Brasswick::Engine::Camera* camera, const void* key)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (templatePath.empty() || !app) {
        Brasswick::Engine::Log::Error("[UIHudContainer] \"" + GetGameObject()->Name() + "\": no template to add");
        return nullptr;
    }
    // The scenes report a template that cannot be made, naming it.
    Brasswick::Engine::GameObject* object = app->Scenes().Instantiate(templatePath, GetGameObject());
    if (!object) return nullptr;
    Anchored entry{object, worldPosition, camera};
    Place(entry);
    if (key) anchored[key] = std::move(entry);
    return object;
}

void UIHudContainer::Remove(const void* key)
{
    if (!key) return;
    const auto found = anchored.find(key);
    if (found == anchored.end()) return;
    Brasswick::Engine::GameObject* object = found->second.object.Get();
    anchored.erase(found);
    if (object) Brasswick::Engine::GameObject::Destroy(object);
}

Brasswick::Engine::GameObject* UIHudContainer::Get(const void* key) const
{
    const auto found = anchored.find(key);
    return found == anchored.end() ? nullptr : found->second.object.Get();
}

void UIHudContainer::Place(const Anchored& entry)
{
    Brasswick::Engine::GameObject* object = entry.object.Get();
    if (!object) return;
    const Brasswick::Engine::Camera* camera = entry.camera.Get();
    object->GetTransform().SetPosition(camera ? camera->WorldToScreenPoint(entry.worldPosition) : entry.worldPosition);
}

void UIHudContainer::LateUpdate()
{
    std::erase_if(anchored, [](const auto& held) { return !held.second.object; });
    for (const auto& [key, entry] : anchored) Place(entry);
}

} // namespace Cindral::Dungeon::UI
