#pragma once

#include "timelines/StepNoted.h"

#include <memory>
#include <string>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Timelines {

// Adds the canticle to the panel of the canticles in force. Here: done at once, it notes
// "StepUICanticleActiveShow <canticle name or (none)>".
class StepUICanticleActiveShow : public StepNoted {
public:
    explicit StepUICanticleActiveShow(std::shared_ptr<Hub::Canticle> canticle);
    const std::shared_ptr<Hub::Canticle>& GetCanticle() const { return canticle; }

private:
    std::shared_ptr<Hub::Canticle> canticle;
};

} // namespace Cindral::Dungeon::Timelines
