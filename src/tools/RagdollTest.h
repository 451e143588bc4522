#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace Cindral::Tools {

// Throws a model's rigid bodies apart and puts it back together: Kill turns the animator off
// and frees every body below with an explosion impulse; 2 s later the model fades out over
// 1 s ("_Blinkshifting" to 0), then comes back whole (animator on, bodies kinematic) fading in
// over 1 s. A kill while it is apart does nothing.
// Fields: explosionForce (10), explosionPosition ([0, 0, 0], world), explosionRadius (5),
// explodeOnClic (false: a left button release kills).
class RagdollTest : public Brasswick::Engine::Component {
public:
    static constexpr const char* kBlinkShifting = "_Blinkshifting";
    static constexpr float kWaitBeforeFade = 2.0f;
    static constexpr float kFade = 1.0f;

    float explosionForce = 10.0f;
    glm::vec3 explosionPosition{0.0f};
    float explosionRadius = 5.0f;
    bool canExplode = false;
    bool explodeOnClic = false;

    void Kill();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Brasswick::Engine::Routine BlinkShift();
    void SetKinematic(bool value);
    void TweenBlinkShift(float to);
    void SetAnimatorEnabled(bool value);
};

} // namespace Cindral::Tools
