#pragma once

#include <string_view>

namespace Brasswick::Engine {
class Animator;
}

namespace Brasswick::Utils {

class AnimatorExtensions {
public:
    // True when the animator's controller has a parameter of exactly that name; false for a
    // null animator.
    static bool HasParameter(const Engine::Animator* animator, std::string_view name);
};

} // namespace Brasswick::Utils
