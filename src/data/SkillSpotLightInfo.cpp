#include "data/SkillSpotLightInfo.h"

#include "data/BuffAggro.h"
#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillSpotLightInfo::CanExecute(bool ignoreAggroMelee) const
{
    if (const auto error = SkillInfoDefault::CanExecute(ignoreAggroMelee); error != ActionErrorConfig::ERROR::NONE) {
        return error;
    }
    auto* owner = dynamic_cast<Entities::INodeBuffable*>(GetOwner());
    if (!owner) return ActionErrorConfig::ERROR::CANT_ACTION;
    if (owner->GetBuffs().Has<BuffAggro>()) return ActionErrorConfig::ERROR::ALREADY_HAS_AGGRO;
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
