/*
 * Opens the soundtrack window through the loaded menu's window manager; without a manager the
 * click is ignored.
 */
#include "boot/MainMenuSoundtrack.h"

#include "ui/UIWindowManager.h"
#include "ui/UIWindowSoundtrack.h"

namespace Cindral::Boot {

void MainMenuSoundtrack::OnClick()
{
    if (auto* manager = WindowManager()) manager->Open<Dungeon::UI::UIWindowSoundtrack>();
}

} // namespace Cindral::Boot
