/*
 * Hides the awakening panel if the UI manager has one; a missing panel raises no error.
 */
#include "timelines/StepUIDungeonAwakePopupHide.h"

#include "ui/mission/UIManager.h"
#include "ui/mission/UIVexilAwakening.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonAwakePopupHide::Start()
{
    if (auto* panel = UI::UIManager::GetUI<UI::UIVexilAwakening>()) panel->Hide();
}

} // namespace Cindral::Dungeon::Timelines
