#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <glm/vec3.hpp>

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Puts a unit at a world position at once; done in its first frame.
class StepINodeTeleport : public Blackbox::Steps::Step {
public:
    StepINodeTeleport(Entities::INode* node, glm::vec3 destination);

    const glm::vec3& GetDestination() const { return destination; }
    // The unit's name as it was when the step was made.
    const std::string& GetUnitName() const { return unitName; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::Node> node;
    glm::vec3 destination;
    std::string unitName;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
