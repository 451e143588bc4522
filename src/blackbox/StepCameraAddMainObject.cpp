#include "blackbox/StepCameraAddMainObject.h"

#include "framework/camera/CameraContainer.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraAddMainObject::StepCameraAddMainObject(Brasswick::Camera::CameraContainer* camera,
                                                 Brasswick::Engine::Transform* mainObject)
    : StepCamera(camera), mainObject(mainObject)
{
}

void StepCameraAddMainObject::Start()
{
    auto* rig = LiveCamera();
    if (!rig) return;
    Brasswick::Engine::Transform* node = mainObject.Get();
    if (!node) {
        Brasswick::Engine::Log::Warning("[StepCameraAddMainObject] the main object is missing or destroyed; nothing done");
        return;
    }
    rig->AddMainObject(node);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
