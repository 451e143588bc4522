#pragma once

#include "hub/CANTICLE.h"
#include "hub/CANTICLE_LEVEL.h"
#include "platform/content/ContentAsset.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {

class Canticle;

// The list of every canticle definition, in the order the hub shows them.
class CanticleConfig : public Brasswick::Engine::ContentAsset {
public:
    CanticleConfig();
    ~CanticleConfig() override;

    std::vector<std::shared_ptr<Canticle>> canticles;

    // The first definition of that kind and level, or null.
    std::shared_ptr<Canticle> GetCanticle(CANTICLE type, CANTICLE_LEVEL level) const;
    // The live list.
    const std::vector<std::shared_ptr<Canticle>>& GetAllCanticles() const { return canticles; }

    std::string_view TypeName() const override { return "CanticleConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
