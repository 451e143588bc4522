/*
 * Leaves the decision to CanExecuteUnlessOwnerHolds, giving it a test for BuffStealth among the
 * owner's buffs and ALREADY_HAS_BUFF as the error for that test.
 */
#include "data/SkillShadowWalkInfo.h"

#include "data/BuffStealth.h"
#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillShadowWalkInfo::CanExecute(bool ignoreAggroMelee) const
{
    return CanExecuteUnlessOwnerHolds(
        ignoreAggroMelee, [](Entities::INodeBuffable& owner) { return owner.GetBuffs().Has<BuffStealth>(); },
        ActionErrorConfig::ERROR::ALREADY_HAS_BUFF);
}

} // namespace Cindral::Dungeon::Data
