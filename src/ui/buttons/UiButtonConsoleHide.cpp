/*
 * Sets the visibility both ways at each update, so off a console the graphics are turned back on.
 */
#include "ui/buttons/UiButtonConsoleHide.h"

#include "platform/system/SystemInfo.h"
#include "ui/buttons/UiButtonVisibility.h"

namespace Cindral::Dungeon::UI {

void UiButtonConsoleHide::UpdateState()
{
    UiButtonVisibility::SetGraphicsAndRenderers(*GetGameObject(), !Brasswick::Engine::SystemInfo::IsConsole());
}

} // namespace Cindral::Dungeon::UI
