#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Cindral::Hub {

class Deployment;

// A past run's marker on the campaign view's awakening gauge. It holds its run and the button that
// takes the gamepad focus.
// Scene field: "btnGamepad" (child path of the object given the gamepad focus; the marker itself
// when unset).
class UIStarholdDeploymentPointer : public Brasswick::Engine::Component {
public:
    std::shared_ptr<Deployment> deployment;

    void Populate(std::shared_ptr<Deployment> run);
    Brasswick::Engine::GameObject* BtnGamepad() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::string btnGamepad;
};

} // namespace Cindral::Hub
