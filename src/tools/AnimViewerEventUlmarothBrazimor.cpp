/*
 * Wraps the base range attack in turns of the robot's arm. PlayEvent finds the robot and aims the
 * arm, then runs the base attack; OnStartVFX starts the sweep and a follow routine that keeps
 * moving the projectile. The robot, projectile and routine handle are members because these
 * routines and the sweep's callback share them. The callback ends the shot and the following.
 */
#include "tools/AnimViewerEventUlmarothBrazimor.h"

#include "entities/Node.h"
#include "entities/NodeUlmarothRobot.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "vfx/VFXProjectileContainer.h"

#include <memory>
#include <utility>

namespace Cindral::Tools {

namespace {

// Null when the robot or its combustor is missing, which callers take as nothing to turn.
Brasswick::Engine::Transform* Arm(const Dungeon::Entities::NodeUlmarothRobot* robot)
{
    Brasswick::Engine::GameObject* arm = robot ? robot->brazimorCombustor.Get() : nullptr;
    return arm ? &arm->GetTransform() : nullptr;
}

void TurnArm(Brasswick::Engine::Transform* arm, float yaw, float duration)
{
    if (arm) Brasswick::Engine::Tweens::Rotate(*arm, glm::vec3(0.0f, yaw, 0.0f), duration, Brasswick::Engine::RotateMode::Shortest, true);
}

} // namespace

std::vector<std::string> AnimViewerEventUlmarothBrazimor::GetNames() const
{
    return {"Ulmaroth Range"};
}

Brasswick::Engine::Routine AnimViewerEventUlmarothBrazimor::PlayEvent(Dungeon::Entities::Node* node,
                                                                      Brasswick::Engine::Animator* animator)
{
    ulmaroth = node ? node->GetGameObject()->GetComponent<Dungeon::Entities::NodeUlmarothRobot>() : nullptr;
    TurnArm(Arm(ulmaroth.Get()), -60.0f, 1.0f);
    // Matches the 1 s turn, so the attack starts with the arm at -60.
    Brasswick::Engine::WaitForSeconds aim(1.0f);
    co_yield aim;
    Brasswick::Engine::Routine attack = AnimViewerEventRangeAttack::PlayEvent(node, animator);
    co_yield std::move(attack);
    // Not waited for: the routine ends while the arm is still turning back.
    TurnArm(Arm(ulmaroth.Get()), 0.0f, 1.0f);
}

Brasswick::Engine::Routine AnimViewerEventUlmarothBrazimor::OnStartVFX(Dungeon::Entities::Node*)
{
    // Null if the effect is of another type; the follow routine then runs without moving anything.
    projectile = dynamic_cast<Dungeon::Effects::VFXProjectileContainer*>(vfx.Get());
    Dungeon::Entities::NodeUlmarothRobot* robot = ulmaroth.Get();
    if (robot) {
        Brasswick::Engine::Routine follow = VFXDestination();
        // The follow routine runs on the robot but uses this event's members, so it is given
        // shared ownership of the event.
        follow.SetOwner(shared_from_this());
        destination = robot->StartRoutine(std::move(follow));
    }
    if (Brasswick::Engine::Transform* arm = Arm(robot)) {
        // A weak pointer, so the tween neither keeps the event alive nor reaches into a destroyed
        // one.
        const std::weak_ptr<AnimViewerEvent> self = weak_from_this();
        // From -60 to 60 is 120 degrees in 1.5 s, or 80 degrees a second.
        Brasswick::Engine::Tweens::Rotate(*arm, glm::vec3(0.0f, 60.0f, 0.0f), 1.5f, Brasswick::Engine::RotateMode::Shortest, true)
            ->OnComplete([self] {
                auto event = std::static_pointer_cast<AnimViewerEventUlmarothBrazimor>(self.lock());
                if (!event) return;
                if (auto* shot = event->projectile.Get()) Brasswick::Engine::GameObject::Destroy(shot->GetGameObject());
                if (auto* owner = event->ulmaroth.Get()) owner->StopRoutine(event->destination);
            });
    }
    // Makes this function a coroutine although it yields nothing.
    co_return;
}

Brasswick::Engine::Routine AnimViewerEventUlmarothBrazimor::VFXDestination()
{
    for (int round = 0; round < 1000; ++round) {
        // Fetched again each round, as the robot or arm may disappear between steps.
        Dungeon::Entities::NodeUlmarothRobot* robot = ulmaroth.Get();
        Brasswick::Engine::Transform* arm = Arm(robot);
        if (projectile && robot && arm) {
            Brasswick::Rendering::NodeRenderer3D* renderer = robot->GetNodeRenderer();
            Brasswick::Engine::Transform* point = renderer ? renderer->GetPoint(point_name) : &robot->GetGameObject()->GetTransform();
            // Three units along the arm's own z axis: an arm at (0, 1, 0) whose z axis points
            // along x gives (3, 1, 0).
            const glm::vec3 ahead = arm->Position() + 3.0f * arm->TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f));
            projectile->SetPosition(point, ahead);
        }
        // 1000 steps of 0.0015 s add up to the 1.5 s of the sweep.
        Brasswick::Engine::WaitForSeconds step(1.5f / 1000.0f);
        co_yield step;
    }
}

} // namespace Cindral::Tools
