#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine::BlackboxSupport {

// A recording stand-in for the full-screen effect of the renderer: each effect shown (its
// material and duration) is kept in order. The real renderer effect replaces it.
class ScreenEffectLog {
public:
    struct Entry {
        std::string material;
        float duration = 0.0f;
    };

    static void Show(std::string_view material, float duration);
    static const std::vector<Entry>& Entries();
    static void Clear();
};

} // namespace Brasswick::Engine::BlackboxSupport
