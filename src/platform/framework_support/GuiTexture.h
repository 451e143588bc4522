#pragma once

#include <string>

namespace Brasswick::Engine {

// A texture handle as immediate-mode drawing and the cursor use it: a name and a size.
struct GuiTexture {
    std::string name;
    int width = 0;
    int height = 0;
};

} // namespace Brasswick::Engine
