#pragma once

#include "blackbox/Step.h"

#include <glm/vec3.hpp>

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Shows the aim line of a unit, from a source point to a destination point raised by a vertical
// offset, in a material; done at once. Here: it notes the unit ("StepHUDINodeAimTarget Warrior")
// and keeps what it was given.
class StepHUDINodeAimTarget : public Blackbox::Steps::Step {
public:
    StepHUDINodeAimTarget(Entities::INode* node, const glm::vec3& source, const glm::vec3& destination, float offset,
                          std::string material);

    Entities::INode* GetNode() const { return node; }
    const glm::vec3& GetSource() const { return source; }
    const glm::vec3& GetDestination() const { return destination; }
    float GetOffset() const { return offset; }
    const std::string& GetMaterial() const { return material; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INode* node;
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string nodeName;
    glm::vec3 source;
    glm::vec3 destination;
    float offset;
    std::string material;
};

} // namespace Cindral::Dungeon::Timelines
