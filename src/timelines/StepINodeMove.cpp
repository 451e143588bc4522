/*
 * Walks a unit along a list of points at constant speed, optionally turning its pivot towards the
 * next one. Start works out the duration and launches a path tween, whose callbacks update a
 * shared Walk record; Update watches that record. A step that never made a Walk is done in its
 * first Update, unless its unit was missing.
 */
#include "timelines/StepINodeMove.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <utility>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Transform;

namespace {
// Closer than this the pivot has no direction to face.
constexpr float NO_LENGTH = 1e-4f;
} // namespace

// The state of one walk, held by shared pointer in the step and in the tween's callbacks, so those
// stay valid after the step is gone. It has its own copy of the path for the same reason.
struct StepINodeMove::Walk {
    Brasswick::Engine::ObjectRef<Entities::Node> unit;
    std::vector<glm::vec3> path;
    bool lookAt = false;
    bool moveInProgress = false;
    int index = 0;
    glm::vec3 lookAtPosition{0.0f};

    void OnWaypointChange()
    {
        // The index stops at the path's size, one past the last point, where UpdateRotation does
        // nothing and the last facing stays.
        if (index < static_cast<int>(path.size())) ++index;
    }
    void UpdateRotation()
    {
        if (!lookAt || index < 0 || index >= static_cast<int>(path.size())) return;
        Entities::Node* node = unit.Get();
        GameObject* pivot = node ? node->GetPivot() : nullptr;
        if (!pivot) return;
        Transform& pivotTransform = pivot->GetTransform();
        const glm::vec3 from = pivotTransform.Position();
        // The pivot's offset from the unit carried to the point, at the pivot's own height.
        lookAtPosition = path[static_cast<std::size_t>(index)] + (from - node->GetGameObject()->GetTransform().Position());
        lookAtPosition.y = from.y;
        if (glm::length(lookAtPosition - from) > NO_LENGTH) pivotTransform.LookAt(lookAtPosition);
    }
    void EndMove() { moveInProgress = false; }
};

StepINodeMove::StepINodeMove(Entities::INode* node, std::vector<glm::vec3> path, float speed, bool lookAt)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::Node>(node ? node->Get() : nullptr)),
      path(std::move(path)),
      speed(speed),
      lookAt(lookAt),
      unitName(Config::NodeName::Of(node))
{
}

StepINodeMove& StepINodeMove::SetEndInAdvance(float seconds)
{
    endInAdvance = seconds;
    return *this;
}

bool StepINodeMove::IsMoveInProgress() const
{
    return walk && walk->moveInProgress;
}

void StepINodeMove::Start()
{
    Entities::Node* unit = item.Get();
    if (!unit) {
        missing.Report(*this, "unit " + unitName);
        return;
    }
    if (path.empty()) return;
    Transform& transform = unit->GetGameObject()->GetTransform();
    // Written as a negated comparison so that NaN is caught along with zero and negative speeds.
    if (!(speed > 0.0f) || !std::isfinite(speed)) {
        // No duration follows from such a speed: the unit is put where the walk would end.
        Brasswick::Engine::Log::Error("[StepINodeMove] " + unitName + " was given the walking speed " +
                                      std::to_string(speed) + "; placed on the last point of its path");
        transform.SetPosition(path.back());
        return;
    }
    // The stretch from the unit to the first point counts too: from (0, 0, 0) over (3, 0, 0) to
    // (3, 0, 4) is 3 + 4 = 7, which at speed 2 takes 3.5 s.
    float length = glm::distance(transform.Position(), path.front());
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    duration = length / speed;

    walk = std::make_shared<Walk>();
    walk->unit = unit;
    walk->path = path;
    walk->lookAt = lookAt;
    walk->moveInProgress = true;
    auto tween = Brasswick::Engine::Tweens::Path(transform, path, duration);
    // Linear easing keeps the walking speed even over the whole path.
    tween->SetEase(Brasswick::Engine::Ease::Linear);
    tween->OnWaypoint([state = walk](int) { state->OnWaypointChange(); });
    tween->OnUpdate([state = walk] { state->UpdateRotation(); });
    tween->OnComplete([state = walk] { state->EndMove(); });
    // Faces the first point right away instead of waiting for the tween's first update.
    walk->UpdateRotation();
}

bool StepINodeMove::Update(float deltaTime)
{
    if (missing.IsReported()) return missing.Done();
    if (!walk) return true;
    if (endInAdvance > 0.0f) {
        elapsedTime += deltaTime;
        // A duration of 3.5 s with 1 s in advance ends the step at 2.5 s; the tween is not stopped
        // here, so the unit walks on and IsMoveInProgress can still be true. An advance as long as
        // the walk or longer ends it in the first Update.
        if (elapsedTime >= duration - endInAdvance) return true;
    }
    if (!walk->moveInProgress) return true;
    // The tween dies silently with the unit's transform.
    if (!item.Get()) {
        missing.Report(*this, "unit " + unitName);
        return missing.Done();
    }
    return false;
}

} // namespace Cindral::Dungeon::Timelines
