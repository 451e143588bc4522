#pragma once

#include "hub/ShipSkill.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class ForgewrightDataBase;
}

namespace Cindral::Hub {

// A ship upgrade that brings one more commander into the team.
class ShipSkillAddForgewright : public ShipSkill {
public:
    // The new commander's definition.
    std::shared_ptr<Dungeon::Entities::ForgewrightDataBase> forgewright;

    std::string_view TypeName() const override { return "ShipSkillAddForgewright"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
    void Execute() override;
    std::string GetDescription() const override;
};

} // namespace Cindral::Hub
