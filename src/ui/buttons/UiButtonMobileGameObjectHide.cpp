/*
 * Switches its object off on a mobile platform class; no branch switches it back on, and elsewhere
 * nothing changes.
 */
#include "ui/buttons/UiButtonMobileGameObjectHide.h"

#include "platform/scene/GameObject.h"
#include "platform/system/PlatformClass.h"

namespace Cindral::Dungeon::UI {

void UiButtonMobileGameObjectHide::UpdateState()
{
    if (Brasswick::Engine::PlatformClass::IsMobile()) GetGameObject()->SetActive(false);
}

} // namespace Cindral::Dungeon::UI
