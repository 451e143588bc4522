#include "data/SkillKyrathiRestorationProtocolInfo.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchINodeDestroyableConstraints.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillKyrathiRestorationProtocolInfo::CanUse(bool ignoreAggroMelee) const
{
    if (const auto error = SkillInfoDefault::CanUse(ignoreAggroMelee); error != ActionErrorConfig::ERROR::NONE) return error;
    // The owner as a skill owner only: its own wounds are not what this asks.
    Entities::INodeSkillable* owner = GetOwner();
    if (owner && CanTarget(owner) != ActionErrorConfig::ERROR::NONE) return ActionErrorConfig::ERROR::CANT_REPAIR;
    return ActionErrorConfig::ERROR::NONE;
}

ActionErrorConfig::ERROR SkillKyrathiRestorationProtocolInfo::CanTarget(Entities::INodeDestroyable* target) const
{
    return CheckRepairable(target);
}

} // namespace Cindral::Dungeon::Data
