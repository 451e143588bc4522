#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Rendering {

// The renderer component of a grid entity. Its points and model parts come with the 3D view;
// the waiting steps only look for the animation controller below it.
class NodeRenderer3D : public Brasswick::Engine::Component {};

} // namespace Brasswick::Rendering
