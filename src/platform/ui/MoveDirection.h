/*
 * Names the four directions of a move, plus none.
 */
#pragma once

namespace Brasswick::Engine {

enum class MoveDirection { Left, Up, Right, Down, None };

} // namespace Brasswick::Engine
