#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class NodeDungeonPointer;
}

namespace Cindral::Dungeon::Timelines {

// Walks the exploration map marker along a path at a speed in units per second, turned toward
// the point it walks to; its active models play Walk at speed 1.2 meanwhile, and Walk_End at
// speed 1 once it arrives. Done once the walk has ended; an empty path plays Walk_End at once.
class StepNodeDungeonPointerMove
    : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Exploration::NodeDungeonPointer>> {
public:
    static constexpr float WALK_ANIMATION_SPEED = 1.2f;

    StepNodeDungeonPointerMove(Exploration::NodeDungeonPointer* node, std::vector<glm::vec3> path, float speed);

    const std::vector<glm::vec3>& GetPath() const { return path; }
    float GetSpeed() const { return speed; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    // What the path tween's callbacks change: the tween may outlive the step.
    struct Walk;

    std::vector<glm::vec3> path;
    float speed;
    std::shared_ptr<Walk> walk;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
