/*
 * Sets out four parameter kinds, with Float as the zero value.
 */
#pragma once

namespace Brasswick::Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

} // namespace Brasswick::Engine
