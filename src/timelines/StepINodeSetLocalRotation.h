#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <glm/vec3.hpp>

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Sets the local Euler angles (degrees) of a unit's pivot; done in its first frame.
class StepINodeSetLocalRotation : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    StepINodeSetLocalRotation(Entities::INode* node, glm::vec3 eulerAngles);

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    glm::vec3 eulerAngles;
    std::string unitName;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
