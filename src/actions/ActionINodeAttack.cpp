/*
 * Turns the calls of a skill or weapon class into timeline steps; they are built and appended
 * here, not played. DefaultAttack runs the whole sequence and leaves BeginAttack, Attack and
 * EndAttack to the weapon class, which composes its part from the Append helpers. The attacker and
 * the stored targets are shared state, read at the moment of the call, so both must be set before
 * framing or facing. Without a camera rig the camera steps are left out and the rest of the attack
 * goes on.
 */
#include "actions/ActionINodeAttack.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepCameraShake.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "blackbox/StepWait.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Utils/IEnumerableVector3Extensions.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepCameraCenterViewPointsEnd.h"
#include "timelines/StepCameraCenterViewPointsStart.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepNodeTriggerEvent.h"
#include "timelines/StepVFXPlay.h"
#include "timelines/StepWaitForNodeEvent.h"
#include "ui/input/ControllerManager.h"
#include "vfx/VFX.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

namespace {

using UI::ControllerManager;

// Chooses between the two framing styles: a single partial move for the mouse, or a start and end
// pair of view-point steps for other controllers.
bool FramesWithMouse()
{
    return ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::MOUSE;
}

} // namespace

// The attacker stays null until SetNode is called, which is why the helpers below test item before
// calling through it.
ActionINodeAttack::ActionINodeAttack() : ActionItem(nullptr) {}

ActionINodeAttack::ActionINodeAttack(Entities::INode* node, TargetInfos targetInfos)
    : ActionItem(node), targetInfos(std::move(targetInfos))
{
}

ActionINodeAttack::~ActionINodeAttack() = default;

void ActionINodeAttack::SetTargets(TargetInfos value)
{
    targetInfos = std::move(value);
}

void ActionINodeAttack::Attack(glm::vec3) {}

// The lane is a parameter of the action, so it affects steps appended after this call. No layer is
// stored as an empty std::any, not skipped, which is what clears an earlier choice.
ActionINodeAttack& ActionINodeAttack::SetStepLayer(std::optional<LAYER> layer)
{
    AddParam(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER, layer ? std::any(*layer) : std::any());
    return *this;
}

ActionINodeAttack& ActionINodeAttack::SetStepSubLayer(std::optional<SUB_LAYER> subLayer)
{
    AddParam(Blackbox::BlackboxConfig::PARAMS::STEP_SUB_LAYER, subLayer ? std::any(*subLayer) : std::any());
    return *this;
}

glm::vec3 ActionINodeAttack::GetDestination(const TargetInfo& targetInfo, std::optional<glm::vec3> destination)
{
    return destination ? *destination : targetInfo.GetTargetPoint();
}

// Framing and LookAtTargets read the stored target list, while the loop runs over the targets
// argument; SetTargets must therefore be given matching targets beforehand. BeginAttack and
// EndAttack run once even when the argument is empty.
void ActionINodeAttack::DefaultAttack(const std::vector<TargetInfoPtr>& targets, const Destinations& destinations,
                                      const HitInfoPtr& hitInfo)
{
    CenterCamera();
    if (lookAtFirstTarget) {
        if (!targets.empty() && targets.front()) AppendLookAt(targets.front()->GetTargetPoint());
    } else {
        LookAtTargets();
    }
    BeginAttack();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // A null entry is skipped without shifting the index, so later targets keep their own
        // destinations.
        if (!targets[i]) continue;
        std::optional<glm::vec3> destination;
        // The list may be shorter than the targets: with three targets and one destination, the
        // second and third get no destination and fall back on their own aim points.
        if (destinations && i < destinations->size()) destination = (*destinations)[i];
        Attack(*targets[i], destination, hitInfo);
    }
    EndAttack();
    EndCenterCamera();
}

void ActionINodeAttack::CenterCamera()
{
    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    if (!camera) {
        Warn("no battle camera rig: the attack is not framed");
        return;
    }
    std::vector<glm::vec3> points;
    // The zero centre is a mere placeholder for a missing attacker; it is not added to the points,
    // or it would pull the framing toward the world origin.
    const glm::vec3 centre = item ? item->GetCenterPosition() : glm::vec3(0.0f);
    if (item) points.push_back(centre);
    if (targetInfos) {
        for (const TargetInfoPtr& target : *targetInfos) {
            if (target) points.push_back(target->GetTargetPoint());
        }
    }
    if (points.empty()) return;
    std::shared_ptr<Blackbox::Steps::Step> step;
    if (!FramesWithMouse()) {
        step = std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsStart>(camera, points, CAMERA_SPEED);
    } else {
        const glm::vec3 boxCentre = Brasswick::Utils::IEnumerableVector3Extensions::FindCentroid(points);
        const glm::vec3 from = item ? centre : points.front();
        // The camera goes only part of the way from the attacker to the middle of the points,
        // which keeps the attacker near the view. With the attacker at x = 0 and the middle at x =
        // 10, it centres on x = 0 + 10 * 0.6 = 6. Without an attacker the first target point is
        // the start.
        step = std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, from + (boxCentre - from) * CAMERA_FACTOR, 0.0f);
    }
    step->SetWaitTime(CAMERA_MIN_DURATION);
    AppendStep(step);
}

