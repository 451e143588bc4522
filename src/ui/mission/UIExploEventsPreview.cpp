/*
 * Manages the event tiles as children of its own object and keeps no separate list: each call for
 * a node searches the children for the tile bound to it. Show reuses that tile or instantiates one
 * from the template, while hiding a node's tile leaves it in place for reuse. RemoveAll empties
 * the container, and Initialize does so after hiding it.
 */
#include "ui/mission/UIExploEventsPreview.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "ui/mission/UIExploEventPreview.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::GameObject;

void UIExploEventsPreview::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    prefabEventPreview = fields.GetString("prefabEventPreview", prefabEventPreview);
}

void UIExploEventsPreview::Initialize()
{
    Hide();
    RemoveAll();
}

void UIExploEventsPreview::Hide()
{
    GetGameObject()->SetActive(false);
}

bool UIExploEventsPreview::IsShown() const
{
    return GetGameObject()->ActiveInHierarchy();
}

UIExploEventPreview* UIExploEventsPreview::Tile(const Entities::INodeDungeonEvent* node) const
{
    const GameObject& owner = *GetGameObject();
    // Children without the tile component are passed over, and the first tile bound to the node
    // wins.
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        auto* tile = owner.GetChild(i)->GetComponent<UIExploEventPreview>();
        if (tile && tile->GetNodeEvent() == node) return tile;
    }
    return nullptr;
}

void UIExploEventsPreview::Show(Entities::INodeDungeonEvent* node)
{
    // The container comes on first because a tile cannot be active in the hierarchy under an
    // inactive parent.
    GetGameObject()->SetActive(true);
    if (UIExploEventPreview* tile = Tile(node)) {
        tile->Show(node);
        return;
    }
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // No application and an empty template name both leave this null, so they end in the same
    // warning as a failed instantiation.
    GameObject* made = app && !prefabEventPreview.empty() ? app->Scenes().Instantiate(prefabEventPreview, GetGameObject()) : nullptr;
    auto* tile = made ? made->GetComponent<UIExploEventPreview>() : nullptr;
    if (!tile) {
        Brasswick::Engine::Log::Warning("[UIExploEventsPreview] '" + GetGameObject()->Name() + "': prefabEventPreview '" +
                                        prefabEventPreview + "' gives no UIExploEventPreview; the tile is skipped");
        // An instance without the tile component could never be found by Tile, so it is not left
        // among the children.
        if (made) GameObject::Destroy(made);
        return;
    }
    made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    tile->Show(node);
}

void UIExploEventsPreview::Hide(Entities::INodeDungeonEvent* node)
{
    if (UIExploEventPreview* tile = Tile(node)) tile->Hide();
}

void UIExploEventsPreview::Interactable(Entities::INodeDungeonEvent* node, bool interactable)
{
    if (UIExploEventPreview* tile = Tile(node)) tile->Interactable(interactable);
}

void UIExploEventsPreview::RemoveAll()
{
    GameObject& owner = *GetGameObject();
    // Counting down keeps the remaining indices valid whether or not Destroy shrinks the child
    // list at once: three children are visited as 2, 1, 0. Testing i > 0 before subtracting also
    // keeps the unsigned index from wrapping when there are none.
    for (std::size_t i = owner.ChildCount(); i > 0; --i) {
        GameObject* child = owner.GetChild(i - 1);
        // Gone from the list at once, so a Show in the same frame makes a new tile.
        if (auto* tile = child->GetComponent<UIExploEventPreview>()) tile->Hide();
        GameObject::Destroy(child);
    }
}

} // namespace Cindral::Dungeon::UI
