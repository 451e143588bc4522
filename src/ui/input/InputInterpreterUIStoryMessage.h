#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::UI {

// The story message's validation, relayed from the input bus while its context is enabled.
class InputInterpreterUIStoryMessage : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<> OnValidateStoryMessage;

    // A destroyed interpreter leaves the bus, whether or not its context was disabled.
    ~InputInterpreterUIStoryMessage() override;

    void CleanEvents() override { OnValidateStoryMessage.Clear(); }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void RelayValidate() { OnValidateStoryMessage.Invoke(); }
};

} // namespace Cindral::Dungeon::UI
