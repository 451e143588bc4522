#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Hub {

// Keeps its camera turned towards the ship after every frame's updates.
// Scene field: "starhold" (scene path of the ship's object).
class StarholdShipCamera : public Brasswick::Engine::Component {
public:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> starhold;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::string starholdPath;
};

} // namespace Cindral::Hub
