#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/Component.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Hub {

// Sways a hub camera towards the mouse pointer within small bounds of its local position: no
// drift with the pointer at the screen's centre or in a corner. Runs only while the mouse is
// the active device.
class StarholdCamera : public Brasswick::Engine::Component {
public:
    float maxX = 0.5f;
    float maxY = 0.5f;
    // Declared for the editor; the sway does not read them.
    float oppositionAccelerationReducer = 16.0f;
    bool isEnable = false;

    // One frame of sway over `deltaTime` with the pointer at `pointer` (pixels, y up) on a
    // screen of `width` × `height`.
    void Sway(float pointerX, float pointerY, float width, float height, float deltaTime);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    StarholdCamera();
    ~StarholdCamera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void DeviceChanged(Dungeon::UI::ControllerManager::CONTROLLER_TYPE type);
    void Unsubscribe();

    // Guarded by the camera's lifetime; copies compare equal, so this one removes it.
    Brasswick::Delegates::Delegate<Dungeon::UI::ControllerManager::CONTROLLER_TYPE> listener;
    bool subscribed = false;
};

} // namespace Cindral::Hub
