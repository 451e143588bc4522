#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Ease.h"

#include <glm/vec3.hpp>

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
}

namespace Cindral::Dungeon::Timelines {

// Turns a unit to face a point at a speed in degrees per second along an ease. Here: it notes
// the unit, the speed and the ease ("StepINodeLookAt Helmrik 360 InSine") and faces the point at
// once, about the vertical axis; the timed turn comes with the presentation work. A unit gone by
// then is left alone.
class StepINodeLookAt : public Blackbox::Steps::Step {
public:
    StepINodeLookAt(Entities::INode* node, glm::vec3 point, float degreesPerSecond, Brasswick::Engine::Ease ease);

    const glm::vec3& GetPoint() const { return point; }
    const std::string& GetNodeName() const { return nodeName; }
    float GetDegreesPerSecond() const { return degreesPerSecond; }
    Brasswick::Engine::Ease GetEase() const { return ease; }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::Node> node;
    std::string nodeName;
    glm::vec3 point;
    float degreesPerSecond;
    Brasswick::Engine::Ease ease;
};

} // namespace Cindral::Dungeon::Timelines
