/*
 * Opens the artbook window through the loaded menu's window manager; without a manager the click
 * is ignored.
 */
#include "boot/MainMenuArtbook.h"

#include "ui/UIWindowArtbook.h"
#include "ui/UIWindowManager.h"

namespace Cindral::Boot {

void MainMenuArtbook::OnClick()
{
    if (auto* manager = WindowManager()) manager->Open<Dungeon::UI::UIWindowArtbook>();
}

} // namespace Cindral::Boot
