#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Scene {

// A marker a room layout scene places on its cubes; it does nothing in the game.
class MapCube : public Brasswick::Engine::Component {};

} // namespace Cindral::Scene
