/*
 * Presents an energy armour buff skill on top of the shared buffing routine. Execute plays the
 * area effect, lets the timeline empty, then hands over to the base, which calls BuffAdded for
 * each unit. BuffAdded only queues steps and never yields, and the index it advances gives each
 * presented unit its own lane.
 */
#include "tasks/enemy/TaskSkillCrawlithWendriskExecute.h"

#include "blackbox/TimelineConfig.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "entities/ColorConstant.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/TargetBuffableInfo.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepVFXPlay.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectileContainer.h"

#include <string>

namespace Cindral::Dungeon::Enemy::Tasks {

using Abilities::Tasks::AbilitySteps;

// The figure comes from the skill's data, not from the unit, so every unit shows the same gain.
int TaskSkillCrawlithWendriskExecute::EnergyShown() const
{
    Data::ISkill* skill = GetSkill();
    const auto buffable = skill ? skill->Get<Data::SkillBehaviourTargetBuffable>() : nullptr;
    const auto buff = buffable ? buffable->GetBuff<Data::BuffUpdateArmorEnergicalMax>() : nullptr;
    return buff ? buff->armorEnergical : 1;
}

Brasswick::Engine::Routine TaskSkillCrawlithWendriskExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    if (!owner) co_return;
    AppendStep(AbilitySteps::Wait(START_WAIT));
    const float reach = AreaRangeMax();
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string area = library ? library->vexilArea : std::string();
    auto effect = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(area, owner->GetCenterPosition());
    // The effect is scaled on the ground plane only, at one unit of scale per 4 of range: a range
    // of 8 gives (2, 1, 2), and a range of 0 gives (0, 1, 0).
    effect->SetScale(glm::vec3(reach / 4.0f, 1.0f, reach / 4.0f));
    AppendStep(effect);
    // Without this wait the use and the buffs would start while the area effect is still queued.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    co_yield TaskSkillBuffTargetExecute::Execute();
    AppendStep(AbilitySteps::Wait(END_WAIT));
}

Brasswick::Engine::Routine TaskSkillCrawlithWendriskExecute::BuffAdded(std::shared_ptr<Grids::TargetBuffableInfo> target)
{
    Entities::INodeBuffable* unit = target ? target->GetTarget() : nullptr;
    Entities::INodeSkillable* owner = item;
    if (!unit || !owner) co_return;
    const auto lane = Blackbox::Timelines::TimelineConfig::GetCharacterLayer(index);
    const glm::vec3 up(0.0f, LIGHTNING_HEIGHT, 0.0f);
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string lightningPath = library ? library->vexilGeneratorLightning : std::string();
    AppendStep(AbilitySteps::Wait(LANE_WAIT), lane);
    auto lightning = std::make_shared<Blackbox::Steps::StepVFXProjectileContainerPlay<Effects::VFXProjectileContainer>>(
        lightningPath, owner, unit, std::nullopt, std::nullopt);
    // Both ends are raised by the same 0.7, so the bolt keeps the slope between the two centres:
    // centres at heights 1.0 and 1.5 give ends at 1.7 and 2.2.
    lightning->SetPosition(owner->GetCenterPosition() + up, unit->GetCenterPosition() + up);
    AppendStep(lightning, lane);
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::genericBuffAdded, unit), lane);
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, TEXT_DURATION);
    text->SetLine1(AbilitySteps::Term(TERM_ENERGY, {EnergyShown()}), Entities::ColorConstant::armorEnergetic);
    AppendStep(text, lane);
    // As long as the text's own 2 s, so the lane lasts while the text is shown.
    AppendStep(AbilitySteps::Wait(TEXT_WAIT), lane);
    // Advanced only for a unit that was presented; the early return above uses up no lane.
    ++index;
}

} // namespace Cindral::Dungeon::Enemy::Tasks
