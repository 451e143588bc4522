#pragma once

#include "timelines/StepUIElement.h"

#include <memory>
#include <utility>
#include <vector>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Timelines {

// Opens the canticle choice window on those canticles; done in the frame it starts.
class StepUICanticleShow : public StepUIElement {
public:
    using Canticles = std::vector<std::shared_ptr<Hub::Canticle>>;

    explicit StepUICanticleShow(Canticles canticles) : canticles(std::move(canticles)) {}

    const Canticles& GetCanticles() const { return canticles; }

protected:
    void Start() override;

private:
    Canticles canticles;
};

} // namespace Cindral::Dungeon::Timelines
