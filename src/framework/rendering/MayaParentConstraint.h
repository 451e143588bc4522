#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class GameObject;
}

namespace Brasswick::Rendering {

// Keeps its object on another object's world pose, copied after the frame's ordinary updates
// so that it sees where the parent ended up.
class MayaParentConstraint : public Engine::Component {
public:
    Engine::ObjectRef<Engine::GameObject> parent;

protected:
    void LateUpdate() override;
};

} // namespace Brasswick::Rendering
