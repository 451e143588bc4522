#include "data/SkillBehaviourTargetInfo.h"

#include "data/SkillBehaviourTargetInfoValue.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

SkillBehaviourTargetInfo::SkillBehaviourTargetInfo() = default;
SkillBehaviourTargetInfo::~SkillBehaviourTargetInfo() = default;

bool SkillBehaviourTargetInfo::ContainsHitBehaviours(Grids::DamageConstant::HIT_BEHAVIOURS behaviour) const
{
    return std::find(hitBehaviours.begin(), hitBehaviours.end(), behaviour) != hitBehaviours.end();
}

std::vector<const Grids::IHitInfoDamage*> SkillBehaviourTargetInfo::GetValues() const
{
    std::vector<const Grids::IHitInfoDamage*> entries;
    entries.reserve(values.size());
    for (const auto& value : values) {
        if (value) entries.push_back(value.get());
    }
    return entries;
}

ActionErrorConfig::ERROR SkillBehaviourTargetInfo::CanTarget(Entities::INode* /*target*/) const
{
    // The skill's own use checks on a target come with the skill work.
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
