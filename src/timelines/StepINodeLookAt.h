#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Ease.h"
#include "timelines/StepSubjectMissing.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Turns a unit's pivot about the vertical to face a point (taken at the unit's own height), at a
// speed in degrees per second along an ease, under the unit's turn id: a new turn or rotation
// of the unit kills the one in flight, which then counts as done. Done when the turn completes
// or is killed; at once for a speed of 0 or less (it snaps), a unit without pivot, or a rotating
// turret marked as the target of the action (it never turns).
class StepINodeLookAt : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    StepINodeLookAt(Entities::INode* node, glm::vec3 lookAt, float degreesPerSeconds, Brasswick::Engine::Ease easing);

    StepINodeLookAt& SetIsTarget();

    const glm::vec3& GetPoint() const { return lookAt; }
    const std::string& GetNodeName() const { return nodeName; }
    float GetDegreesPerSecond() const { return degreesPerSeconds; }
    Brasswick::Engine::Ease GetEase() const { return easing; }
    bool GetIsTarget() const { return isTarget; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    glm::vec3 lookAt;
    float degreesPerSeconds;
    Brasswick::Engine::Ease easing;
    // Shared with the tween's callbacks, which may outlive the step.
    std::shared_ptr<bool> isCompleted = std::make_shared<bool>(false);
    bool isTarget = false;
    // A rotating turret (not the cross one): marked as the target, it keeps its facing.
    bool isTurret;
    std::string nodeName;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
