/*
 * Opens the console settings window through the loaded menu's window manager; without a manager
 * the click is ignored.
 */
#include "boot/MainMenuSettings.h"

#include "ui/UIWindowManager.h"
#include "ui/UIWindowSettingsConsole.h"

namespace Cindral::Boot {

void MainMenuSettings::OnClick()
{
    if (auto* manager = WindowManager()) manager->Open<Dungeon::UI::UIWindowSettingsConsole>();
}

} // namespace Cindral::Boot
