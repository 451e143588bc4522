#pragma once

namespace Brasswick::Engine {

// 2D gradient noise with values in 0..1, smooth everywhere and 0.5 on every whole-number
// lattice point. Each lattice corner gets one of eight unit gradients from an integer hash of
// its coordinates; the corner dot products are blended with the quintic fade 6t^5 - 15t^4 +
// 10t^3, and the result (within +-sqrt(1/2)) is scaled into 0..1. The same inputs give the
// same value on every machine.
class GradientNoise {
public:
    static float At(float x, float y);
};

} // namespace Brasswick::Engine
