/*
 * Turns a skill's BuffStimulate into on-screen gain lines and plays the execution that hands out
 * the skill's buffs. Read collects the buff and its three modifiers into a value object that
 * remembers its read mode, and Text later uses that mode to choose between raw and computed
 * values. Candidates filters the units that may be offered. Execute reads the gains once, then
 * walks the units it was given without filtering them again, so the caller decides who benefits.
 */
#include "tasks/abilities/StimulateGains.h"

#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/BuffStimulate.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "entities/ColorConstant.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeUtils.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/core/Log.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <string>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {

using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;

constexpr const char* kTermDamage = "Effects/HUD_Gain_Damage";
constexpr const char* kTermCritical = "Effects/HUD_Gain_Critical";
constexpr const char* kTermMovement = "Effects/HUD_Gain_Movement";
constexpr const char* kSound = "event:/UI/UI_ARMES_et_UTILITIES/M_UI_USE_NoiseReductor";
constexpr float kPrayWait = 1.3f;
constexpr float kGainDuration = 1.5f;
constexpr float kEndWait = 1.5f;

// The aim keeps the last modifier of the kind, the execution the first.
template <class T>
std::shared_ptr<T> Modifier(const Data::Buff& buff, StimulateGains::READ read)
{
    // With modifiers damage A, critical, damage B and T as the damage type, the loop stops at A
    // for EXECUTION but runs on and overwrites A with B for AIM. A buff with one modifier of the
    // kind gives the same object in both modes, and none gives null.
    std::shared_ptr<T> found;
    for (const auto& modifier : buff.GetModifiers()) {
        auto typed = std::dynamic_pointer_cast<T>(modifier);
        if (!typed) continue;
        found = typed;
        if (read == StimulateGains::READ::EXECUTION) break;
    }
    return found;
}

} // namespace

StimulateGains StimulateGains::Read(const Data::ISkill* skill, READ read)
{
    StimulateGains gains;
    // Set before the early return below, so a result without a buff still carries its mode.
    gains.read = read;
    // The null checks chain: no skill or no target behaviour leaves the buff null, and all these
    // cases end in the same error and an object whose pointers are all null.
    const auto targets = skill ? skill->Get<Data::SkillBehaviourTargetBuffable>() : nullptr;
    gains.buff = targets ? targets->GetBuff<Data::BuffStimulate>() : nullptr;
    if (!gains.buff) {
        Brasswick::Engine::Log::Error("Skill \"" + AbilitySteps::SkillName(skill) +
                                      "\": no BuffStimulate among its target buffs; no gain is shown");
        return gains;
    }
    gains.attrDamage = Modifier<Data::AttributeDamage>(*gains.buff, read);
    gains.attrCritical = Modifier<Data::AttributeCritical>(*gains.buff, read);
    gains.attrMovement = Modifier<Data::AttributeMovementRangeMax>(*gains.buff, read);
    // Each missing name brings its own leading space, so a buff without damage and movement logs
    // "lacks the modifier(s) AttributeDamage AttributeMovementRangeMax". One message covers them
    // all, and the modifiers that were found are still returned.
    std::string missing;
    if (!gains.attrDamage) missing += " AttributeDamage";
    if (!gains.attrCritical) missing += " AttributeCritical";
    if (!gains.attrMovement) missing += " AttributeMovementRangeMax";
    if (!missing.empty()) {
        Brasswick::Engine::Log::Error("Skill \"" + AbilitySteps::SkillName(skill) + "\": its BuffStimulate \"" +
                                      gains.buff->name + "\" lacks the modifier(s)" + missing +
                                      "; those gain lines stay empty");
    }
    return gains;
}

std::vector<Entities::INodeControllable*> StimulateGains::Candidates(Entities::INodeSkillable* owner)
{
    std::vector<Entities::INodeControllable*> found;
    if (!owner) return found;
    // The owner serves only to name the side whose units are listed; the class filter then keeps
    // the order of that list.
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllAllyActiveAlive(owner->GetPlayer())) {
        if (Entities::INodeExtensions::IsForgewright(unit)) found.push_back(unit);
    }
    return found;
}

std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> StimulateGains::Text(Entities::INode* unit, float duration) const
{
    if (!buff) return nullptr;
    // Dereferences its argument, so the lines below call it only behind a check of the matching
    // modifier.
    const auto value = [this](const Data::Attribute* attribute) {
        return read == READ::AIM ? attribute->GetRawValue() : attribute->GetValue();
    };
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, duration);
    const auto& color = Entities::ColorConstant::upData;
    // The line slots are fixed: damage in 1, critical in 2, movement in 3. A missing modifier
    // leaves its slot unset rather than moving the next one up.
    if (attrDamage) text->SetLine1(AbilitySteps::Term(kTermDamage, {value(attrDamage.get())}), color);
    if (attrCritical) text->SetLine2(AbilitySteps::Term(kTermCritical, {value(attrCritical.get())}), color);
    if (attrMovement) text->SetLine3(AbilitySteps::Term(kTermMovement, {value(attrMovement.get())}), color);
    return text;
}

// The units are taken by value because a coroutine outlives the call that creates it: its frame
// then owns the list while it is suspended. The task is held by reference and must stay alive
// until the routine ends.
Brasswick::Engine::Routine StimulateGains::Execute(UnitTurn::Tasks::TaskINodeSkillableSkillExecute& task,
                                                   std::vector<Entities::INodeControllable*> units)
{
    Entities::INodeSkillable* owner = task.GetNodeSkillable();
    Data::ISkill* skill = task.GetSkill();
    task.AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Praying));
    task.AppendStep(AbilitySteps::Wait(kPrayWait));
    task.AppendStep(AbilitySteps::Sound(kSound, owner));

    // Read outside the loop, so a content error is logged once per execution and not once per
    // unit.
    const StimulateGains gains = Read(skill, READ::EXECUTION);
    // Fetched apart from the gains because the buffs handed out are all the target buffs, not just
    // the stimulation. A skill lacking BuffStimulate therefore shows no text but still gives its
    // other buffs.
    const auto targets = skill ? skill->Get<Data::SkillBehaviourTargetBuffable>() : nullptr;
    for (Entities::INodeControllable* unit : units) {
        if (!unit) continue;
        task.AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, unit));
        if (auto text = gains.Text(unit, kGainDuration)) task.AppendStep(text);
        // The effect and text are already appended here, so a unit that cannot hold buffs still
        // shows them and is skipped only for the giving.
        auto* holder = dynamic_cast<Entities::INodeBuffable*>(unit);
        if (!targets || !holder) continue;
        for (const auto& given : targets->GetBuffs()) {
            co_yield task.Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(holder, given));
        }
    }
    task.AppendStep(AbilitySteps::Wait(kEndWait));
    // The qualified name bypasses virtual dispatch and runs the base version. A plain
    // task.Execute() would call the override of the concrete task instead. It comes after the
    // buffs here, and the skill end must follow it.
    co_yield task.UnitTurn::Tasks::TaskINodeSkillableSkillExecute::Execute();
    co_yield task.Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
