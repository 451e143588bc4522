#pragma once

#include "platform/util/Color.h"

namespace Brasswick::Utils {

class ColorExtensions {
public:
    static Engine::Color SetAlpha(Engine::Color color, float alpha)
    {
        color.a = alpha;
        return color;
    }
};

} // namespace Brasswick::Utils
