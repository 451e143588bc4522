#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Walks a unit along a path of world points at its speed: one linear path tween over the path
// length divided by the speed, the pivot facing the point being walked to when lookAt is set.
// Done the frame after the walk ends, or, with SetEndInAdvance, that many seconds before its
// end while the unit walks on. An empty path walks nothing and is done in its first frame.
class StepINodeMove : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    StepINodeMove(Entities::INode* node, std::vector<glm::vec3> path, float speed, bool lookAt);

    StepINodeMove& SetEndInAdvance(float seconds);

    const std::vector<glm::vec3>& GetPath() const { return path; }
    float GetSpeed() const { return speed; }
    bool GetLookAt() const { return lookAt; }
    // Seconds the walk lasts; known once it started.
    float GetDuration() const { return duration; }
    bool IsMoveInProgress() const;

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    // What the path tween's callbacks change: the tween may outlive the step.
    struct Walk;

    std::vector<glm::vec3> path;
    float speed;
    bool lookAt;
    float duration = 0.0f;
    float endInAdvance = 0.0f;
    float elapsedTime = 0.0f;
    std::string unitName;
    std::shared_ptr<Walk> walk;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
