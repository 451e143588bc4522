#include "data/SkillMitesFeederMandiblesInfo.h"

#include "entities/INodeSkillable.h"
#include "entities/NodeMites.h"

#include <typeinfo>

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillMitesFeederMandiblesInfo::CanExecute(bool ignoreAggroMelee) const
{
    if (const auto error = SkillInfoDefault::CanExecute(ignoreAggroMelee); error != ActionErrorConfig::ERROR::NONE) {
        return error;
    }
    // The swarm class itself: a kind derived from it bites by its own rules.
    auto* swarm = dynamic_cast<Entities::NodeMites*>(GetOwner());
    if (!swarm || typeid(*swarm) != typeid(Entities::NodeMites)) return ActionErrorConfig::ERROR::NOT_A_MITE;
    if (swarm->GetMitesCount() < 2) return ActionErrorConfig::ERROR::NOT_ENOUGHT_MITE_TO_ATTACK;
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
