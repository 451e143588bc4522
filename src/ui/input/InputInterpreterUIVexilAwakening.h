#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The continue button of the awakening panel: the bus's OnBtnContinueVexilAwakeningClicked is
// raised again as OnContinueTriggered while the panel's context is enabled.
class InputInterpreterUIVexilAwakening : public Brasswick::Input::InputInterpreter {
public:
    // The player continued past the panel.
    Brasswick::Delegates::Event<> OnContinueTriggered;

    // A destroyed interpreter leaves the bus, whether or not its context was disabled.
    ~InputInterpreterUIVexilAwakening() override;

    void CleanEvents() override { OnContinueTriggered.Clear(); }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void RelayContinue() { OnContinueTriggered.Invoke(); }
};

} // namespace Cindral::Dungeon::UI
