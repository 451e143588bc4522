/*
 * Picks the point a sniper will watch and starts the overwatch task on it. Execute runs the base
 * skill routine, lets the timeline empty and only then asks ChooseWatchedPoint for the point. That
 * method takes the enemy found by NearestEnemy, computes its path to the sniper and walks it
 * backwards through the cells RifleReach returns. Overwatch is static and queues on the task it is
 * handed, so another task can end in the same way with a point of its own. Nothing is kept between
 * calls: positions, paths and reach are worked out afresh.
 */
#include "tasks/enemy/TaskSkillSorvethOverwatchExecute.h"

#include "blackbox/Task.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/BuffContainer.h"
#include "data/BuffStealth.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "entities/EntityContent.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeMovable.h"
#include "entities/NodeTraversalProvider.h"
#include "entities/NodeVexilSorveth.h"
#include "grid/AreaRangeCircle.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/core/Log.h"
#include "saves/SaveTypes.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/interactive/TaskNodeVexilSorvethOverwatchActive.h"

#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {

constexpr const char* kTermOverwatch = "HUD/SorvethOverwatch";
constexpr float kTextDuration = 1.0f;

bool IsStealthed(Entities::INodeDestroyable* unit)
{
    // A unit that cannot carry buffs, or has no buff container, counts as visible.
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(unit);
    Data::BuffContainer* buffs = buffable ? buffable->FindBuffs() : nullptr;
    return buffs && buffs->Has<Data::BuffStealth>();
}

void NoReach(Entities::NodeVexilSorveth* sniper, const char* why)
{
    Brasswick::Engine::Log::Error("[TaskSkillSorvethOverwatchExecute] " + Config::NodeName::Of(sniper) + ": " + why +
                                  "; its overwatch covers no cell");
}

// A private copy of the asset: the reach search changes the rule's area, which the asset and
// every other sniper share.
std::shared_ptr<Data::Skill> CopyOf(const std::shared_ptr<Data::Skill>& asset)
{
    // Entity content's serializer is preferred, with the save types' one as fallback when none is
    // set. The result is null when there is no asset or the clone is not a Skill; RifleReach
    // handles that like a missing targeting rule.
    if (!asset) return nullptr;
    const Brasswick::Engine::Serializer* serializer = Entities::EntityContent::GetSerializer();
    if (!serializer) serializer = &Saves::SaveTypes::GetSerializer();
    return std::dynamic_pointer_cast<Data::Skill>(asset->Clone(*serializer));
}

} // namespace

Entities::INodeDestroyable* TaskSkillSorvethOverwatchExecute::NearestEnemy(Entities::NodeVexilSorveth* sniper)
{
    if (!sniper) return nullptr;
    Entities::INodeDestroyable* nearest = nullptr;
    float best = 0.0f;
    const glm::vec3 from = sniper->GetPosition();
    for (Entities::INodeDestroyable* enemy : Config::SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(sniper)) {
        if (!enemy || IsStealthed(enemy)) continue;
        const float distance = glm::distance(from, enemy->GetPosition());
        // The strict comparison keeps the earlier of two equal distances: with 9, 6 and 6 the
        // second enemy stays. The null test lets the first enemy in whatever best holds.
        if (!nearest || distance < best) {
            nearest = enemy;
            best = distance;
        }
    }
    return nearest;
}

std::unordered_set<Grids::GridNode*> TaskSkillSorvethOverwatchExecute::RifleReach(Entities::NodeVexilSorveth* sniper)
{
    if (!sniper) return {};
    const std::shared_ptr<Data::ISkill> rifle = sniper->GetSkills().Get(Data::SkillBehaviourTag::TAG::NEURAL_UNMAKER);
    const auto realTarget = rifle ? rifle->Get<Data::SkillBehaviourTarget>() : nullptr;
    if (!rifle || !realTarget) {
        NoReach(sniper, rifle ? "its NEURAL_UNMAKER skill has no target behaviour" : "no skill tagged NEURAL_UNMAKER");
        return {};
    }
    const std::shared_ptr<Data::Skill> copy = CopyOf(rifle->GetRefSkill());
    const auto copyTarget = copy ? copy->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = copyTarget ? copyTarget->GetDefaultInfo() : nullptr;
    if (!rule || !rule->areaRange) {
        NoReach(sniper, "its NEURAL_UNMAKER skill has no targeting rule with an area");
        return {};
    }
    // The rule belongs to the copy but is initialised with the live skill's behaviour, so the
    // search works for the real skill while its area can be changed freely.
    rule->Initialize(*realTarget);
    // Read before SetAreaRange below replaces the area this comes from. Only the maximum survives:
    // a range of 3 to 20 becomes a full disc of 0 to 20, so near cells and all directions count.
    const float reach = rule->areaRange->GetRange().Max();
    auto disc = std::make_shared<Grids::AreaRangeCircle>();
    disc->range = Brasswick::Utils::ValueRangeFloat{0.0f, reach};
    rule->SetAreaRange(disc);

    Grids::TargetDestroyableSearch search(sniper, rule);
    // The reach is where the shot goes, not where a unit locked in melee may aim: the cells
    // around the sniper count.
    search.SetDisableAggroMelee();
    search.SetOrigin(static_cast<const Entities::INode*>(sniper));
    search.SetOrigin(sniper->GetPosition());
    search.SearchTarget(true);
    return search.GetNodes();
}

