/*
 * Switches to GameStateConfig::meta whenever it is enabled, passing GoTo an empty callback.
 */
#include "boot/GoToStarhold.h"

#include "saves/GameStateConfig.h"
#include "ui/mission/UILoading.h"

namespace Cindral::Boot {

void GoToStarhold::OnEnable()
{
    Dungeon::UI::UILoading::GoTo(GameStateConfig::meta, {}, true);
}

} // namespace Cindral::Boot
