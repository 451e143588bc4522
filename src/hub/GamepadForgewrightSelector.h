#pragma once

#include "platform/scene/Component.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Hub {
class ISelectableSlot;
}

namespace Cindral::Dungeon::UI {

// The team screen's gamepad selector: it keeps ShowControllerHelper equal to whether the
// cohort screen's context is on the top layer, for as long as it is enabled.
class GamepadForgewrightSelector : public Brasswick::Engine::Component {
public:
    bool ShowControllerHelper = false;
    Hub::ISelectableSlot* currentSelectable = nullptr;

    // Hooks the team screen calls; nothing to do for them yet.
    void Init() {}
    void DeselectAll() {}
    void GamepadForgewrightSelectorOnCharacterChanged() {}

    void GameContextSystemOnUpdateContext();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ControllerTypeChanged(ControllerManager::CONTROLLER_TYPE type);
};

} // namespace Cindral::Dungeon::UI
