#pragma once

#include "hub/ShipSkill.h"

namespace Cindral::Hub {

// A ship upgrade that enlarges the battle cognition gauge.
class ShipSkillAugmentCognitionGauge : public ShipSkill {
public:
    // Added to the technology record's cognitionBonusPoint.
    int pointToAdd = 0;

    std::string_view TypeName() const override { return "ShipSkillAugmentCognitionGauge"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
    void Execute() override;
    std::string GetDescription() const override;
};

} // namespace Cindral::Hub
