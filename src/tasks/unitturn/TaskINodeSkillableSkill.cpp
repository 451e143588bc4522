/*
 * Ties a unit to the skill it plays and turns the skill's owner-buff list into add and remove
 * tasks, run one at a time. ApplyBuffs and RemoveBuffs look up the owner and the list when they
 * start, through GetSkill and FindOwnerBuffs, so a skill that is gone by then leaves them with
 * nothing to do. Setup fills both links, either from the second constructor or by a later call.
 */
#include "tasks/unitturn/TaskINodeSkillableSkill.h"

#include "blackbox/BlackboxText.h"
#include "data/BuffContainer.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourOwnerBuffable.h"
#include "data/SkillContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"

#include <vector>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

// The owner as a buff holder and the skill's owner-buff list, or nulls when either is missing.
struct OwnerBuffs {
    Entities::INodeBuffable* owner = nullptr;
    std::shared_ptr<Data::SkillBehaviourOwnerBuffable> behaviour;
};

OwnerBuffs FindOwnerBuffs(Entities::INodeSkillable* item, const Data::ISkill* skill)
{
    auto* owner = dynamic_cast<Entities::INodeBuffable*>(item);
    if (!owner || !skill) return {};
    auto behaviour = skill->Get<Data::SkillBehaviourOwnerBuffable>();
    if (!behaviour) return {};
    // The owner is set only together with the behaviour, so callers test the owner alone before
    // they read the list.
    return {owner, std::move(behaviour)};
}

} // namespace

TaskINodeSkillableSkill::TaskINodeSkillableSkill() = default;

TaskINodeSkillableSkill::TaskINodeSkillableSkill(Entities::INodeSkillable* owner, Data::ISkill* skill)
{
    Setup(owner, skill);
}

void TaskINodeSkillableSkill::Setup(Entities::INodeSkillable* owner, Data::ISkill* played)
{
    item = owner;
    // The handle is a weak pointer to the skill's address, not to the skill. A null skill gives an
    // empty handle, which GetSkill answers with null.
    skill = played ? played->GetHandle() : std::weak_ptr<Data::ISkill* const>();
}

Data::ISkill* TaskINodeSkillableSkill::GetSkill() const
{
    const auto handle = skill.lock();
    return handle ? *handle : nullptr;
}

std::shared_ptr<Data::ISkill> TaskINodeSkillableSkill::SharedSkill() const
{
    Data::ISkill* played = GetSkill();
    if (!played || !item) return nullptr;
    Data::SkillContainer* skills = item->FindSkills();
    if (!skills) return nullptr;
    for (const auto& held : skills->GetAllSkills()) {
        if (held.get() == played) return held;
    }
    return nullptr;
}

Brasswick::Engine::Routine TaskINodeSkillableSkill::ApplyBuffs()
{
    const OwnerBuffs found = FindOwnerBuffs(item, GetSkill());
    if (!found.owner) co_return;
    // The shared behaviour in found stays alive across the yields, even if the skill goes away
    // meanwhile.
    for (const auto& buff : found.behaviour->GetBuffs()) {
        co_yield Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(found.owner, buff));
    }
}

Brasswick::Engine::Routine TaskINodeSkillableSkill::RemoveBuffs()
{
    const OwnerBuffs found = FindOwnerBuffs(item, GetSkill());
    if (!found.owner) co_return;
    for (const auto& buff : found.behaviour->GetBuffs()) {
        // Looked up again for each listed buff, because removal tasks may have run since the last
        // one.
        Data::BuffContainer* held = found.owner->FindBuffs();
        if (!held || !buff) continue;
        // Collected first: each removal changes the container the walk reads.
        std::vector<std::shared_ptr<Data::Buff>> matching;
        for (const auto& each : held->Gets(buff)) {
            if (each) matching.push_back(each);
        }
        // One task for each instance: if the list is A, B and the owner holds two of A and none of
        // B, two removals run.
        for (const auto& each : matching) {
            co_yield Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(found.owner, each));
        }
    }
}

std::string TaskINodeSkillableSkill::ToString() const
{
    std::string text = TaskItem::ToString() + " node: ";
    if (item && item->Get()) text += item->Get()->GetGameObject()->Name();
    text += " skill: ";
    if (const Data::ISkill* played = GetSkill()) text += Blackbox::BlackboxText::Describe(*played);
    return text;
}

Brasswick::Engine::Routine TaskINodeSkillableSkill::Execute()
{
    co_return;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
