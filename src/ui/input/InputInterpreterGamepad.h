#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"
#include "ui/input/ControllerManager.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Cindral::Dungeon::UI {

// The gamepad's sticks, submit and cancel, shoulders and top-row buttons, as the provider
// raises them (only while the device is the gamepad): each code is forwarded as it comes,
// with no dead zone or repeat. The bottom row, the centre buttons and the d-pad are not read
// here.
class InputInterpreterGamepad : public Brasswick::Input::InputInterpreter {
public:
    // The last axes received; shared by every instance.
    static inline glm::vec2 leftStickAxis{0.0f};
    static inline glm::vec2 rightStickAxis{0.0f};

    Brasswick::Delegates::Event<glm::vec2> OnLeftStickAxis;
    Brasswick::Delegates::Event<glm::vec2> OnRightStickAxis;
    Brasswick::Delegates::Event<> OnSubmit;
    Brasswick::Delegates::Event<> OnCancel;
    // A shoulder or top-row button went down or up.
    Brasswick::Delegates::Event<ControllerManager::CONTROLLER_MAPPING> OnDown;
    Brasswick::Delegates::Event<ControllerManager::CONTROLLER_MAPPING> OnUp;
    // Submit or cancel went down or up.
    Brasswick::Delegates::Event<ControllerManager::ACTION> OnDownAction;
    Brasswick::Delegates::Event<ControllerManager::ACTION> OnUpAction;

    void CleanEvents() override;
    void SetupBindings() override;
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void Reset() override;
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
