#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The deployment bar's validate and remove-troop buttons, relayed from the input bus: while its
// context is enabled, the bus's OnBtnValidateSpawn is raised as OnBtnValidateSpawn and
// OnBtnDeleteDeployTroop as OnBtnRemoveTroop.
class InputInterpreterUISpawnCindral : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<> OnBtnValidateSpawn;
    Brasswick::Delegates::Event<> OnBtnRemoveTroop;

    // A destroyed interpreter leaves the bus, whether or not its context was disabled.
    ~InputInterpreterUISpawnCindral() override;

    void CleanEvents() override
    {
        OnBtnValidateSpawn.Clear();
        OnBtnRemoveTroop.Clear();
    }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    // Starts (stops) relaying the bus.
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void RelayValidate() { OnBtnValidateSpawn.Invoke(); }
    void RelayRemoveTroop() { OnBtnRemoveTroop.Invoke(); }
};

} // namespace Cindral::Dungeon::UI
