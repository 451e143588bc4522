#pragma once

#include "blackbox/StepCamera.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Registers a scene node with the rig as one of its main objects when it starts (the list the
// clear step empties); done at once. A node gone by then is not registered.
class StepCameraAddMainObject : public StepCamera {
public:
    StepCameraAddMainObject(Brasswick::Camera::CameraContainer* camera, Brasswick::Engine::Transform* mainObject);

protected:
    void Start() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> mainObject;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
