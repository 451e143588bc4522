#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {

// Turns a transform by an offset in Euler degrees, applied as small steps onto whatever
// rotation it has, so several such tweens (and other changes) add up. Local axes turn the
// local rotation from the right; world axes turn the world rotation from the left. Restart
// loops keep turning (a 360 offset looped spins for ever); yoyo loops turn back. Speed-based:
// degrees per second.
class AddRotationTween : public Tween {
public:
    AddRotationTween(Transform& transform, glm::vec3 offset, float duration, bool localAxes);

protected:
    bool Begin() override;
    void Evaluate(float eased, float linear, int loop) override;
    float Distance() const override;

private:
    ObjectRef<Transform> transform;
    glm::vec3 offset;
    glm::vec3 applied{0.0f};
    bool local;
};

} // namespace Brasswick::Engine
