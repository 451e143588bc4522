/*
 * Focuses one skill on the bar, holding it through a weak handle between queueing and playing.
 */
#include "timelines/StepUISkillFocus.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

#include "data/ISkill.h"

namespace Cindral::Dungeon::Timelines {

StepUISkillFocus::StepUISkillFocus(const Data::ISkill* skill)
{
    // A null skill leaves the handle empty, so Start skips it just like a skill that has gone.
    if (skill) this->skill = skill->GetHandle();
}

void StepUISkillFocus::Start()
{
    const Data::ISkill* live = GetSkill();
    if (!live) return;
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UISkills>(), "UISkills")) bar->Focus(live);
}

const Data::ISkill* StepUISkillFocus::GetSkill() const
{
    const auto live = skill.lock();
    return live ? *live : nullptr;
}

} // namespace Cindral::Dungeon::Timelines
