#include "blackbox/StepCamera.h"

#include "blackbox/BlackboxText.h"
#include "framework/camera/CameraContainer.h"
#include "platform/core/Log.h"

#include <typeinfo>

namespace Cindral::Dungeon::Blackbox::Steps {

StepCamera::StepCamera(Brasswick::Camera::CameraContainer* camera) : camera(camera) {}

Brasswick::Camera::CameraContainer* StepCamera::LiveCamera() const
{
    Brasswick::Camera::CameraContainer* rig = camera.Get();
    if (!rig) {
        Brasswick::Engine::Log::Warning("[" + BlackboxText::TypeName(typeid(*this)) +
                                        "] the camera rig is missing or destroyed; nothing done");
    }
    return rig;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
