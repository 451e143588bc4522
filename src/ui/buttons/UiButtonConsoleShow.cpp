/*
 * Turns the object's graphics and renderers on for a console system and off for every other.
 */
#include "ui/buttons/UiButtonConsoleShow.h"

#include "platform/system/SystemInfo.h"
#include "ui/buttons/UiButtonVisibility.h"

namespace Cindral::Dungeon::UI {

void UiButtonConsoleShow::UpdateState()
{
    UiButtonVisibility::SetGraphicsAndRenderers(*GetGameObject(), Brasswick::Engine::SystemInfo::IsConsole());
}

} // namespace Cindral::Dungeon::UI
