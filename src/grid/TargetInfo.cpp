#include "grid/TargetInfo.h"

#include "blackbox/BlackboxText.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "grid/ITargetResearcher.h"

namespace Cindral::Dungeon::Grids {

std::string DescribeTargetInfo(const std::type_info& record, const ITargetResearcher* researcher)
{
    std::string text = Blackbox::BlackboxText::TypeName(record) + " researcher: ";
    if (!researcher) return text;
    text += Blackbox::BlackboxText::Describe(*researcher);
    // A skill's rule answers itself from Get; a rule without a skill of its own adds nothing.
    if (dynamic_cast<const Data::SkillBehaviourTargetInfo*>(researcher->Get())) {
        const Data::ISkill* skill = Data::SkillBehaviourTargetInfo::SkillOf(researcher);
        text += " skill: ";
        if (skill) text += Blackbox::BlackboxText::Describe(*skill);
    }
    return text;
}

} // namespace Cindral::Dungeon::Grids
