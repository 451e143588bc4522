#include "data/SkillInfoDefault.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourType.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeSkillableConstraints.h"

namespace Cindral::Dungeon::Data {

namespace {

// The owner as a grid unit; none for an owner off the grid (a preview) or before Initialize.
Entities::INodeSkillable* NodeOwner(const ISkill* skill)
{
    return skill ? dynamic_cast<Entities::INodeSkillable*>(skill->GetSkillable()) : nullptr;
}

} // namespace

ActionErrorConfig::ERROR SkillInfoDefault::CanUse(bool /*ignoreAggroMelee*/) const
{
    Entities::INodeSkillable* owner = NodeOwner(skill);
    if (owner && Config::SearchAllConstraints::Dead(owner)) return ActionErrorConfig::ERROR::NODE_DEAD;
    return CheckEquipment();
}

ActionErrorConfig::ERROR SkillInfoDefault::CanExecute(bool ignoreAggroMelee) const
{
    const ActionErrorConfig::ERROR use = CanUse(ignoreAggroMelee);
    if (use != ActionErrorConfig::ERROR::NONE) return use;
    const SkillBehaviourType* types = skill ? skill->GetBehaviourType() : nullptr;
    Entities::INodeSkillable* owner = NodeOwner(skill);
    if (types && types->Is(SkillBehaviourType::TYPE::ACTION) && owner &&
        !Config::SearchINodeSkillableConstraints::CanDoAction(owner)) {
        return ActionErrorConfig::ERROR::CANT_ACTION;
    }
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
