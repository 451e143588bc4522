#pragma once

namespace Brasswick::Engine {

// How a rotation tween reaches its Euler angles: the shortest way round, or through the full
// difference of the angles (0 to 720 about y spins twice).
enum class RotateMode { Shortest, FullDifference };

} // namespace Brasswick::Engine
