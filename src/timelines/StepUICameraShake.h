#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

namespace Brasswick::Camera {
class CameraShake;
}

namespace Cindral::Dungeon::Timelines {

// Shakes the camera by the trauma (CameraShake::Shake); done at once, the shake decays by itself.
// A shake gone before the step plays is one error, and the step is done on its next frame.
class StepUICameraShake : public Blackbox::Steps::Step {
public:
    StepUICameraShake(Brasswick::Camera::CameraShake* cameraShake, float trauma);

    float GetTrauma() const { return trauma; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Brasswick::Camera::CameraShake> cameraShake;
    float trauma;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
