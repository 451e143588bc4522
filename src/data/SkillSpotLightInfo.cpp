/*
 * Leaves the decision to CanExecuteUnlessOwnerHolds, giving it a test for BuffAggro among the
 * owner's buffs and ALREADY_HAS_AGGRO as the error for that test.
 */
#include "data/SkillSpotLightInfo.h"

#include "data/BuffAggro.h"
#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillSpotLightInfo::CanExecute(bool ignoreAggroMelee) const
{
    return CanExecuteUnlessOwnerHolds(
        ignoreAggroMelee, [](Entities::INodeBuffable& owner) { return owner.GetBuffs().Has<BuffAggro>(); },
        ActionErrorConfig::ERROR::ALREADY_HAS_AGGRO);
}

} // namespace Cindral::Dungeon::Data
