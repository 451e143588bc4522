#pragma once

#include "hub/CANTICLE.h"
#include "hub/CANTICLE_LEVEL.h"
#include "platform/content/ContentAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Localization {
class ILocalizable;
}

namespace Cindral::Hub {

class CanticleUnlockObjective;
class StatsContainer;

// A canticle definition: which canticle, at which level. Compared by identity; the campaign
// owns canticles by reference. (Its buffs, targets and effect task come with the canticles.)
class Canticle : public Brasswick::Engine::ContentAsset {
public:
    Canticle();
    ~Canticle() override;

    CANTICLE type = CANTICLE::NONE;
    CANTICLE_LEVEL level = CANTICLE_LEVEL::LVL_1;
    std::string canticleName;  // localisation term
    std::string canticleFluff;  // localisation term; empty for none
    std::string icon;           // sprite name; empty for none
    // The goal on the campaign statistics that earns it; none for a canticle that is bought.
    std::shared_ptr<CanticleUnlockObjective> unlockObjective;

    // Its description's localisable items, in order (content "canticleDescriptions").
    const std::vector<std::shared_ptr<Brasswick::Localization::ILocalizable>>& GetDescription() const
    {
        return canticleDescriptions;
    }

    // True without an objective, else whether those statistics meet it.
    bool IsUnlocked(const StatsContainer& stats) const;

    std::string_view TypeName() const override { return "Canticle"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::vector<std::shared_ptr<Brasswick::Localization::ILocalizable>> canticleDescriptions;
};

} // namespace Cindral::Hub
