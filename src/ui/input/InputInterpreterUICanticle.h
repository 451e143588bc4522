#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

namespace Cindral::Dungeon::UI {

// The battle screen's prayer-power button: OnCanticleOpenTriggered when it is pressed. The button's
// owners raise the event.
class InputInterpreterUICanticle : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<> OnCanticleOpenTriggered;

    // While set, the canticle panel's open, choose and close inputs are dropped. Shared by
    // every instance.
    static void SetUICanticleDisable(bool value) { uiCanticleDisable = value; }
    static bool IsUICanticleDisable() { return uiCanticleDisable; }

    void CleanEvents() override { OnCanticleOpenTriggered.Clear(); }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}

private:
    static inline bool uiCanticleDisable = false;
};

} // namespace Cindral::Dungeon::UI
