#pragma once

#include "platform/scene/Component.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::UI {

// Base of the companions that show or hide their object's graphics by the input device in
// use: updated when enabled and on every device change, deaf to changes while disabled.
class UiButtonDeviceVisibility : public Brasswick::Engine::Component {
public:
    using CONTROLLER_TYPE = ControllerManager::CONTROLLER_TYPE;

    virtual void UpdateState(CONTROLLER_TYPE type) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DeviceChanged(CONTROLLER_TYPE type) { UpdateState(type); }
};

} // namespace Cindral::Dungeon::UI
