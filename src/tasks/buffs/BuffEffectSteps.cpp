/*
 * Builds the camera, text, effect, sound and pause steps of the buff tasks, and the routines that
 * combine them with a hit or a gain of points. The small helpers append to the task's lane and
 * return at once, so the order of the calls is the order of the steps. The routines are coroutines
 * that hand nested work to the task with co_yield. They hold references and raw pointers, so the
 * task, the units and the strings passed in must outlive them.
 */
#include "tasks/buffs/BuffEffectSteps.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepWait.h"
#include "blackbox/Task.h"
#include "entities/ColorConstant.h"
#include "entities/INode.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeConfig.h"
#include "grid/DamageConstant.h"
#include "grid/HitInfoDamage.h"
#include "grid/HitInfoFlatDamage.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchAllConstraints.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskNodePlayerTacticalPointAdd.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

void BuffEffectSteps::CentreCamera(Blackbox::Tasks::Task& task, const Entities::INode* holder, float tolerance, const char* who)
{
    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    if (!camera || !holder) {
        Brasswick::Engine::Log::Warning(std::string("[") + who + "] no battle camera; the camera stays where it is");
        return;
    }
    // The centre is read now, when the step is built, so a holder that moves before the step runs
    // is not followed.
    task.AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, holder->GetCenterPosition(), tolerance));
}

void BuffEffectSteps::ShowText(Blackbox::Tasks::Task& task, Entities::INode* holder, float seconds, int line, std::string text,
                               Brasswick::Engine::Color color)
{
    auto step = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(holder, seconds);
    if (line == 1) step->SetLine1(std::move(text), color);
    else if (line == 2) step->SetLine2(std::move(text), color);
    else step->SetLine3(std::move(text), color);
    task.AppendStep(step);
}

void BuffEffectSteps::PlayEffect(Blackbox::Tasks::Task& task, Effect effect, glm::vec3 point, glm::vec3 direction, float scale)
{
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    // The effect is a pointer to a member of the library, which lets callers name an effect
    // without having the library at hand. A missing library gives an empty path and takes the same
    // way out as an empty template.
    const std::string path = library ? library->*effect : std::string();
    if (path.empty()) {
        Brasswick::Engine::Log::Warning(std::string("[BuffEffectSteps] ") + (library ? "an effect of the library has no template"
                                                                                      : "no effect library") +
                                        "; no effect shown");
        return;
    }
    auto step = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, point, direction);
    // At exactly 1 the step keeps its own default scale; 2 sets all three axes to 2.
    if (scale != 1.0f) step->SetScale(glm::vec3(scale));
    task.AppendStep(step);
}

void BuffEffectSteps::PlaySound(Blackbox::Tasks::Task& task, const std::string& path)
{
    task.AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(path));
}

void BuffEffectSteps::Wait(Blackbox::Tasks::Task& task, float seconds)
{
    task.AppendStep(std::make_shared<Blackbox::Steps::StepWait>(seconds));
}

std::string BuffEffectSteps::Term(const char* term)
{
    return Boot::I2LocalizationManager::TranslateAndFormat(term, {});
}

std::string BuffEffectSteps::Term(const char* term, int figure)
{
    return Boot::I2LocalizationManager::TranslateAndFormat(term, {figure});
}

Brasswick::Engine::Routine BuffEffectSteps::FlatHealthHit(Blackbox::Tasks::Task& task, Entities::INodeBuffable* holder, int damage,
                                                          bool ignoreOtherBuff)
{
    // Casts the one holder to both roles. A null holder, or one lacking either role, gives a null
    // pointer, and the overload below then ends without a hit.
    return FlatHealthHit(task, dynamic_cast<Entities::INodeSkillable*>(holder), dynamic_cast<Entities::INodeDestroyable*>(holder),
                         damage, ignoreOtherBuff);
}

Brasswick::Engine::Routine BuffEffectSteps::FlatHealthHit(Blackbox::Tasks::Task& task, Entities::INodeSkillable* source,
                                                          Entities::INodeDestroyable* target, int damage, bool ignoreOtherBuff)
{
    if (!source || !target) co_return;
    auto info = std::make_shared<Grids::TargetDestroyableInfo>(source, target);
    // Replaces the damage of the target info with one fixed health entry, so a damage of 5 is
    // passed on as 5.
    info->OverrideDamages({std::make_shared<Grids::HitInfoDamage>(damage, damage, Grids::DamageConstant::DAMAGE_TYPE::HEALTH)});
    auto hit = std::make_shared<Grids::HitInfoFlatDamage>(std::move(info));
    hit->SetIgnoreOtherBuff(ignoreOtherBuff);
    using EVENT = Entities::NodeConfig::EVENT;
    // The source may be no INodePlayer; the cast then passes null and the hit task is still run.
    co_yield task.Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableHitFactory>(
        target, dynamic_cast<Entities::INodePlayer*>(source), std::move(hit), nullptr, EVENT::None,
        UnitTurn::Tasks::TaskINodeSkillableHitFactory::HitCallback{}, EVENT::None));
}

Brasswick::Engine::Routine BuffEffectSteps::GainCognition(Blackbox::Tasks::Task& task, Entities::INodeBuffable* holder, int points,
                                                          const char* who)
{
    constexpr float kGainSeconds = 1.3f;
    Entities::NodePlayer* side = holder ? holder->GetNodePlayer() : nullptr;
    // Checked before any step is appended, so a holder without a side shows no effect or text for
    // points that nobody receives.
    if (!side) {
        Brasswick::Engine::Log::Warning(std::string("[") + who + "] the holder has no side; no cognition added");
        co_return;
    }
    // For a holder of size 2 and 3 points, the effect is scaled to 2, the text is formatted with
    // 3, and the same 3 goes to the side below.
    PlayEffect(task, &Brasswick::Libraries::VFXLibrary::cognitionExtractionAlone, holder->GetCenterPosition(),
               glm::vec3(0.0f, 0.0f, 1.0f), static_cast<float>(holder->GetSize()));
    ShowText(task, holder, kGainSeconds, 3, Term("Effects/HUD_Gain_Cognition", points), Entities::ColorConstant::cognitionUIColor);
    co_yield task.Execute(std::make_shared<TaskNodePlayerTacticalPointAdd>(side, points));
}

Brasswick::Engine::Routine BuffEffectSteps::HurtOverTime(Blackbox::Tasks::Task& task, Entities::INodeBuffable* holder, int damage,
                                                         Hurt look, const char* who)
{
    constexpr float kCameraTolerance = 1.0f;
    constexpr float kTextSeconds = 1.5f;
    constexpr float kAfterHit = 1.3f;
    auto* unit = dynamic_cast<Entities::INodeDestroyable*>(holder);
    // FlatHealthHit would skip an unsuitable holder too, but by then the text, effect and sound
    // would be in the lane. The null test has to stand before Dead, which takes the unit.
    if (!dynamic_cast<Entities::INodeSkillable*>(holder) || !unit || Config::SearchAllConstraints::Dead(unit)) co_return;
    CentreCamera(task, unit, kCameraTolerance, who);
    ShowText(task, unit, kTextSeconds, 2, Term(look.term), look.color);
    PlayEffect(task, look.effect, unit->GetCenterPosition());
    PlaySound(task, look.sound);
    co_yield FlatHealthHit(task, holder, damage, look.ignoreOtherBuff);
    // Appended after the hit has been yielded, so the pause follows it; moved above that line, it
    // would delay the hit instead.
    Wait(task, kAfterHit);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
