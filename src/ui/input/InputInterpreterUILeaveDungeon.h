#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The leave-the-mission question, relayed from the input bus while its context is enabled: the
// bus's yes is raised as OnLeaveDungeonTriggered, its no as OnLeaveDungeonCanceled.
class InputInterpreterUILeaveDungeon : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<> OnLeaveDungeonTriggered;
    Brasswick::Delegates::Event<> OnLeaveDungeonCanceled;

    // A destroyed interpreter leaves the bus, whether or not its context was disabled.
    ~InputInterpreterUILeaveDungeon() override;

    void CleanEvents() override
    {
        OnLeaveDungeonTriggered.Clear();
        OnLeaveDungeonCanceled.Clear();
    }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void RelayYes() { OnLeaveDungeonTriggered.Invoke(); }
    void RelayNo() { OnLeaveDungeonCanceled.Invoke(); }
};

} // namespace Cindral::Dungeon::UI
