/*
 * Checks the target, pays, then appends the owner's gesture, sound, line and effect before
 * yielding to ProtectionBinding::Bind for the protection itself. The dodge value passed to Bind
 * decides whether a text appears over the owner. The order matters: both checks come before the
 * payment, so a refused use costs nothing.
 */
#include "tasks/abilities/TaskSkillVisorathExecute.h"

#include "entities/ColorConstant.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeUtils.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/ProtectionBinding.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr const char* kSound = "event:/UI/UI_ARMES_et_UTILITIES/M_UI_USE_Visorath";
constexpr const char* kTermDodge = "DlcSchismar/HUD_Visorath";
constexpr float kTurnWait = 0.3f;
constexpr float kTextDuration = 1.3f;
constexpr float kEndWait = 2.3f;
} // namespace

Brasswick::Engine::Routine TaskSkillVisorathExecute::Execute()
{
    Entities::INodeDestroyable* unit = target ? target->GetTarget() : nullptr;
    // One cast covers two cases: a missing target leaves unit null and the cast keeps it null, and
    // a unit that owns no skills also gives null.
    auto* protectedUnit = dynamic_cast<Entities::INodeSkillable*>(unit);
    // Only a unit owning skills can be named by the protection: nothing is paid, shown or given.
    if (!protectedUnit || !item) co_return;
    Entities::INodeSkillable* owner = item;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    AppendStep(AbilitySteps::LookAt(owner, unit->GetCenterPosition(), false, false));
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Interract));
    // A Kyrathi boss gets this second trigger right after the first; other owners get Interract
    // alone.
    if (Entities::INodeExtensions::IsKyrathiBoss(owner)) AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Action));
    AppendStep(AbilitySteps::Wait(kTurnWait));
    AppendStep(AbilitySteps::Sound(kSound, owner));
    AppendStep(ProtectionBinding::Line(owner, unit));
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, owner));
    // Starts at 0 so that no text is shown unless Bind raises it. As a local of the coroutine it
    // stays alive while the yielded binding runs.
    float dodge = 0.0f;
    co_yield ProtectionBinding::Bind(*this, protectedUnit, dodge);
    if (dodge > 0.0f) {
        auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(owner, kTextDuration);
        text->SetLine3(AbilitySteps::Term(kTermDodge, {dodge}), Entities::ColorConstant::upData);
        AppendStep(text);
    }
    AppendStep(AbilitySteps::Wait(kEndWait));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
