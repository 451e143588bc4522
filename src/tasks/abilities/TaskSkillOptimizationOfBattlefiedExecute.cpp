/*
 * Runs the buff skill on one chosen unit: the two turn to each other, the owner gives the command,
 * and each target buff is added by a subtask of its own before the gains are displayed. The
 * figures are read from the skill's buff data through Figure, not measured on the unit. The base
 * routine comes last and takes the payment.
 */
#include "tasks/abilities/TaskSkillOptimizationOfBattlefiedExecute.h"

#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/BuffBattlefieldOptimization.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "entities/ColorConstant.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeUtils.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <cmath>
#include <string>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr const char* kSound = "event:/UI/UI_ARMES_et_UTILITIES/M_UI_USE_BrainCanister";
constexpr const char* kTermDamage = "Effects/HUD_Gain_Damage";
constexpr const char* kTermCritical = "Effects/HUD_Gain_Critical";
constexpr float kCommandWait = 1.2f;
constexpr float kTextDuration = 1.5f;
constexpr float kEndWait = 2.5f;

// The computed value of the buff's first modifier of the kind, truncated; the figure as it was
// without one. A value that is no number shows 0 and one beyond the int range its nearer bound,
// with a warning naming the unit.
template <class T>
void Figure(const Data::Buff& buff, int& figure, Entities::INode* unit, const char* name)
{
    for (const auto& modifier : buff.GetModifiers()) {
        // Only the first modifier of the type counts; any further one is ignored.
        if (auto typed = std::dynamic_pointer_cast<T>(modifier)) {
            const float value = typed->GetValue();
            figure = Data::Attribute::ToInt(value);
            // Compared as doubles, because a float cannot hold 2147483647 and would round it to
            // 2147483648, hiding an overflow at exactly that value. 12.7 gives 12 on both sides
            // and stays silent; 3e9 is held at 2147483647 and warns. A NaN equals nothing, so it
            // warns as well.
            if (static_cast<double>(figure) != std::trunc(static_cast<double>(value))) {
                Brasswick::Engine::Log::Warning("Battlefield optimisation of " + Config::NodeName::Of(unit) + ": " + name +
                                                " gain " + std::to_string(value) + " is out of range, shown as " +
                                                std::to_string(figure));
            }
            return;
        }
    }
}

} // namespace

Brasswick::Engine::Routine TaskSkillOptimizationOfBattlefiedExecute::Execute()
{
    Entities::INodeDestroyable* unit = target ? target->GetTarget() : nullptr;
    if (!unit || !item) co_return;
    Entities::INodeSkillable* owner = item;
    AppendStep(AbilitySteps::LookAt(owner, unit->GetCenterPosition(), false, false));
    AppendStep(AbilitySteps::LookAt(unit, owner->GetCenterPosition(), true, false));
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Command));
    // Queued on top of the Command trigger, not in its place.
    if (Entities::INodeExtensions::IsKyrathiBoss(owner)) AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Action));
    AppendStep(AbilitySteps::Wait(kCommandWait));
    AppendStep(AbilitySteps::Sound(kSound, owner));
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, unit));
    // A unit that cannot hold buffs gets neither buffs nor text, yet the routine runs on and the
    // use is paid.
    if (auto* holder = dynamic_cast<Entities::INodeBuffable*>(unit)) {
        // Both start at 0, which is what the text shows when no matching modifier is found.
        // Several optimisation buffs are not summed: with damage gains of 10 and then 15, the text
        // says 15.
        int damage = 0;
        int critical = 0;
        const Data::ISkill* skill = GetSkill();
        const auto targets = skill ? skill->Get<Data::SkillBehaviourTargetBuffable>() : nullptr;
        if (targets) {
            for (const auto& buff : targets->GetBuffs()) {
                // Only this kind of buff feeds the text; the others are still added to the unit
                // below.
                if (buff && std::dynamic_pointer_cast<Data::BuffBattlefieldOptimization>(buff)) {
                    Figure<Data::AttributeDamage>(*buff, damage, unit, "damage");
                    Figure<Data::AttributeCritical>(*buff, critical, unit, "critical");
                }
                // Each addition is waited for before the next begins, so the buffs land in the
                // order of the skill's list and the text is queued after the last.
                co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(holder, buff));
            }
        }
        auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, kTextDuration);
        text->SetLine1(AbilitySteps::Term(kTermDamage, {damage}), Entities::ColorConstant::upData);
        text->SetLine2(AbilitySteps::Term(kTermCritical, {critical}), Entities::ColorConstant::upData);
        AppendStep(text);
    }
    // Outside the branch above, so the closing pause is the same with or without a text.
    AppendStep(AbilitySteps::Wait(kEndWait));
    co_yield TaskINodeSkillableSkillExecute::Execute();
}

} // namespace Cindral::Dungeon::Abilities::Tasks
