/*
 * Blocks a shortcut while the hub's pause menu is active in the hierarchy or a hub story is in
 * progress, reading both states afresh on each call.
 */
#include "ui/UIConstraintHubEscapeMenu.h"

#include "hub/UIStarhold.h"
#include "hub/UIStarholdStoryManager.h"
#include "hub/UIStarholdWindow.h"
#include "platform/scene/GameObject.h"
#include "ui/UIWindowMenuPause.h"

namespace Cindral::Dungeon::UI {

bool UIConstraintHubEscapeMenu::IsValid() const
{
    // Without a hub host there is no pause menu to be open.
    if (::Cindral::Hub::UIStarholdWindow::Manager()) {
        const UIWindowMenuPause* menu = ::Cindral::Hub::UIStarholdWindow::GetWindow<UIWindowMenuPause>();
        if (menu && menu->GetGameObject()->ActiveInHierarchy()) return false;
    }
    // Asked even without a window manager, since the story is reached separately; no story manager
    // counts as no story running.
    const ::Cindral::Hub::UIStarholdStoryManager* story = ::Cindral::Hub::UIStarhold::storyManager.Get();
    return !(story && story->InProgress());
}

} // namespace Cindral::Dungeon::UI
