/*
 * Turns a unit's pivot towards a point, either by a tween or in one snap. Start picks the way and
 * Update polls a shared flag, which the snap sets directly and the tween sets from its callbacks.
 */
#include "timelines/StepINodeLookAt.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeVexilTurret.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "timelines/TweenConfig.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Cindral::Dungeon::Timelines {

namespace {

// Closer than this (horizontally) the point gives no direction to face.
constexpr float NO_LENGTH = 1e-4f;

bool IsFinite(const glm::vec3& value)
{
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

} // namespace

// The turret test is made here because only the Node reference is kept, not the INode pointer it
// needs.
StepINodeLookAt::StepINodeLookAt(Entities::INode* node, glm::vec3 lookAt, float degreesPerSeconds,
                                 Brasswick::Engine::Ease easing)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::Node>(node ? node->Get() : nullptr)),
      lookAt(lookAt),
      degreesPerSeconds(degreesPerSeconds),
      easing(easing),
      isTurret(dynamic_cast<Entities::NodeVexilTurret*>(node) != nullptr),
      nodeName(Config::NodeName::Of(node))
{
}

// Has an effect only before Start, which reads the mark once.
StepINodeLookAt& StepINodeLookAt::SetIsTarget()
{
    isTarget = true;
    return *this;
}

void StepINodeLookAt::Start()
{
    Entities::Node* unit = item.Get();
    if (!unit) {
        missing.Report(*this, "unit " + nodeName);
        return;
    }
    Brasswick::Engine::GameObject* pivot = unit->GetPivot();
    if ((isTurret && isTarget) || !pivot) {
        *isCompleted = true;
        return;
    }
    Brasswick::Engine::Transform& transform = pivot->GetTransform();
    glm::vec3 point = lookAt;
    point.y = unit->GetGameObject()->GetTransform().Position().y;

    if (degreesPerSeconds > 0.0f) {
        const std::string id = TweenConfig::IdFor(*unit->GetGameObject(), TweenConfig::ID::TWEEN_LOOK_AT);
        // The earlier turn is killed before the direction is measured, so two tweens never drive
        // the pivot together; its kill callback marks its own step as done.
        Brasswick::Engine::Tweens::KillById(id);
        glm::vec3 direction = point - transform.Position();
        // Dropping the height keeps the pivot upright: from (0, 2, 0) towards (3, 0, 4) the
        // direction is (3, 0, 4) and the pivot looks at (3, 2, 4).
        direction.y = 0.0f;
        if (!IsFinite(direction) || glm::length(direction) <= NO_LENGTH || !std::isfinite(degreesPerSeconds)) {
            // Nothing to face: the pivot keeps its facing.
            *isCompleted = true;
            return;
        }
        auto tween = Brasswick::Engine::Tweens::LookAt(transform, transform.Position() + direction, degreesPerSeconds);
        // Speed-based, the tween reads the number passed above as degrees per second instead of as
        // a duration.
        tween->SetSpeedBased().SetEase(easing).SetId(id);
        tween->OnComplete([state = isCompleted] { *state = true; });
        // Without the kill callback a turn replaced by a newer one would keep this step waiting
        // while the unit lives.
        tween->OnKill([state = isCompleted] { *state = true; });
        return;
    }
    glm::vec3 direction = point - transform.Position();
    direction.y = 0.0f;
    if (IsFinite(direction) && glm::length(direction) > NO_LENGTH) transform.LookAt(transform.Position() + direction);
    *isCompleted = true;
}

bool StepINodeLookAt::Update(float)
{
    if (missing.IsReported()) return missing.Done();
    // Tested before the unit's life, so a turn that has ended is done without an error even if the
    // unit died since.
    if (*isCompleted) return true;
    // The turn dies silently with the unit.
    if (!item.Get()) {
        missing.Report(*this, "unit " + nodeName);
        return missing.Done();
    }
    return false;
}

} // namespace Cindral::Dungeon::Timelines
