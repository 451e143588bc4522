#include "data/SkillMitesFeederMandiblesTargetInfoValue.h"

#include "data/ISkill.h"
#include "entities/NodeMites.h"

#include <cmath>
#include <typeinfo>

namespace Cindral::Dungeon::Data {

Brasswick::Utils::ValueRangeInt SkillMitesFeederMandiblesTargetInfoValue::GetValue() const
{
    const ISkill* skill = GetSkill();
    const auto* swarm = skill ? dynamic_cast<const Entities::NodeMites*>(skill->GetSkillable()) : nullptr;
    // Exactly a swarm: the kinds derived from it feed as any unit does.
    if (!swarm || typeid(*swarm) != typeid(Entities::NodeMites)) return SkillBehaviourTargetInfoValue::GetValue();
    const double members = swarm->GetMitesCount();
    return {static_cast<int>(std::ceil((members - 1.0) * 0.5)), static_cast<int>(std::ceil(members * 0.5))};
}

} // namespace Cindral::Dungeon::Data
