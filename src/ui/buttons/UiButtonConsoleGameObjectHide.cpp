/*
 * Switches its whole object off on a console; elsewhere it leaves the activation as it finds it.
 */
#include "ui/buttons/UiButtonConsoleGameObjectHide.h"

#include "platform/scene/GameObject.h"
#include "platform/system/SystemInfo.h"

namespace Cindral::Dungeon::UI {

void UiButtonConsoleGameObjectHide::UpdateState()
{
    if (Brasswick::Engine::SystemInfo::IsConsole()) GetGameObject()->SetActive(false);
}

} // namespace Cindral::Dungeon::UI
