#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/RotateMode.h"
#include "timelines/StepSubjectMissing.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Turns a unit's pivot to world Euler angles (degrees) at a speed in degrees per second: it
// first kills the unit's turn in flight, and its own tween has no id, so a later turn does not
// stop it. Done when the rotation completes; at once for a speed of 0 or less (the pivot is set)
// or a unit without pivot.
class StepINodeRotate : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    StepINodeRotate(Entities::INode* node, glm::vec3 eulerAngles, float degreesPerSeconds,
                    Brasswick::Engine::Ease easing, Brasswick::Engine::RotateMode rotateMode);

    const glm::vec3& GetEulerAngles() const { return eulerAngles; }
    float GetDegreesPerSeconds() const { return degreesPerSeconds; }
    Brasswick::Engine::Ease GetEasing() const { return easing; }
    Brasswick::Engine::RotateMode GetRotateMode() const { return rotateMode; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    glm::vec3 eulerAngles;
    float degreesPerSeconds;
    Brasswick::Engine::Ease easing;
    Brasswick::Engine::RotateMode rotateMode;
    std::shared_ptr<bool> isCompleted = std::make_shared<bool>(false);
    std::string unitName;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
