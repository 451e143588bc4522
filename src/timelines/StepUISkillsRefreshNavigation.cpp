/*
 * Calls RefreshNavigation on the buff list registered at start, without filling it again, and
 * skips it when none is found.
 */
#include "timelines/StepUISkillsRefreshNavigation.h"

#include "ui/mission/UIBuffInfoContainer.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsRefreshNavigation::Start()
{
    if (auto* buffs = Found(UI::UIManager::GetUI<UI::UIBuffInfoContainer>(), "UIBuffInfoContainer")) buffs->RefreshNavigation();
}

} // namespace Cindral::Dungeon::Timelines
