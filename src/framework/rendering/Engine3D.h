#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Rendering {

// The 3D view of a map; here only the camera that draws screen-space lines.
class Engine3D : public Engine::Component {
public:
    Engine::Component* LineCamera = nullptr;
};

} // namespace Brasswick::Rendering
