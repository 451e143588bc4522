/*
 * Plays one opportunity attack from check to blow: it makes sure both units can take part, finds a
 * skill whose search reaches the target, shows the tutorial where it applies, then runs that
 * skill's own attack task. GetTargetInfo links the choice to the strike, since the info it returns
 * names both the target and the skill that found it. Execute yields to one sub-task after the
 * other, so the popup comes before the blow, and a skill that was switched for the strike is
 * switched back only after it.
 */
#include "tasks/unitturn/TaskINodeSkillableOpportunity.h"

#include "actions/ActionINodeSkillableOpportunity.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourOpportunityAttack.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillBehaviourVessant.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/INodeSkillable.h"
#include "entities/StoryLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "platform/core/Log.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "ui/StoryDialog.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

Saves::SaveDataStarholdStory::TutorialStatePtr OpportunityTutorialState()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    if (!state || !state->dataStarhold || !state->dataStarhold->story) return nullptr;
    return state->dataStarhold->story->tutoBattleOpportunityVexilMove;
}

std::vector<::Cindral::Dungeon::UI::StoryManager::StoryMessage> OpportunityTutorialMessages()
{
    // A missing library or dialog gives an empty message list, so the caller needs no null check
    // of its own.
    const Entities::StoryLibrary* library = Entities::StoryLibrary::Instance();
    const auto& dialog = library ? library->tutoBattleOpportunityVexilMove : nullptr;
    return dialog ? dialog->messages : std::vector<::Cindral::Dungeon::UI::StoryManager::StoryMessage>{};
}

// The angry spirit's weapon strikes with its base asset: nothing to switch otherwise.
std::shared_ptr<Data::SkillBehaviourVessant> AngrySpirit(const Data::ISkill& skill)
{
    auto spirit = skill.Get<Data::SkillBehaviourVessant>();
    const Data::IEquipment* equipment = skill.GetEquipment();
    // A null result, for a skill without this behaviour, without equipment or with a calm spirit,
    // makes Execute skip both of its UpdateSkill calls.
    const auto data = spirit && equipment ? equipment->GetData<Data::EquipmentBehaviourVessantData>() : nullptr;
    return data && data->IsAngry() ? spirit : nullptr;
}

} // namespace

TaskINodeSkillableOpportunity::TaskINodeSkillableOpportunity(Entities::INodeControllable* attacker,
                                                             Entities::INodeDestroyable* target)
    : TaskItem(attacker), attacker(attacker), target(target)
{
}

std::shared_ptr<Grids::TargetDestroyableInfo> TaskINodeSkillableOpportunity::GetTargetInfo() const
{
    if (!attacker || !target) return nullptr;
    for (const auto& skill : attacker->GetSkills().GetEnabledSkillsBehaviours<Data::SkillBehaviourOpportunityAttack>()) {
        const Data::SkillData* data = skill->GetData();
        // A skill without data is not skipped: only a set flag counts as used.
        if (data && data->hasOpportunityAttack) continue;
        const auto targeting = skill->Get<Data::SkillBehaviourTarget>();
        if (!targeting) continue;
        Grids::TargetDestroyableSearch search(attacker, targeting->GetDefaultInfo());
        search.SearchTarget(false);
        for (const auto& found : search.GetTargets()) {
            // Targets are compared by address. With skills A (used), B (finds others only) and C
            // (finds the target), A is skipped, B's results run out and C's info is returned.
            if (found && found->GetTarget() == target) return found;
        }
    }
    return nullptr;
}

Brasswick::Engine::Routine TaskINodeSkillableOpportunity::Execute()
{
    using Config::SearchINodeDestroyableConstraints;
    if (!attacker || !target || !SearchINodeDestroyableConstraints::CanReceiveOpportunityAttack(target)) co_return;
    // An attacker that is not destroyable gives null here and skips the death test instead of
    // failing it.
    auto* attackerLife = dynamic_cast<Entities::INodeDestroyable*>(attacker);
    if ((attackerLife && SearchINodeDestroyableConstraints::Dead(attackerLife)) ||
        SearchINodeDestroyableConstraints::Dead(target)) {
        co_return;
    }

    const auto info = GetTargetInfo();
    if (!info) co_return;
    Data::ISkill* found = info->GetSkill();
    std::shared_ptr<Data::ISkill> skill;
    // The info gives a bare pointer, so the container is searched for the shared one at the same
    // address. Held in this routine, it keeps the skill alive across the yields below.
    for (const auto& held : attacker->GetSkills().GetAllSkills()) {
        if (held.get() == found) skill = held;
    }
    if (!skill) {
        Brasswick::Engine::Log::Warning("[TaskINodeSkillableOpportunity] the target info of " +
                                        Config::NodeName::Of(attacker) + " holds no skill of its own; no attack");
        co_return;
    }

    if (!Entities::INodePlayerExtensions::IsCindral(dynamic_cast<Entities::INodePlayer*>(target))) {
        co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskTutorialPopup>(
            Battle::Tasks::TaskTutorialPopup::POSITION::MIDDLE, OpportunityTutorialMessages(), OpportunityTutorialState(),
            0.0f));
    }

    AddAction(std::make_shared<Actions::ActionINodeSkillableOpportunity>(attacker, skill));

    const auto spirit = AngrySpirit(*skill);
    // The switch comes before GetBehaviourTask is read, so the attack task is taken from the skill
    // as it stands after it.
    if (spirit) skill->UpdateSkill(spirit->GetBaseSkill());
    const Data::SkillBehaviourTask* tasks = skill->GetBehaviourTask();
    if (auto attack = tasks ? tasks->GetTaskAttackExecute() : nullptr) {
        // An attack task that takes no destroyable target fails the cast and runs without the
        // info.
        if (auto* aimed = dynamic_cast<ITaskNodeSkillableSkillTargetDestroyable*>(attack.get())) aimed->AddTargetInfo(info);
        // The type is set before the yield because the move leaves the pointer empty.
        attack->SetAttackType(ITaskNodeSkillableSkillAttack::TASK_ATTACK_TYPE::OPPORTUNITY);
        co_yield Task::Execute(std::move(attack));
    }
    // Placed outside the attack branch, so the switch is undone even when the skill gave no attack
    // task.
    if (spirit) skill->UpdateSkill(spirit->GetVessantSkill());
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
