/*
 * Moves the map marker along a path with a tween and keeps the step open until that tween
 * completes. Start builds a shared Walk and hands it to the tween's callbacks, which advance the
 * waypoint, turn the marker and finally clear moveInProgress. Update only polls that flag and
 * checks that the marker still exists.
 */
#include "timelines/StepNodeDungeonPointerMove.h"

#include "entities/NodeConfig.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "tasks/exploration/NodeDungeonPointer.h"

#include <glm/geometric.hpp>

#include <utility>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::Animator;
using Entities::NodeConfig;

namespace {
constexpr float NO_LENGTH = 1e-4f;
} // namespace

// Holds its own copy of the path and its own marker reference, because the callbacks share
// ownership of it and must not reach back into a step that may be gone.
struct StepNodeDungeonPointerMove::Walk {
    Brasswick::Engine::ObjectRef<Exploration::NodeDungeonPointer> marker;
    std::vector<glm::vec3> path;
    bool moveInProgress = false;
    int index = 0;
    glm::vec3 lookAtPosition{0.0f};

    // Only the models shown now walk.
    void Animate(NodeConfig::TRIGGER trigger, float speed)
    {
        Exploration::NodeDungeonPointer* pointer = marker.Get();
        if (!pointer) return;
        const std::string name = NodeConfig::ToString(trigger);
        for (Animator* animator : pointer->GetGameObject()->GetComponentsInChildren<Animator>()) {
            if (!animator->IsActiveAndEnabled()) continue;
            animator->SetTrigger(name);
            animator->SetSpeed(speed);
        }
    }
    void OnWaypointChange()
    {
        // Stops at path.size(), one past the last point. With 3 points index runs from 0 to 3, and
        // at 3 UpdateRotation returns early, so the marker keeps its last heading.
        if (index < static_cast<int>(path.size())) ++index;
    }
    void UpdateRotation()
    {
        Exploration::NodeDungeonPointer* pointer = marker.Get();
        if (!pointer || index < 0 || index >= static_cast<int>(path.size())) return;
        Brasswick::Engine::Transform& transform = pointer->GetGameObject()->GetTransform();
        lookAtPosition = path[static_cast<std::size_t>(index)];
        // Aims at the marker's own height, so it turns level and does not tilt on slopes.
        lookAtPosition.y = transform.Position().y;
        // A target directly above, below or at the marker leaves no horizontal direction to face,
        // so the old rotation stays.
        if (glm::length(lookAtPosition - transform.Position()) > NO_LENGTH) transform.LookAt(lookAtPosition);
    }
    void EndMove()
    {
        moveInProgress = false;
        Animate(NodeConfig::TRIGGER::Walk_End, 1.0f);
    }
};

StepNodeDungeonPointerMove::StepNodeDungeonPointerMove(Exploration::NodeDungeonPointer* node, std::vector<glm::vec3> path,
                                                       float speed)
    : StepItem(Brasswick::Engine::ObjectRef<Exploration::NodeDungeonPointer>(node)), path(std::move(path)), speed(speed)
{
}

void StepNodeDungeonPointerMove::Start()
{
    Exploration::NodeDungeonPointer* pointer = item.Get();
    if (!pointer) {
        missing.Report(*this, "map marker");
        return;
    }
    walk = std::make_shared<Walk>();
    walk->marker = pointer;
    walk->path = path;
    if (path.empty()) {
        // moveInProgress is still false here, so Update reports the step done on its first call.
        walk->EndMove();
        return;
    }
    walk->moveInProgress = true;
    auto tween = Brasswick::Engine::Tweens::Path(pointer->GetGameObject()->GetTransform(), path, speed);
    tween->SetSpeedBased().SetEase(Brasswick::Engine::Ease::Linear);
    tween->OnWaypoint([state = walk](int) { state->OnWaypointChange(); });
    tween->OnUpdate([state = walk] { state->UpdateRotation(); });
    tween->OnComplete([state = walk] { state->EndMove(); });
    walk->Animate(NodeConfig::TRIGGER::Walk, WALK_ANIMATION_SPEED);
    // Faces the first point at once, without waiting for the tween's first update.
    walk->UpdateRotation();
}

bool StepNodeDungeonPointerMove::Update(float)
{
    if (missing.IsReported()) return missing.Done();
    if (!walk || !walk->moveInProgress) return true;
    // The walk dies silently with the marker.
    if (!item.Get()) {
        // EndMove would never run to clear moveInProgress, so without this check the step would
        // wait forever.
        missing.Report(*this, "map marker");
        return missing.Done();
    }
    return false;
}

} // namespace Cindral::Dungeon::Timelines
