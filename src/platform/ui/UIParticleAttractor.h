#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {

class Transform;

// Pulls the particles of the emitters on its object (and below) toward a target transform.
// Content field: "strength" (units per second squared). The target is set at run time; a
// destroyed target reads as none and pulls no more.
class UIParticleAttractor : public Component {
public:
    float strength = 2000.0f;

    Transform* GetTarget() const { return target.Get(); }
    // Aims every emitter at the target (null: none).
    void SetTarget(Transform* value);

    void LoadFields(const FieldReader& fields) override;

protected:
    void Start() override;

private:
    void Apply();

    ObjectRef<Transform> target;
};

} // namespace Brasswick::Engine
