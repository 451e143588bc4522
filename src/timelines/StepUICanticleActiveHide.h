#pragma once

#include "timelines/StepUIElement.h"

#include <memory>
#include <utility>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Timelines {

// Takes the canticle out of the column of the canticles in force; done in the frame it
// starts.
class StepUICanticleActiveHide : public StepUIElement {
public:
    explicit StepUICanticleActiveHide(std::shared_ptr<Hub::Canticle> canticle) : canticle(std::move(canticle)) {}

    const std::shared_ptr<Hub::Canticle>& GetCanticle() const { return canticle; }

protected:
    void Start() override;

private:
    std::shared_ptr<Hub::Canticle> canticle;
};

} // namespace Cindral::Dungeon::Timelines
