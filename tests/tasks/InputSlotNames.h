#pragma once

// What the first two input slots hold, as the tutorial tests read them.

#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "ui/input/InputContextControlUnit.h"

#include <string>
#include <vector>

// "None" for the empty context, "ControlUnit" for the unit control, "other" for the rest.
inline std::vector<std::string> InputSlotNames()
{
    std::vector<std::string> names;
    const auto contexts = Brasswick::Input::InputManager::GetAllContexts();
    for (std::size_t slot = 0; slot < 2 && slot < contexts.size(); ++slot) {
        const bool none = dynamic_cast<Brasswick::Input::InputContextNone*>(contexts[slot]) != nullptr;
        const bool unit = dynamic_cast<Cindral::Dungeon::UI::InputContextControlUnit*>(contexts[slot]) != nullptr;
        names.push_back(none ? "None" : unit ? "ControlUnit" : "other");
    }
    return names;
}
