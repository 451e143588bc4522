#pragma once

#include "hub/ShipSkill.h"

namespace Cindral::Hub {

// A ship upgrade that adds deployment points to every mission.
class ShipSkillAddDeploymentPoints : public ShipSkill {
public:
    // Added to the technology record's additionalDeploymentPoints.
    int pointAdded = 0;

    std::string_view TypeName() const override { return "ShipSkillAddDeploymentPoints"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
    void Execute() override;
    std::string GetDescription() const override;
};

} // namespace Cindral::Hub
