#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// Marks the data-net particle effect in front of the battle camera: the data-net look's steps
// find its object under the camera rig (inactive included) and switch it on and off.
class UILumivellParticles : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::UI
