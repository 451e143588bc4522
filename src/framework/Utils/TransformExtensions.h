#pragma once

#include <string_view>

namespace Brasswick::Engine {
class Transform;
}

namespace Brasswick::Utils {

class TransformExtensions {
public:
    // The direct child or slash path first; failing that, each child in order, depth first,
    // by the same rule. Null when nothing matches.
    static Engine::Transform* FindDeepChild(Engine::Transform* aParent, std::string_view aName);
};

} // namespace Brasswick::Utils
