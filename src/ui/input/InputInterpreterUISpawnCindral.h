#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The deployment bar's validate and remove-troop buttons, relayed from the input bus.
class InputInterpreterUISpawnCindral : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<> OnBtnValidate;
    Brasswick::Delegates::Event<> OnBtnRemoveTroop;

    void CleanEvents() override
    {
        OnBtnValidate.Clear();
        OnBtnRemoveTroop.Clear();
    }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
