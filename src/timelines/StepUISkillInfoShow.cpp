/*
 * Opens the skill tooltip for a weakly held skill, provided it still exists when the step starts.
 */
#include "timelines/StepUISkillInfoShow.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "ui/UISkillInfoContainer.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

StepUISkillInfoShow::StepUISkillInfoShow(Data::ISkill* skill, bool isRollover) : isRollover(isRollover)
{
    if (!skill) return;
    this->skill = skill->GetHandle();
    const auto asset = skill->GetRefSkill();
    // Copied now so the name can still be read once the skill is gone; it stays empty without a
    // skill or an asset.
    skillName = asset ? asset->name : std::string();
}

Data::ISkill* StepUISkillInfoShow::GetSkill() const
{
    const auto live = skill.lock();
    return live ? *live : nullptr;
}

void StepUISkillInfoShow::Start()
{
    Data::ISkill* live = GetSkill();
    // Checked before the screen lookup, so a vanished skill ends Start without involving Found.
    if (!live) return;
    auto* tooltip = Found(UI::UIManager::GetUI<UI::UISkillInfoContainer>(), "UISkillInfoContainer");
    if (tooltip) tooltip->ShowFull(live, false, true, isRollover);
}

} // namespace Cindral::Dungeon::Timelines
