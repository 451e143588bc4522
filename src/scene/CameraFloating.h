#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace Cindral::Scene {

// A camera drifting back and forth between two opposite corners, `axes` x `distanceCoef` and
// its negation, at `speed` units a second, resting `wait` seconds before each move.
// Fields: speed (0.25, above 0, else idle with a load warning), wait (2), distanceCoef (1.5),
// axes ([1, 1, 1]).
class CameraFloating : public Brasswick::Engine::Component {
public:
    float speed = 0.25f;
    float wait = 2.0f;
    float distanceCoef = 1.5f;
    glm::vec3 axes{1.0f, 1.0f, 1.0f};

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void Move();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool idle = false;
};

} // namespace Cindral::Scene
