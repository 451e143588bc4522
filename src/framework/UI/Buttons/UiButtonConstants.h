#pragma once

namespace Brasswick::UI {

// Editor labels of the first four button states.
struct UiButtonConstants {
    static constexpr const char* NORMAL_LABEL = "Normal";
    static constexpr const char* HIGHLIGHTED_LABEL = "Highlighted";
    static constexpr const char* PRESSED_LABEL = "Pressed";
    static constexpr const char* DISABLED_LABEL = "Disabled";
};

} // namespace Brasswick::UI
