#include "ui/UIWindowMenuPauseDungeon.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::UI {

void UIWindowMenuPauseDungeon::BeforeOpen()
{
    Blackbox::StandInCalls::Note("UIWindowMenuPauseDungeon Open");
}

} // namespace Cindral::Dungeon::UI
