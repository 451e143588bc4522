#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Rendering {

// Makes the camera on its object also render a depth-and-normals texture.
class RenderDepth : public Engine::Component {
protected:
    void OnEnable() override;
};

} // namespace Brasswick::Rendering
