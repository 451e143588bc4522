#include "data/SkillPrismFieldGeneratorInfo.h"

#include "data/BuffShield.h"
#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillPrismFieldGeneratorInfo::CanExecute(bool ignoreAggroMelee) const
{
    if (const auto error = SkillInfoDefault::CanExecute(ignoreAggroMelee); error != ActionErrorConfig::ERROR::NONE) {
        return error;
    }
    auto* owner = dynamic_cast<Entities::INodeBuffable*>(GetOwner());
    if (!owner) return ActionErrorConfig::ERROR::CANT_ACTION;
    if (owner->GetBuffs().Has<BuffShield>()) return ActionErrorConfig::ERROR::ALREADY_HAS_SHIELD;
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
