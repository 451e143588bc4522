/*
 * Runs the flamer sweep on the robot's combustor mount instead of turning the whole robot.
 * StartAttack resolves the robot from the item, then wraps the base sweep between the range
 * animation and its end trigger. The rotation and effect-base overrides ask Mount for the turning
 * part and fall back to the base flamer when there is none, so a robot without a mount still
 * attacks.
 */
#include "tasks/attacks/TaskSkillUlmarothRobotBrazimorCombustorExecute.h"

#include "timelines/StepGameObjectRotate.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "entities/NodeUlmarothRobot.h"
#include "framework/Libraries/VFXLibrary.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepWaitForNodeEvent.h"

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

constexpr const char* kMuzzle = "POINT_VFX_BRAZIMOR_COMBUSTOR_LVL_1";

} // namespace

TaskSkillUlmarothRobotBrazimorCombustorExecute::TaskSkillUlmarothRobotBrazimorCombustorExecute() = default;

TaskSkillUlmarothRobotBrazimorCombustorExecute::TaskSkillUlmarothRobotBrazimorCombustorExecute(Entities::INodeSkillable* owner,
                                                                                               Data::ISkill* skill)
    : TaskSkillFlamerExecute(owner, skill)
{
}

TaskSkillUlmarothRobotBrazimorCombustorExecute::~TaskSkillUlmarothRobotBrazimorCombustorExecute() = default;

std::string TaskSkillUlmarothRobotBrazimorCombustorExecute::GetVfx() const
{
    return Effect(&Brasswick::Libraries::VFXLibrary::brazimorCombustorUlmarothAttack);
}

glm::vec3 TaskSkillUlmarothRobotBrazimorCombustorExecute::GetVfxPoint() const
{
    return MuzzlePoint(kMuzzle);
}

// Null means that the caller must use the robot itself. Before StartAttack has set the robot, or
// for an owner of another class, the result is null without a warning; a robot that lacks the
// mount is logged once per task, however many callers ask.
Brasswick::Engine::GameObject* TaskSkillUlmarothRobotBrazimorCombustorExecute::Mount() const
{
    Brasswick::Engine::GameObject* mount = nodeUlmarothRobot ? nodeUlmarothRobot->brazimorCombustor.Get() : nullptr;
    if (nodeUlmarothRobot && !mount && !mountWarned) {
        mountWarned = true;
        Brasswick::Engine::Log::Warning("[" + Blackbox::BlackboxText::TypeName(typeid(*this)) + "] " + Config::NodeName::Of(item) +
                                        " has no combustor mount: the robot itself turns");
    }
    return mount;
}

Brasswick::Engine::GameObject* TaskSkillUlmarothRobotBrazimorCombustorExecute::GetVfxBaseTransform() const
{
    if (Brasswick::Engine::GameObject* mount = Mount()) return mount;
    return TaskSkillFlamerExecute::GetVfxBaseTransform();
}

void TaskSkillUlmarothRobotBrazimorCombustorExecute::Rotate(glm::vec3 eulerAngles, float degreesPerSecond, Brasswick::Engine::Ease easing,
                                                            Brasswick::Engine::RotateMode rotateMode, LAYER layer)
{
    Brasswick::Engine::GameObject* mount = Mount();
    if (!mount) {
        TaskSkillFlamerExecute::Rotate(eulerAngles, degreesPerSecond, easing, rotateMode, layer);
        return;
    }
    // Only the yaw comes from the request; pitch and roll keep the mount's values from the moment
    // the step is built. With the mount at (10, 30, 0) and a request of (0, 90, 0), the target is
    // (10, 90, 0).
    const glm::vec3 current = mount->GetTransform().EulerAngles();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectRotate>(mount, glm::vec3(current.x, eulerAngles.y, current.z),
                                                                      degreesPerSecond, easing, rotateMode),
               layer);
}

Brasswick::Engine::Routine TaskSkillUlmarothRobotBrazimorCombustorExecute::StartAttack()
{
    using TRIGGER = Entities::NodeConfig::TRIGGER;
    // Must come before the base StartAttack, because Mount reads this field and the sweep would
    // otherwise turn the robot.
    nodeUlmarothRobot = dynamic_cast<Entities::NodeUlmarothRobot*>(item);
    Entities::Node* owner = item ? item->Get() : nullptr;
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(item, TRIGGER::Attack_Range, true));
    // Queued before the base attack, so the sweep's steps follow the animation's effect event and
    // not the trigger itself.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(owner, Entities::NodeConfig::EVENT::VFX_Attack_Range));
    co_yield TaskSkillFlamerExecute::StartAttack();
    if (Brasswick::Engine::GameObject* mount = Mount()) {
        auto rest = std::make_shared<Blackbox::Steps::StepGameObjectRotate>(mount, glm::vec3(0.0f), MOUNT_REST_SPEED,
                                                                           Brasswick::Engine::Ease::InSine,
                                                                           Brasswick::Engine::RotateMode::Shortest);
        // Zero is meant relative to the mount's parent, so the mount lines up with the robot again
        // whichever way the robot faces.
        rest->SetLocal(true);
        AppendStep(rest);
    }
    // Queued with or without a mount, so the range animation gets its end trigger in both cases.
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(item, TRIGGER::Attack_Range_End, true));
}

} // namespace Cindral::Dungeon::Attacks::Tasks
