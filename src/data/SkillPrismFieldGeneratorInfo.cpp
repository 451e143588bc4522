/*
 * Leaves the decision to CanExecuteUnlessOwnerHolds, giving it a test for BuffShield among the
 * owner's buffs and ALREADY_HAS_SHIELD as the error that belongs to that test.
 */
#include "data/SkillPrismFieldGeneratorInfo.h"

#include "data/BuffShield.h"
#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillPrismFieldGeneratorInfo::CanExecute(bool ignoreAggroMelee) const
{
    return CanExecuteUnlessOwnerHolds(
        ignoreAggroMelee, [](Entities::INodeBuffable& owner) { return owner.GetBuffs().Has<BuffShield>(); },
        ActionErrorConfig::ERROR::ALREADY_HAS_SHIELD);
}

} // namespace Cindral::Dungeon::Data
