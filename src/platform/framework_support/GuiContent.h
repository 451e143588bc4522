#pragma once

#include <string>

namespace Brasswick::Engine {

// The label of an immediate-mode control: its text and the tooltip shown on hover.
struct GuiContent {
    std::string text;
    std::string tooltip;
};

} // namespace Brasswick::Engine
