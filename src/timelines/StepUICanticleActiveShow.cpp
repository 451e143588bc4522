#include "timelines/StepUICanticleActiveShow.h"

#include "hub/Canticle.h"

namespace Cindral::Dungeon::Timelines {

StepUICanticleActiveShow::StepUICanticleActiveShow(std::shared_ptr<Hub::Canticle> canticle)
    : StepNoted("StepUICanticleActiveShow " + (canticle ? canticle->name : std::string("(none)"))),
      canticle(std::move(canticle))
{
}

} // namespace Cindral::Dungeon::Timelines
