#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Ease.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
}

namespace Cindral::Dungeon::Timelines {

// Turns a unit's pivot about the vertical axis to face a point (taken at the pivot's own
// height) at a speed in degrees per second along an ease: one tween lasting the angle over the
// speed, under the pivot's look-at tween id, so a new turn first kills the one in flight.
// A speed of 0 or less snaps at once; a point straight above or below the pivot gives no
// direction and no turn. Done when the tween completes or is killed. It also notes the unit,
// the speed and the ease ("StepINodeLookAt Helmrik 360 InSine"). A unit without pivot, or gone
// by then, is left alone.
class StepINodeLookAt : public Blackbox::Steps::Step {
public:
    StepINodeLookAt(Entities::INode* node, glm::vec3 point, float degreesPerSecond, Brasswick::Engine::Ease ease);

    const glm::vec3& GetPoint() const { return point; }
    const std::string& GetNodeName() const { return nodeName; }
    float GetDegreesPerSecond() const { return degreesPerSecond; }
    Brasswick::Engine::Ease GetEase() const { return ease; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::Node> node;
    std::string nodeName;
    glm::vec3 point;
    float degreesPerSecond;
    Brasswick::Engine::Ease ease;
    // Shared with the tween's callbacks, which may outlive the step.
    std::shared_ptr<bool> turned = std::make_shared<bool>(false);
};

} // namespace Cindral::Dungeon::Timelines
