#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"

namespace Brasswick::Engine {
class Decal;
}

namespace Brasswick::Rendering {

// On a placed cone decal: how skills set its colour, opening angle and size.
class UnlitConeObject : public Engine::Component {
public:
    Engine::ObjectRef<Engine::Decal> projection;
    // The "ConeAngle" override; 0 (the colour) when the decal has none, as content expects.
    int coneAnglePropertyIndex = 0;

    void SetColor(const Engine::Color& color);
    void SetAngle(float angle);
    void SetHeight(float height);
    void SetLength(float length);

protected:
    void Awake() override;
};

} // namespace Brasswick::Rendering
