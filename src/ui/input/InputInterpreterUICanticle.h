#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::UI {

class UICanticlesBtnChoose;

// The canticle panel's input: the d-pad opens it and the pad's cancel closes it; from the input
// bus, the canticle buttons open it, a choice button chooses and the visibility toggle closes
// it. While canticleDisabled is set every input is dropped.
class InputInterpreterUICanticle : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<UICanticlesBtnChoose*, Hub::Canticle*> OnCanticleChooseTriggered;
    Brasswick::Delegates::Event<> OnCanticleCloseTriggered;
    Brasswick::Delegates::Event<> OnCanticleOpenTriggered;

    // Shared by every instance and kept across scenes; written only by the context behaviour
    // that disables the canticles.
    static inline bool canticleDisabled = false;
    static void SetUICanticleDisable(bool value) { canticleDisabled = value; }
    static bool IsUICanticleDisable() { return canticleDisabled; }

    // A destroyed interpreter leaves the bus, whether or not its context was disabled.
    ~InputInterpreterUICanticle() override;

    void CleanEvents() override
    {
        OnCanticleChooseTriggered.Clear();
        OnCanticleCloseTriggered.Clear();
        OnCanticleOpenTriggered.Clear();
    }
    void SetupBindings() override;
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void RelayChoose(UICanticlesBtnChoose* button, Hub::Canticle* canticle);
    void RelayClose();
    void RelayOpen();
};

} // namespace Cindral::Dungeon::UI
