#pragma once

#include "hub/IUIStarholdEntityData.h"
#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Hub {

// A unit's three stat rows (damage, critical in percent, movement) under a preview, made from
// the row template in its container on every Populate; a record without attributes shows none.
// Scene fields: "container" (path below), "prefabAttribute" (UIStarholdDeployAttribute template).
class UIStarholdDeployEntityPreviewStats : public Brasswick::Engine::Component, public IUIStarholdEntityData {
public:
    static constexpr float kGrowDuration = 0.25f;

    void Populate(std::shared_ptr<EntityData> data) override;
    Brasswick::Engine::GameObject* Container() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::string containerPath;
    std::string prefabAttribute;
};

} // namespace Cindral::Hub
