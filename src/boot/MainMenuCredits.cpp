/*
 * Opens the credits window through the loaded menu's window manager; without a manager the click
 * is ignored.
 */
#include "boot/MainMenuCredits.h"

#include "ui/UIWindowCredits.h"
#include "ui/UIWindowManager.h"

namespace Cindral::Boot {

void MainMenuCredits::OnClick()
{
    if (auto* manager = WindowManager()) manager->Open<Dungeon::UI::UIWindowCredits>();
}

} // namespace Cindral::Boot
