#include "ui/UIWindowMenuPauseBase.h"

#include <utility>

namespace Cindral::Dungeon::UI {

void UIWindowMenuPauseBase::Setup(UIWindowManager* windowManager, Callback close, LeaveCallback mainMenu,
                                  LeaveCallback quit)
{
    manager = windowManager;
    onCloseWindow = std::move(close);
    onMainMenu = std::move(mainMenu);
    onQuit = std::move(quit);
}

} // namespace Cindral::Dungeon::UI
