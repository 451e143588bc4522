#pragma once

#include <string_view>

namespace Brasswick::Engine {

// The sorting layers canvases draw in, bottom to top: "Default", "UI", "UI Foreground".
class SortingLayers {
public:
    static constexpr int kCount = 3;
    // The layer's rank, or -1 for an unknown name.
    static int IndexOf(std::string_view name);
    static std::string_view NameOf(int index);
};

} // namespace Brasswick::Engine
