#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Exploration {
class NodeDungeonPointer;
}

namespace Cindral::Dungeon::Timelines {

// Puts the exploration map marker at a world position; done in its first frame.
class StepNodeDungeonPointerSetPosition
    : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Exploration::NodeDungeonPointer>> {
public:
    StepNodeDungeonPointerSetPosition(Exploration::NodeDungeonPointer* node, glm::vec3 position);

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    glm::vec3 position;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
