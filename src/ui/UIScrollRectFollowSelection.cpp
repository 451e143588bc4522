/*
 * On a change of the selected object while the gamepad is in use, climbs from that object to the
 * row holding it and scrolls the row into view.
 */
#include "ui/UIScrollRectFollowSelection.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::GameObject;

void UIScrollRectFollowSelection::LateUpdate()
{
    Brasswick::Engine::EventSystem* events = Brasswick::Engine::EventSystem::Current();
    GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    if (selected == shown.Get()) return;
    // Stored before the device check, so a selection made by pointer does not scroll the list
    // later when the gamepad takes over.
    shown = selected;
    if (!selected || ControllerManager::GetControllerType() != ControllerManager::CONTROLLER_TYPE::GAMEPAD) return;
    auto* scroll = GetGameObject()->GetComponent<Brasswick::Engine::ScrollRect>();
    Brasswick::Engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    // The row that holds the focused entry (a row's own button, or the row itself).
    for (GameObject* at = selected; at; at = at->Parent()) {
        // Only a direct child of the content counts as a row; a focus outside the content climbs
        // to the root and scrolls nothing.
        if (at->Parent() != content->GetGameObject()) continue;
        if (auto* row = at->GetComponent<Brasswick::Engine::RectTransform>()) scroll->ScrollIntoView(*row);
        return;
    }
}

} // namespace Cindral::Dungeon::UI
