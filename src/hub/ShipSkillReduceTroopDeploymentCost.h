#pragma once

#include "hub/ShipSkill.h"

namespace Cindral::Hub {

// A ship upgrade that takes a percentage off the deployment cost of troops.
class ShipSkillReduceTroopDeploymentCost : public ShipSkill {
public:
    // Percent; replaces the technology record's reduction (reductions do not add up).
    int costReduction = 0;

    std::string_view TypeName() const override { return "ShipSkillReduceTroopDeploymentCost"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
    void Execute() override;
    std::string GetDescription() const override;
};

} // namespace Cindral::Hub
