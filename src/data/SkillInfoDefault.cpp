#include "data/SkillInfoDefault.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourType.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeSkillableConstraints.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillInfoDefault::CanUse(bool /*ignoreAggroMelee*/) const
{
    Entities::INodeSkillable* owner = GetOwner();
    if (owner && Config::SearchAllConstraints::Dead(owner)) return ActionErrorConfig::ERROR::NODE_DEAD;
    return CheckEquipment();
}

ActionErrorConfig::ERROR SkillInfoDefault::CanExecute(bool ignoreAggroMelee) const
{
    const ActionErrorConfig::ERROR use = CanUse(ignoreAggroMelee);
    if (use != ActionErrorConfig::ERROR::NONE) return use;
    const SkillBehaviourType* types = skill ? skill->GetBehaviourType() : nullptr;
    Entities::INodeSkillable* owner = GetOwner();
    if (types && types->Is(SkillBehaviourType::TYPE::ACTION) && owner &&
        !Config::SearchINodeSkillableConstraints::CanDoAction(owner)) {
        return ActionErrorConfig::ERROR::CANT_ACTION;
    }
    return ActionErrorConfig::ERROR::NONE;
}

ActionErrorConfig::ERROR SkillInfoDefault::CanTarget(Entities::INodeSkillable* /*target*/) const
{
    return ActionErrorConfig::ERROR::NONE;
}

ActionErrorConfig::ERROR SkillInfoDefault::CanTarget(Entities::INodeDestroyable* /*target*/) const
{
    return ActionErrorConfig::ERROR::NONE;
}

ActionErrorConfig::ERROR SkillInfoDefault::CanTarget(Entities::INodeBuffable* /*target*/) const
{
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
