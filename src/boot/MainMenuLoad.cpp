/*
 * Opens the load window through the loaded menu's window manager; without a manager the click is
 * ignored.
 */
#include "boot/MainMenuLoad.h"

#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowManager.h"

namespace Cindral::Boot {

void MainMenuLoad::OnClick()
{
    if (auto* manager = WindowManager()) manager->Open<Dungeon::UI::UIWindowLoadGame>();
}

} // namespace Cindral::Boot
