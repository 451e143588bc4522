/*
 * Plays one shake through an object reference, and holds the step open only where Start found the
 * target gone.
 */
#include "timelines/StepUICameraShake.h"

#include "framework/camera/CameraShake.h"

namespace Cindral::Dungeon::Timelines {

StepUICameraShake::StepUICameraShake(Brasswick::Camera::CameraShake* cameraShake, float trauma)
    : cameraShake(cameraShake), trauma(trauma)
{
}

void StepUICameraShake::Start()
{
    if (Brasswick::Camera::CameraShake* shake = cameraShake.Get()) {
        shake->Shake(trauma);
    } else {
        missing.Report(*this, "camera shake");
    }
}

bool StepUICameraShake::Update(float)
{
    // With nothing reported the step ends on its first update; otherwise missing.Done() decides
    // when.
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
