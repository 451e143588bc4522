#include "timelines/StepUISkillsStartShining.h"

#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"

namespace Cindral::Dungeon::Timelines {

StepUISkillsStartShining::StepUISkillsStartShining(const std::vector<std::shared_ptr<Data::ISkill>>& skills)
{
    for (const auto& skill : skills) {
        const auto asset = skill ? skill->GetRefSkill() : nullptr;
        if (!skillNames.empty()) skillNames += ", ";
        skillNames += asset ? asset->name : std::string("none");
    }
    SetInstant();
}

void StepUISkillsStartShining::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillsStartShining " + skillNames);
}

} // namespace Cindral::Dungeon::Timelines
