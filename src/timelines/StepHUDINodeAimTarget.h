#pragma once

#include "timelines/StepHUDMark.h"

#include <glm/vec3.hpp>
#include <string>

namespace Cindral::Dungeon::Entities {
class Node;
class INode;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Shows the aim line of a unit, from a source point to a destination point raised by a vertical
// offset, in a material (empty: the HUD library's aim-line material); done at once.
class StepHUDINodeAimTarget : public StepHUDMark {
public:
    StepHUDINodeAimTarget(Entities::INode* node, const glm::vec3& source, const glm::vec3& destination, float offset, std::string material);

    Entities::INode* GetNode() const { return node; }
    // Taken when queued: the unit may be gone by the time the step plays.
    const std::string& GetNodeName() const { return nodeName; }
    const glm::vec3& GetSource() const { return source; }
    const glm::vec3& GetDestination() const { return destination; }
    float GetOffset() const { return offset; }
    const std::string& GetMaterial() const { return material; }

protected:
    void Start() override;

private:
    Entities::INode* node;
    Brasswick::Engine::ObjectRef<Entities::Node> held;
    std::string nodeName;
    glm::vec3 source;
    glm::vec3 destination;
    float offset;
    std::string material;
};

} // namespace Cindral::Dungeon::Timelines
