#pragma once

#include "entities/Faction.h"
#include "hub/CANTICLE.h"
#include "hub/CANTICLE_LEVEL.h"
#include "platform/content/ContentAsset.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Localization {
class ILocalizable;
}

namespace Cindral::Dungeon::Buffs::Tasks {
class TaskCanticleExecute;
}
namespace Cindral::Dungeon::Data {
class BuffPlayer;
}
namespace Cindral::Dungeon::Entities {
class INode;
}
namespace Cindral::Dungeon::Grids {
class TargetSearchConstraint;
}

namespace Cindral::Hub {

class CanticleUnlockObjective;
class StatsContainer;

// A canticle definition: which canticle at which level, its texts and icon, the buffs it gives
// each side, the units it affects, the task run when it is played and the goal that earns it.
// Shared and read-only at run time; compared by identity, the campaign owns canticles by
// reference.
class Canticle : public Brasswick::Engine::ContentAsset {
public:
    using Items = std::vector<std::shared_ptr<Brasswick::Localization::ILocalizable>>;
    using Buffs = std::vector<std::shared_ptr<Dungeon::Data::BuffPlayer>>;
    using Constraints = std::vector<std::shared_ptr<Dungeon::Grids::TargetSearchConstraint>>;

    Canticle();
    ~Canticle() override;

    CANTICLE type = CANTICLE::NONE;
    CANTICLE_LEVEL level = CANTICLE_LEVEL::LVL_1;
    std::string canticleName;   // localisation term
    std::string canticleFluff;  // localisation term; empty for none
    // The items that together make its effect text, in order.
    Items canticleDescriptions;
    // Whether a battle that adds it also shows it in its column of active canticles.
    bool ShowInUI = false;
    // Shown in its secret form in the research shop while the player does not own it.
    bool canticleSecret = false;
    std::string icon;  // sprite name; empty for none
    // The goal on the campaign statistics that earns it; none for a canticle that is bought.
    std::shared_ptr<CanticleUnlockObjective> unlockObjective;
    // What a unit must all satisfy to be affected; none for every unit.
    std::optional<Constraints> targetConstraints;
    // The effect task template run when it is played; none for a canticle of buffs only.
    std::shared_ptr<Dungeon::Buffs::Tasks::TaskCanticleExecute> OnExecute;
    Buffs cindralBuffs;  // given to the player's side
    Buffs vexilBuffs;    // given to the enemy side

    // The enemy's list for VEXIL, the player's for every other side.
    const Buffs& GetBuffs(Dungeon::Entities::Faction::TYPE faction) const;

    // The description items in order, each initialised first with this canticle (as a
    // `const Canticle*`) so that it reads its values from this definition.
    Items GetDescription() const;

    // True without an objective, else whether those statistics meet it.
    bool IsUnlocked(const StatsContainer& stats) const;

    // True without constraints (or with none listed), else whether the node meets them all.
    bool IsValid(Dungeon::Entities::INode* node) const;

    std::string_view TypeName() const override { return "Canticle"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
