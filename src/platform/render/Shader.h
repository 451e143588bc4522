#pragma once

#include <string_view>

namespace Brasswick::Engine {

// Shaders are the named entries of the content's shader table (ShaderTable): a material made
// from a name outside it draws with the table's default, so code that needs a real shader
// asks here first.
class Shader {
public:
    // True when the running application's shader table has `name`; false without one.
    static bool Exists(std::string_view name);
};

} // namespace Brasswick::Engine
