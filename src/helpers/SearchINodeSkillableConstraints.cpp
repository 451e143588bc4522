/*
 * Answers what a skill owner may do by combining its move skill, its own action check and the
 * buffs it holds. Holds does the buff part, each public test here naming the buff kinds that stop
 * it. CanDoMoveAction, CanMove and CanDoAction dereference the owner at once, so it must not be
 * null.
 */
#include "helpers/SearchINodeSkillableConstraints.h"

#include "data/BuffContainer.h"
#include "data/BuffDisable.h"
#include "data/BuffDisarm.h"
#include "data/BuffImmobilize.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeMovable.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchCast.h"

namespace Cindral::Config {

namespace {

using namespace Dungeon::Data;

// Whether the owner holds a buff of one of the kinds; an owner that cannot hold buffs holds
// none.
template <class... Kinds> bool Holds(Dungeon::Entities::INodeSkillable* owner)
{
    auto* buffable = SearchCast<Dungeon::Entities::INodeBuffable>(owner);
    if (!buffable) return false;
    const BuffContainer& buffs = buffable->GetBuffs();
    // Stops at the first kind found; the kinds after it are not looked up.
    return ((buffs.Get<Kinds>() != nullptr) || ...);
}

} // namespace

bool SearchINodeSkillableConstraints::CanDoMoveAction(INodeSkillable* owner, bool freeMove)
{
    const std::shared_ptr<ISkill> move = owner->GetSkills().GetSkillMove();
    if (!move) return false;
    if (!freeMove) {
        const ISkillInfo* info = move->GetInfo();
        // A move skill without info has no use check to fail and counts as usable.
        if (info && info->CanExecute(false) != ActionErrorConfig::ERROR::NONE) return false;
    }
    return !Holds<BuffDisable, BuffImmobilize>(owner);
}

bool SearchINodeSkillableConstraints::CanMove(INodeSkillable* owner)
{
    if (!owner->GetSkills().GetSkillMove()) return false;
    if (!dynamic_cast<Dungeon::Entities::INodeMovable*>(owner)) return false;
    return !Holds<BuffDisable, BuffImmobilize>(owner);
}

bool SearchINodeSkillableConstraints::CanAttack(INodeSkillable* owner)
{
    // Only disarm counts here: a disabled owner still passes, though CanDoAction refuses it.
    return !Holds<BuffDisarm>(owner);
}

bool SearchINodeSkillableConstraints::CanDoAction(INodeSkillable* owner)
{
    return owner->CanDoAction() && !Holds<BuffDisable, BuffDisarm>(owner);
}

} // namespace Cindral::Config
