/*
 * Pays the skill through the base task, then picks spawn points at random and hands them to one
 * interactive task. The number used is the smallest of three: the definition's number per turn,
 * the room left under its maximum, and the points that can execute now. The early exits all come
 * after the payment and before this task's own first step, so a use that can release nothing is
 * still paid but announces nothing.
 */
#include "tasks/enemy/TaskSkillLordTirzhelReinforcementExecute.h"

#include "blackbox/StepFmodEventPlayOneShot.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeInteractive.h"
#include "entities/NodeRaggantSpawn.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordTirzhelData.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/VexilLordTirzhelDataBase.h"
#include "framework/Utils/ListExtensions.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchINodeInteractiveFactory.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr const char* kTermLegions = "HUD/EndlessLegions";
constexpr const char* kSoundCall = "event:/ANIMATIONS_PERSONNAGES/LORD_TIRZHEL/M_Anim_LORD_TIRZHEL_Call_Raggants";
constexpr float kTextDuration = 1.5f;
constexpr float kAbilityWait = 1.0f;

int RaggantsInBattle()
{
    int count = 0;
    for (Entities::INodeDestroyable* unit : Config::SearchINodeDestroyableFactory::GetAllActiveAlive()) {
        // The exact type is compared, so a unit of a class derived from NodeVexilRaggant does not
        // count. The null test must come first, because typeid on a dereferenced null pointer
        // throws.
        if (unit && typeid(*unit) == typeid(Entities::NodeVexilRaggant)) ++count;
    }
    return count;
}
} // namespace

Brasswick::Engine::Routine TaskSkillLordTirzhelReinforcementExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    auto* tirzhel = owner && typeid(*owner) == typeid(Entities::NodeVexilLordTirzhel) ? dynamic_cast<Entities::NodeVexilLordTirzhel*>(owner)
                                                                                       : nullptr;
    if (!tirzhel) co_return;
    const auto* definition = dynamic_cast<const Entities::VexilLordTirzhelDataBase*>(tirzhel->Record().GetDefinition());
    if (!definition) co_return;

    std::vector<Entities::INodeInteractive*> points;
    for (Entities::INodeInteractive* object : Config::SearchINodeInteractiveFactory::GetAllActiveCanExecute()) {
        if (object && typeid(*object) == typeid(Entities::NodeRaggantSpawn)) points.push_back(object);
    }
    if (points.empty()) co_return;

    // The upper bound wins when the battle already holds more than the maximum.
    const int room = definition->maxRaggants - RaggantsInBattle();
    // With a maximum of 6, 5 Raggants alive and 3 per turn, room is 1 and one point is used. With
    // 8 alive, room is -2 and the next line ends the task. std::clamp does not fit here, as its
    // low bound may not exceed its high one.
    const int count = std::min(std::max(definition->raggantsPerTurn, 0), room);
    if (count <= 0) co_return;
    // Shuffled before the cut, so that the points kept are a random choice from all of them;
    // cutting first would favour those the search lists first.
    Brasswick::Utils::ListExtensions::Shuffle(points);
    if (static_cast<int>(points.size()) > count) points.resize(static_cast<std::size_t>(count));

    AppendStep(AbilitySteps::WhiteText(tirzhel, kTextDuration, AbilitySteps::Term(kTermLegions)));
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kSoundCall));
    AppendStep(AbilitySteps::Trigger(tirzhel, Entities::NodeConfig::TRIGGER::Special_Ability));
    AppendStep(AbilitySteps::Wait(kAbilityWait));
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::genericBuffAdded, tirzhel));
    // One task takes all the chosen points, so the single co_yield below covers the whole release.
    std::shared_ptr<Blackbox::Tasks::ITask> release = std::make_shared<Interactive::Tasks::TaskINodeInteractiveExecuteCustoms>(points);
    co_yield Task::Execute(std::move(release));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
