/*
 * Filters the battle's living units by entity type, gives each match the skill's target buffs and
 * a life update, then runs the base Execute and the skill's end task. Affected is static and holds
 * no state, so the aim can highlight units through the same filter. When nothing matches, Execute
 * queues a text over the owner and goes straight to the end task, skipping the base Execute and
 * with it the payment.
 */
#include "tasks/abilities/TaskSkillFleshProtocolsExecute.h"

#include "entities/ColorConstant.h"
#include "entities/EntityDataBase.h"
#include "entities/IEntity.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "tasks/abilities/AbilityBuffs.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/unitturn/TaskINodeDestroyableUpdateLife.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using Lib = Brasswick::Libraries::VFXLibrary;
using TYPE = Entities::EntityDataBase::TYPE;
constexpr float kUnitWait = 0.5f;
constexpr float kNoTargetDuration = 1.3f;
constexpr const char* kTermNoTarget = "Effects/HUD_Error_No_Target";
} // namespace

std::vector<Entities::INodeControllable*> TaskSkillFleshProtocolsExecute::Affected()
{
    std::vector<Entities::INodeControllable*> found;
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActiveAlive()) {
        const Entities::IEntity* entity = unit ? unit->GetEntity() : nullptr;
        if (!entity) continue;
        const TYPE type = entity->GetEntityType();
        if (type == TYPE::DRUDGE || type == TYPE::BRULGOTH) found.push_back(unit);
    }
    return found;
}

Brasswick::Engine::Routine TaskSkillFleshProtocolsExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    // Starts from zero on each run, because the count decides below between the paid path and the
    // no-target text.
    applied = 0;
    // The loop walks a list built once, so units that appear while the routine is suspended are
    // not picked up.
    for (Entities::INodeControllable* unit : Affected()) {
        co_yield AbilityBuffs::GiveTargetBuffs(*this, dynamic_cast<Entities::INodeBuffable*>(unit), skill);
        // A unit that cannot be destroyed still gets the buffs and counts; only its life update is
        // left out.
        if (auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit)) {
            co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableUpdateLife>(destroyable));
        }
        AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, unit));
        AppendStep(AbilitySteps::Wait(kUnitWait));
        // Counts units, not buffs: three units with two buffs each give 3.
        ++applied;
    }
    if (applied == 0) {
        auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(owner, kNoTargetDuration);
        text->SetLine3(AbilitySteps::Term(kTermNoTarget), Entities::ColorConstant::attackColor);
        AppendStep(text);
        AppendStep(AbilitySteps::Wait(kNoTargetDuration));
        co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
        co_return;
    }
    co_yield TaskINodeSkillableSkillExecute::Execute();
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
