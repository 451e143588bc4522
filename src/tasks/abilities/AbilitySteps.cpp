/*
 * Builds the small presentation steps that abilities queue, and carries fixed heals from an amount
 * to an executed task. The step builders only create and return a step, so nothing shows until the
 * caller gives it to a task, whereas PlayUseSound acts at once. A heal passes through FixedHeal,
 * then HealHit, then Repair, each taking the result of the one before. Missing units, skills or
 * libraries mostly turn into neutral values such as an empty path or the origin.
 */
#include "tasks/abilities/AbilitySteps.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "blackbox/StepWait.h"
#include "blackbox/Task.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillSoundExtension.h"
#include "entities/INode.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "framework/camera/CameraContainer.h"
#include "framework/sound/FmodExtensions.h"
#include "grid/DamageConstant.h"
#include "grid/HitInfoDamage.h"
#include "grid/HitInfoHeal.h"
#include "grid/TargetDestroyableInfo.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/mission/SoundLibrary.h"
#include "tasks/unitturn/TaskINodeDestroyableRepair.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
constexpr float kLookAtSpeed = 360.0f;
}

std::string AbilitySteps::Term(const char* term, std::initializer_list<Brasswick::Engine::FormatArgument> args)
{
    return Boot::I2LocalizationManager::TranslateAndFormat(term, args);
}

AbilitySteps::Step AbilitySteps::Trigger(Entities::INode* node, Entities::NodeConfig::TRIGGER trigger)
{
    return std::make_shared<Timelines::StepINodeAnimateStateFactory>(node, trigger, true);
}

AbilitySteps::Step AbilitySteps::Wait(float seconds)
{
    return std::make_shared<Blackbox::Steps::StepWait>(seconds);
}

AbilitySteps::Step AbilitySteps::Sound(const std::string& path, Entities::INode* node)
{
    Entities::Node* scene = node ? node->Get() : nullptr;
    // A missing unit or scene node still yields a step, built with a null object to attach to.
    return std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(path, scene ? scene->GetGameObject() : nullptr);
}

AbilitySteps::Step AbilitySteps::EffectAt(Effect effect, glm::vec3 point)
{
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    // The effect is a pointer to a string member of the library, so the caller names a field and
    // the path is read from the library instance at this call.
    const std::string path = library ? library->*effect : std::string();
    return std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, point);
}

AbilitySteps::Step AbilitySteps::EffectAtCentre(Effect effect, const Entities::INode* node)
{
    // Without a unit the effect is placed at the world origin. The centre is read now, so a unit
    // that moves before the step plays leaves the effect at its old place.
    return EffectAt(effect, node ? node->GetCenterPosition() : glm::vec3(0.0f));
}

AbilitySteps::Step AbilitySteps::LookAt(Entities::INode* node, glm::vec3 point, bool isTarget, bool instant)
{
    auto turn = std::make_shared<Timelines::StepINodeLookAt>(node, point, kLookAtSpeed, Brasswick::Engine::Ease::InSine);
    // The two flags are independent, and both are set before the step is handed out.
    if (isTarget) turn->SetIsTarget();
    if (instant) turn->SetInstant();
    return turn;
}

AbilitySteps::Step AbilitySteps::WhiteText(Entities::INode* node, float duration, std::string text)
{
    auto step = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(node, duration);
    step->SetLine1(std::move(text), Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    return step;
}

AbilitySteps::Step AbilitySteps::CameraCentre(glm::vec3 point, float tolerance)
{
    return std::make_shared<Blackbox::Steps::StepCameraCenter>(Battle::BattleManager::ContainerCamera(), point, tolerance);
}

void AbilitySteps::PlayUseSound(const Data::ISkill* skill)
{
    // A null skill is passed on as a null asset, and the sound is played only when the lookup
    // returns one.
    if (const auto sound = Data::SkillSoundExtension::GetUseSound(skill ? skill->GetRefSkill() : nullptr)) {
        Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(Brasswick::Sound::SoundLibrary::attached.Get(), *sound);
    }
}

std::string AbilitySteps::SkillName(const Data::ISkill* skill)
{
    const auto asset = skill ? skill->GetRefSkill() : nullptr;
    return asset ? asset->name : std::string("(no skill)");
}

std::shared_ptr<Grids::TargetDestroyableInfo> AbilitySteps::FixedHeal(Entities::INodeSkillable* owner,
                                                                      Entities::INodeDestroyable* target, int amount)
{
    auto info = std::make_shared<Grids::TargetDestroyableInfo>(owner, target);
    // Both bounds are the amount, so a later draw has a single possible outcome: 30 gives the
    // range 30 to 30. The list replaces the damages of the result, which leaves this entry as the
    // only one.
    info->OverrideDamages({std::make_shared<Grids::HitInfoDamage>(amount, amount, Grids::DamageConstant::DAMAGE_TYPE::HEALTH)});
    return info;
}

std::shared_ptr<const Grids::IHitInfo> AbilitySteps::HealHit(std::shared_ptr<Grids::TargetDestroyableInfo> info)
{
    // A null result becomes a null hit, which Repair accepts and ends on, so a caller can chain
    // the two without a check between them.
    if (!info) return nullptr;
    return std::make_shared<Grids::HitInfoHeal>(std::move(info));
}

Brasswick::Engine::Routine AbilitySteps::Repair(Blackbox::Tasks::Task& task, Entities::INodeDestroyable* target,
                                                std::shared_ptr<const Grids::IHitInfo> hit)
{
    // Leaving before the first yield ends the routine without running a task.
    if (!target || !hit) co_return;
    // The routine holds the task by reference and the target as a plain pointer, so both must
    // outlive it. The hit is a shared pointer kept in the routine itself and then moved into the
    // repair task, so the caller may drop its own copy.
    co_yield task.Execute(std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableRepair>(target, std::move(hit)));
}

float AbilitySteps::CameraDistance(const Entities::INode* node)
{
    const Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    const Brasswick::Engine::GameObject* object = camera ? camera->GetGameObject() : nullptr;
    // Without a camera object the distance is measured from the world origin, so NearestToCamera
    // still has an order to choose by. With the camera at the origin, a centre at (3, 0, 4) is 5
    // away.
    const glm::vec3 from = object ? object->GetTransform().Position() : glm::vec3(0.0f);
    return node ? glm::distance(node->GetCenterPosition(), from) : 0.0f;
}

} // namespace Cindral::Dungeon::Abilities::Tasks