glm::vec3 TaskSkillSorvethOverwatchExecute::ChooseWatchedPoint(Entities::NodeVexilSorveth* sniper)
{
    // NearestEnemy accepts a null sniper, so calling it ahead of the check is fine.
    Entities::INodeDestroyable* enemy = NearestEnemy(sniper);
    if (!sniper || !enemy) return glm::vec3(0.0f);

    // The path runs from the enemy to the sniper under the enemy's own traversal rules, so its
    // last cell is the sniper's. If either has no cell, or the enemy cannot move, the list stays
    // empty.
    Grids::GridNode* from = enemy->GetGridNode();
    Grids::GridNode* to = sniper->GetGridNode();
    auto* movable = dynamic_cast<Entities::INodeMovable*>(enemy);
    std::vector<Grids::GridNode*> cells;
    if (from && to && movable) {
        const Grids::GridPath path = Grids::GridPath::CalculatePath(movable->GetTraversalProvider(), from->GetGrid(), from, to);
        cells = path.GetPath();
    }
    // The sniper's own cell is not watched.
    if (!cells.empty()) cells.pop_back();
    // Also reached when the sniper's cell was the whole path.
    if (cells.empty()) return enemy->GetCenterPosition();

    const std::unordered_set<Grids::GridNode*> reach = RifleReach(sniper);
    // Starting with the cell next to the sniper gives a valid result even when the reach is empty.
    Grids::GridNode* watched = cells.back();
    // Walks from the sniper towards the enemy and stops at the first uncovered cell. For a path A
    // B C D, with D beside the sniper and A, C and D in reach, it takes D, then C, and stops at B;
    // A is ignored although it is covered.
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        if (!reach.contains(*cell)) break;
        watched = *cell;
    }
    return watched->Position();
}

Brasswick::Engine::Routine TaskSkillSorvethOverwatchExecute::Overwatch(Blackbox::Tasks::Task& task, Entities::NodeVexilSorveth* sniper,
                                                                      glm::vec3 point)
{
    using Abilities::Tasks::AbilitySteps;
    if (!sniper) co_return;
    // Queued ahead of the watch task, so the text comes first.
    task.AppendStep(AbilitySteps::WhiteText(sniper, kTextDuration, AbilitySteps::Term(kTermOverwatch)));
    std::shared_ptr<Blackbox::Tasks::ITask> watch = std::make_shared<Interactive::Tasks::TaskNodeVexilSorvethOverwatchActive>(sniper, point);
    co_yield task.Execute(std::move(watch));
}

Brasswick::Engine::Routine TaskSkillSorvethOverwatchExecute::Execute()
{
    co_yield TaskINodeSkillableSkillExecute::Execute();
    // The point must be chosen after this wait: steps still on the timeline may move units, which
    // would leave the distances and the path out of date.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    Entities::INodeSkillable* owner = item;
    // An exact type match: a class derived from NodeVexilSorveth is turned away too, which the
    // cast below alone would let through. The base routine has already run by then.
    if (!owner || typeid(*owner) != typeid(Entities::NodeVexilSorveth)) co_return;
    auto* sniper = dynamic_cast<Entities::NodeVexilSorveth*>(owner);
    const glm::vec3 point = ChooseWatchedPoint(sniper);
    co_yield Overwatch(*this, sniper, point);
}

} // namespace Cindral::Dungeon::Enemy::Tasks
