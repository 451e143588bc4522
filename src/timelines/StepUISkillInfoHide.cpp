/*
 * Hides whichever skill tooltip container is registered when the step starts, skipping the call if
 * there is none.
 */
#include "timelines/StepUISkillInfoHide.h"

#include "ui/UISkillInfoContainer.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillInfoHide::Start()
{
    if (auto* tooltip = Found(UI::UIManager::GetUI<UI::UISkillInfoContainer>(), "UISkillInfoContainer")) tooltip->Hide();
}

} // namespace Cindral::Dungeon::Timelines
