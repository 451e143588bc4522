/*
 * Builds a popup object with a pointer listener that closes it, and destroys it on closing. The
 * dropdown variant goes through the same creation, then refits the rectangle to its target.
 */
#include "ui/UIVerticalPopup.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIPointerEvent.h"
#include "ui/UIPopupBuilder.h"

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;

UIVerticalPopup* UIVerticalPopup::Create(Engine::Transform& parent, glm::vec3 worldPosition)
{
    Engine::GameObject& object = BuildPopupObject(parent, worldPosition, kObjectName, true);
    auto* popup = object.AddComponent<UIVerticalPopup>();
    auto* pointer = object.AddComponent<UIPointerEvent>();
    // The exit handler belongs to another component, so it reaches the popup through a reference
    // that reads null once the popup is gone.
    Engine::ObjectRef<UIVerticalPopup> handle(popup);
    pointer->onExit = [handle] {
        if (UIVerticalPopup* live = handle.Get()) live->Close();
    };
    return popup;
}

UIVerticalPopup* UIVerticalPopup::CreateDropdown(Engine::RectTransform& target)
{
    Engine::Transform& place = target.GetGameObject()->GetTransform();
    UIVerticalPopup* popup = Create(place, place.Position());
    if (auto* rect = popup->GetGameObject()->GetComponent<Engine::RectTransform>()) {
        // Pivot (0, 1) is the top left corner, and anchors from (0, 0) to (1, 1) span the parent,
        // which here is the target itself.
        rect->SetPivot({0.0f, 1.0f});
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    return popup;
}

void UIVerticalPopup::Close()
{
    Engine::GameObject::Destroy(GetGameObject());
    OnClose.Invoke();
}

} // namespace Cindral::Dungeon::UI
