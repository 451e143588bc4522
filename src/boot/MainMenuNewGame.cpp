/*
 * Hands the click to the loaded menu's OpenNewGame; without a menu nothing happens.
 */
#include "boot/MainMenuNewGame.h"

#include "boot/MainMenu.h"

namespace Cindral::Boot {

void MainMenuNewGame::OnClick()
{
    if (MainMenu* menu = MainMenu::Instance()) menu->OpenNewGame();
}

} // namespace Cindral::Boot
