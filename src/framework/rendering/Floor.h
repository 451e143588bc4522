#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class Collider;
}

namespace Brasswick::Rendering {

// Marks a floor piece and keeps its object's collider.
class Floor : public Engine::Component {
public:
    Engine::ObjectRef<Engine::Collider> floorCollider;

protected:
    void Awake() override;
};

} // namespace Brasswick::Rendering
