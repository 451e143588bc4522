/*
 * Turns the count of dead Raggants into a higher maximum health and an equal heal, then shows both
 * on the timeline. Execute has two halves: the checks and the three effects come first, and the
 * display steps follow in the order they are to play. The count lives in the lord's record and the
 * amount per death in its definition, so the task itself holds nothing but the lord.
 */
#include "tasks/enemy/TaskSkillLordTirzhelHeal.h"

#include "blackbox/StepWait.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "config/IntExtensions.h"
#include "entities/ColorConstant.h"
#include "entities/EntityLife.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordTirzhelData.h"
#include "entities/VexilLordTirzhelDataBase.h"
#include "gameeffects/GameEffectEntityLifeHeal.h"
#include "gameeffects/GameEffectEntityLifeSetMax.h"
#include "gameeffects/GameEffectNodeVexilLordTirzhelResetDeadRaggant.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthRefresh.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <cstdint>
#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr const char* kTermMaxHealth = "Effects/HUD_Add_Max_Health";
constexpr const char* kTermBloodProtocol = "HUD/BloodProtocol";
constexpr float kCameraTolerance = 2.0f;
constexpr float kTextDuration = 2.0f;
constexpr float kAbilityWait = 1.0f;
constexpr float kEffectsWait = 0.5f;
} // namespace

Brasswick::Engine::Routine TaskSkillLordTirzhelHeal::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    using TYPE = Entities::EntityLife::TYPE;
    if (!tirzhel) co_return;
    auto* record = dynamic_cast<Entities::NodeVexilLordTirzhelData*>(&tirzhel->Record());
    // Either cast gives null for a record or definition of another kind; the task then ends below
    // with the count of deaths untouched.
    const auto* definition = record ? dynamic_cast<const Entities::VexilLordTirzhelDataBase*>(record->GetDefinition()) : nullptr;
    Entities::EntityLife* life = tirzhel->GetLife();
    if (!record || !definition || !life) co_return;
    // The product is formed in 64 bits before it is brought back to int, so a large count does not
    // overflow on the way. Three deaths at 20 each give 60.
    const int hp = Boot::IntExtensions::Saturate(std::int64_t{definition->hpRestoredPerRaggant} * record->nbDeadRaggant);
    if (hp <= 0) co_return;

    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilLordTirzhelResetDeadRaggant>(tirzhel));
    // The maximum goes up before the heal to make room for it: at 100 of 100 with a gain of 60,
    // the maximum becomes 160 and the heal has 60 to fill. A heal held to the old maximum would be
    // lost on a lord at full health.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectEntityLifeSetMax>(life, TYPE::HEALTH, Boot::IntExtensions::SaturatedAdd(life->GetMax(TYPE::HEALTH), hp)));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectEntityLifeHeal>(life, TYPE::HEALTH, hp));

    AppendStep(AbilitySteps::CameraCentre(tirzhel->GetCenterPosition(), kCameraTolerance));
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthRefresh>(tirzhel));
    // The Hide step at the end is the counterpart of this one, so an exit added between them would
    // leave the bar without its hide.
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(tirzhel, -1.0f));
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(tirzhel, kTextDuration);
    text->SetLine1(AbilitySteps::Term(kTermMaxHealth, {hp}), Entities::ColorConstant::health);
    text->SetLine2(AbilitySteps::Term(kTermBloodProtocol), Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    AppendStep(text);
    AppendStep(AbilitySteps::Trigger(tirzhel, Entities::NodeConfig::TRIGGER::Special_Ability));
    AppendStep(AbilitySteps::Wait(kAbilityWait));
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::umbrathHeal, tirzhel));
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::cognitionExtraction, tirzhel));
    AppendStep(AbilitySteps::Wait(kEffectsWait));
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(tirzhel));
    // Holds the routine until the steps above have played, so a caller that waits for this task
    // goes on after the display.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

} // namespace Cindral::Dungeon::Enemy::Tasks
