/*
 * Hands the main object to the camera rig when the step starts, provided both still exist by then.
 */
#include "blackbox/StepCameraAddMainObject.h"

#include "framework/camera/CameraContainer.h"
#include "blackbox/StepWarnings.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraAddMainObject::StepCameraAddMainObject(Brasswick::Camera::CameraContainer* camera,
                                                 Brasswick::Engine::Transform* mainObject)
    : StepCamera(camera), mainObject(mainObject)
{
}

void StepCameraAddMainObject::Start()
{
    // LiveCamera has already warned when it returns null, so the step just returns; with both
    // objects gone, only the rig is reported.
    auto* rig = LiveCamera();
    if (!rig) return;
    Brasswick::Engine::Transform* node = mainObject.Get();
    if (!node) {
        StepWarnings::Missing(*this, "main object");
        return;
    }
    rig->AddMainObject(node);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
