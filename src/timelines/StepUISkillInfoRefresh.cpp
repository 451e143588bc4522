/*
 * Calls Refresh on the tooltip container registered at start, passing no skill, and skips it when
 * there is none.
 */
#include "timelines/StepUISkillInfoRefresh.h"

#include "ui/UISkillInfoContainer.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillInfoRefresh::Start()
{
    if (auto* tooltip = Found(UI::UIManager::GetUI<UI::UISkillInfoContainer>(), "UISkillInfoContainer")) tooltip->Refresh();
}

} // namespace Cindral::Dungeon::Timelines
