/*
 * Leaves for the main menu as soon as it is enabled, passing the ending flag through a static of
 * MainMenu.
 */
#include "boot/GoToMainMenu.h"

#include "saves/GameStateConfig.h"
#include "boot/MainMenu.h"
#include "platform/scene/FieldReader.h"
#include "ui/mission/UILoading.h"

namespace Cindral::Boot {

void GoToMainMenu::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    fromEndGame = fields.GetBool("fromEndGame", fromEndGame);
}

void GoToMainMenu::OnEnable()
{
    // Set before the switch: the new menu's Run reads it.
    MainMenu::fromEndGame = fromEndGame;
    Dungeon::UI::UILoading::GoTo(GameStateConfig::mainMenu, {}, true);
}

} // namespace Cindral::Boot
