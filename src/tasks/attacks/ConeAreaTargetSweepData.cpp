/*
 * Compares the heading's flat angle to each hit point once per frame and turns the result into at
 * most one pair of node events. Update opens and closes touches, with isTriggered as the open
 * touch and nbTrigger as the count that keeps later touches silent. ManualTrigger and End settle
 * what the frames left open, so they belong after the last Update.
 */
#include "tasks/attacks/ConeAreaTargetSweepData.h"

#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchNodeConstraints.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using EVENT = Entities::NodeConfig::EVENT;

// The angle in degrees between two directions seen from above; none for a direction without a
// horizontal part.
bool FlatAngle(glm::vec3 a, glm::vec3 b, float& degrees)
{
    a.y = 0.0f;
    b.y = 0.0f;
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la <= 1e-6f || lb <= 1e-6f) return false;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float cosine = glm::clamp(glm::dot(a / la, b / lb), -1.0f, 1.0f);
    degrees = glm::degrees(std::acos(cosine));
    return true;
}

} // namespace

ConeAreaTargetSweepData::ConeAreaTargetSweepData(Brasswick::Engine::GameObject* pivot, int index,
                                                 std::shared_ptr<Grids::TargetDestroyableInfo> info, float angleDiff)
    : pivot(pivot), index(index), targetDestroyableInfo(std::move(info)), angleDiff(angleDiff)
{
    // Reads the member, since the info parameter has been moved from and is empty by now.
    Entities::INodeDestroyable* target = targetDestroyableInfo ? targetDestroyableInfo->GetTarget() : nullptr;
    node = Brasswick::Engine::ObjectRef<Entities::Node>(target ? target->Get() : nullptr);
}

void ConeAreaTargetSweepData::Update()
{
    Entities::Node* unit = node.Get();
    Brasswick::Engine::GameObject* heading = pivot.Get();
    if (!unit || !heading || !targetDestroyableInfo) return;
    Entities::INodeDestroyable* target = targetDestroyableInfo->GetTarget();
    if (!target) return;
    const Brasswick::Engine::Transform& from = heading->GetTransform();
    const glm::vec3 forward = from.TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f));
    for (Brasswick::Engine::GameObject* point : target->GetHitPoints()) {
        // Checked again for each point, because the event raised by EndAnimation further down may
        // remove the node during the loop.
        if (!node.Get() || !Config::SearchNodeConstraints::IsAvailable(unit)) continue;
        if (!point) continue;
        float angle = 0.0f;
        if (!FlatAngle(point->GetTransform().Position() - from.Position(), forward, angle)) continue;
        // Both comparisons are strict: with a window of 11, an angle of 10.9 opens a touch, 11.1
        // closes it and exactly 11 changes nothing.
        if (!isTriggered && angle < angleDiff) {
            if (nbTrigger == 0) Raise(EVENT::Attack_Hit);
            ++nbTrigger;
            isTriggered = true;
            return;
        }
        if (angle > angleDiff) EndAnimation();
    }
}

void ConeAreaTargetSweepData::ManualTrigger()
{
    if (nbTrigger != 0) return;
    Raise(EVENT::Attack_Hit);
    Raise(EVENT::Attack_Hit_End);
    EndAnimation();
}

void ConeAreaTargetSweepData::EndAnimation()
{
    if (!node.Get() || !isTriggered) return;
    // A second touch makes the count 2, so its end only clears the flag.
    if (nbTrigger == 1) Raise(EVENT::Attack_Hit_End);
    isTriggered = false;
}

void ConeAreaTargetSweepData::End()
{
    EndAnimation();
}

void ConeAreaTargetSweepData::Raise(Entities::NodeConfig::EVENT event)
{
    if (Entities::Node* unit = node.Get()) unit->TriggerEvent(Entities::NodeConfig::ToString(event));
}

} // namespace Cindral::Dungeon::Attacks::Tasks
