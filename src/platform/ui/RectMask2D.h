#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {

// Clips everything under its object to its rectangle, for drawing and for the pointer.
class RectMask2D : public Component {};

} // namespace Brasswick::Engine
