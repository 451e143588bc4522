#include "ui/UIWindowMenuPauseDungeon.h"

#include "blackbox/StandInCalls.h"

#include <utility>

namespace Cindral::Dungeon::UI {

void UIWindowMenuPauseDungeon::Setup(UIWindowManager* windowManager, Callback close, LeaveCallback mainMenu,
                                     LeaveCallback desktop)
{
    manager = windowManager;
    onCloseWindow = std::move(close);
    onMainMenu = std::move(mainMenu);
    onDesktop = std::move(desktop);
}

void UIWindowMenuPauseDungeon::BeforeOpen()
{
    Blackbox::StandInCalls::Note("UIWindowMenuPauseDungeon Open");
}

} // namespace Cindral::Dungeon::UI
