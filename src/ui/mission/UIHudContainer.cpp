/*
 * Instantiates HUD templates under the container's own object and keeps two sets of handles to
 * them: a list per container and one map by key that all containers share. Both Add overloads go
 * through Create, SetTarget and AddToLibrary in that order, so an anchor is listed and aimed
 * before it can be found by key. LateUpdate sorts the list by z-index and copies the order into
 * sibling indices. An anchor destroyed by other means leaves its entry in the list, so code that
 * walks the list filters through Live or tests Get.
 */
#include "ui/mission/UIHudContainer.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "ui/hud/HUDContainer.h"
#include "ui/mission/UIHud.h"

#include <algorithm>
#include <string>

namespace Cindral::Dungeon::UI {

namespace {

// Destroyed, or going at this frame's destroy point.
UIHud* Live(const Brasswick::Engine::ObjectRef<UIHud>& held)
{
    UIHud* hud = held.Get();
    // Both flags are tested because either the component alone or its whole object can be the one
    // marked.
    if (!hud || hud->IsDestroyPending() || hud->GetGameObject()->IsDestroyPending()) return nullptr;
    return hud;
}

} // namespace

UIHud* UIHudContainer::Add(std::string_view hudTemplate, Brasswick::Engine::GameObject* target,
                           Brasswick::Engine::Camera* camera, const void* id)
{
    UIHud* hud = Create(hudTemplate);
    if (!hud) return nullptr;
    hud->SetTarget(target, camera);
    AddToLibrary(id, hud);
    return hud;
}

UIHud* UIHudContainer::Add(std::string_view hudTemplate, glm::vec3 position, Brasswick::Engine::Camera* camera,
                           const void* id)
{
    UIHud* hud = Create(hudTemplate);
    if (!hud) return nullptr;
    hud->SetTarget(position, camera);
    AddToLibrary(id, hud);
    return hud;
}

UIHud* UIHudContainer::Create(std::string_view hudTemplate)
{
    Brasswick::Engine::GameObject* layer = GetGameObject();
    if (hudTemplate.empty()) {
        Brasswick::Engine::Log::Warning("[UIHudContainer] \"" + layer->Name() + "\": Add without a HUD template");
        return nullptr;
    }
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // This text reaches the log only when there is no application, as Instantiate is then not
    // called; otherwise Instantiate gets the string for its own reason.
    std::string error = "no application";
    Brasswick::Engine::GameObject* copy = app ? app->Scenes().Instantiate(hudTemplate, layer, &error) : nullptr;
    if (!copy) {
        Brasswick::Engine::Log::Error("[UIHudContainer] \"" + layer->Name() + "\": cannot make HUD template '" +
                                      std::string(hudTemplate) + "': " + error);
        return nullptr;
    }
    copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
    if (auto* elements = copy->GetComponent<HUDContainer>()) elements->Init();
    UIHud* hud = copy->GetComponent<UIHud>();
    // A template that already carries a UIHud keeps it; one is added only where it is missing.
    if (!hud) hud = copy->AddComponent<UIHud>();
    huds.emplace_back(hud);
    return hud;
}

void UIHudContainer::Remove(Brasswick::Engine::GameObject* hud)
{
    if (!hud) return;
    const auto held = std::find_if(huds.begin(), huds.end(), [&](const Brasswick::Engine::ObjectRef<UIHud>& entry) {
        const UIHud* anchor = entry.Get();
        return anchor && anchor->GetGameObject() == hud;
    });
    if (held != huds.end()) huds.erase(held);
    // Runs whether or not the object was in this container's list. The shared key map is not
    // touched here.
    Brasswick::Engine::GameObject::Destroy(hud);
}

void UIHudContainer::Remove(const void* id)
{
    if (!id) return;
    const auto found = uiHudsLibrary.find(id);
    if (found == uiHudsLibrary.end()) return;
    // Read before the erase, which invalidates the iterator.
    UIHud* hud = found->second.Get();
    uiHudsLibrary.erase(found);
    // The argument is a GameObject pointer, so this picks the object overload and does not recurse
    // into the key one.
    if (hud) Remove(hud->GetGameObject());
}

void UIHudContainer::AddToLibrary(const void* id, UIHud* hud)
{
    if (!id) return;
    // try_emplace leaves an existing entry as it is, so the earlier anchor can still be read. If
    // the key holds A and B is added, earlier is A, the key then points to B and A is removed.
    // Adding B again finds earlier equal to hud and stops, so an anchor does not destroy itself.
    auto [entry, added] = uiHudsLibrary.try_emplace(id, hud);
    if (added) return;
    UIHud* earlier = entry->second.Get();
    entry->second = hud;
    if (!earlier || earlier == hud) return;
    // The anchor the key held would otherwise stay on screen with no way to remove it.
    Brasswick::Engine::GameObject* object = earlier->GetGameObject();
    Brasswick::Engine::GameObject* layer = object->Parent();
    // The function is static and the earlier anchor may belong to another container, so the owner
    // is found through the parent; its Remove also drops the list entry.
    if (auto* owner = layer ? layer->GetComponent<UIHudContainer>() : nullptr) {
        owner->Remove(object);
    } else {
        Brasswick::Engine::GameObject::Destroy(object);
    }
}

UIHud* UIHudContainer::GetFromLibrary(const void* id)
{
    const auto found = uiHudsLibrary.find(id);
    return found == uiHudsLibrary.end() ? nullptr : found->second.Get();
}

std::vector<UIHud*> UIHudContainer::GetHuds() const
{
    std::vector<UIHud*> live;
    for (const auto& held : huds) {
        if (UIHud* hud = Live(held)) live.push_back(hud);
    }
    return live;
}

void UIHudContainer::SortByDepth()
{
    // Insertion sort: stable, in place (no allocation each frame), and close to linear since
    // the order changes little from one frame to the next.
    const auto key = [](const Brasswick::Engine::ObjectRef<UIHud>& held) {
        const UIHud* hud = Live(held);
        // Dead entries sort as depth 0; they only take up a place in the list.
        return hud ? hud->GetZIndex() : 0.0f;
    };
    // Depths 5, 9, 7: at i = 1 the 9 moves ahead of the 5, at i = 2 the 7 passes the 5 but stops
    // behind the 9, giving 9, 7, 5.
    for (std::size_t i = 1; i < huds.size(); ++i) {
        const float moving = key(huds[i]);
        std::size_t at = i;
        while (at > 0 && key(huds[at - 1]) < moving) --at;
        if (at == i) continue;
        std::rotate(huds.begin() + static_cast<std::ptrdiff_t>(at), huds.begin() + static_cast<std::ptrdiff_t>(i),
                    huds.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

void UIHudContainer::LateUpdate()
{
    SortByDepth();
    // Counts live anchors only, so a dead entry leaves no gap: live, dead, live get 0 and 1. The
    // loop walks huds itself, so UpdatePosition must not add or remove entries of this container.
    std::size_t index = 0;
    for (const auto& held : huds) {
        UIHud* hud = Live(held);
        if (!hud) continue;
        hud->UpdatePosition();
        hud->GetGameObject()->SetSiblingIndex(index);
        ++index;
    }
}

void UIHudContainer::OnDestroy()
{
    // Anchors of other containers stay in those containers' lists, but from here on they can be
    // reached only by object, not by key.
    uiHudsLibrary.clear();
}

} // namespace Cindral::Dungeon::UI