// Mouse framing queues no start step, so there is nothing to close in that mode. The controller
// type is read again here, at the time of the call.
void ActionINodeAttack::EndCenterCamera()
{
    if (FramesWithMouse()) return;
    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    if (!camera) return;
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsEnd>(camera));
}

void ActionINodeAttack::LookAtTargets()
{
    if (const std::optional<glm::vec3> mean = GetAimMean()) AppendLookAt(*mean);
}

// Null entries count neither in the sum nor in the divisor: aim points at x = 2 and x = 6 with a
// null between them give 8 / 2 = 4, not 8 / 3.
std::optional<glm::vec3> ActionINodeAttack::GetAimMean() const
{
    if (!targetInfos) return std::nullopt;
    glm::vec3 sum(0.0f);
    int count = 0;
    for (const TargetInfoPtr& target : *targetInfos) {
        if (!target) continue;
        sum += target->GetTargetPoint();
        ++count;
    }
    // Guards the division below, and lets LookAtTargets queue no turn when there is nothing to
    // face.
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count);
}

void ActionINodeAttack::AppendTrigger(TRIGGER trigger)
{
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(item, trigger, true));
}

// Steps appended after this one on the same lane are meant to follow the animation event, so the
// trigger that raises it has to be appended first.
void ActionINodeAttack::AppendWaitForAttacker(EVENT event)
{
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(item ? item->Get() : nullptr, event));
}

void ActionINodeAttack::AppendRelay(const TargetInfo& targetInfo, EVENT event)
{
    AppendStep(std::make_shared<Timelines::StepNodeTriggerEvent>(targetInfo.GetTarget(), event));
}

// A null attacker still appends the step, with a null object to attach to.
void ActionINodeAttack::AppendSound(const std::string& path)
{
    Entities::Node* node = item ? item->Get() : nullptr;
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(path, node ? node->GetGameObject() : nullptr));
}

void ActionINodeAttack::AppendShotSounds(const std::string& path)
{
    AppendSound(path);
    AppendSound(path + "_REVERB_2d");
}

void ActionINodeAttack::AppendWait(float seconds)
{
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(seconds));
}

void ActionINodeAttack::AppendImpact(const std::string& templatePath, glm::vec3 point)
{
    AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(templatePath, point));
}

// The rig is looked up on each call, not kept from CenterCamera, so a shake does not depend on
// framing having been done.
void ActionINodeAttack::AppendShake(float trauma)
{
    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    if (!camera) {
        Warn("no battle camera rig: the shake is left out");
        return;
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraShake>(camera, trauma));
}

void ActionINodeAttack::AppendLookAt(glm::vec3 point, float degreesPerSecond)
{
    AppendStep(std::make_shared<Timelines::StepINodeLookAt>(item, point, degreesPerSecond, Brasswick::Engine::Ease::InSine));
}

// May return null, so callers test the result before reading a template path from it.
const Brasswick::Libraries::VFXLibrary* ActionINodeAttack::Effects() const
{
    const auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
    if (!effects) Warn("no effect library: the attack's effects are left out");
    return effects;
}

// When the unit has a 3D renderer its answer is final, even if null; the unit's own GetPoint is
// asked only when there is no such renderer.
Brasswick::Engine::Transform* ActionINodeAttack::ModelPoint(const std::string& name) const
{
    if (!item) return nullptr;
    if (Brasswick::Rendering::NodeRenderer3D* renderer = item->GetNodeRenderer()) return renderer->GetPoint(name);
    Brasswick::Engine::GameObject* object = item->GetPoint(name);
    return object ? &object->GetTransform() : nullptr;
}

void ActionINodeAttack::Warn(const std::string& message) const
{
    Brasswick::Engine::Log::Warning("[" + ClassName() + "] " + message);
}

// typeid on the dereferenced object gives the most derived class, so a warning raised in this base
// names the actual weapon class. Called from a constructor, it would name the class being
// constructed.
std::string ActionINodeAttack::ClassName() const
{
    return Blackbox::BlackboxText::TypeName(typeid(*this));
}

} // namespace Cindral::Dungeon::Actions
