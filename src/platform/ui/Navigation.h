#pragma once

#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {

class Selectable;

// How a selectable hands the selection on for a move: not at all, automatically (the nearest
// one in that direction, horizontal or vertical moves only, or both), or to explicit targets.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    ObjectRef<Selectable> selectOnUp;
    ObjectRef<Selectable> selectOnDown;
    ObjectRef<Selectable> selectOnLeft;
    ObjectRef<Selectable> selectOnRight;
};

} // namespace Brasswick::Engine
