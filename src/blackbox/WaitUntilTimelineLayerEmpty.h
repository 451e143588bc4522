#pragma once

#include "blackbox/TimelineConfig.h"
#include "platform/routines/WaitObject.h"

namespace Cindral::Dungeon::Blackbox {

// Waits while any sub-lane of one lane holds a step; asking creates the lane.
class WaitUntilTimelineLayerEmpty final : public Brasswick::Engine::WaitObject {
public:
    explicit WaitUntilTimelineLayerEmpty(Timelines::TimelineConfig::LAYER layer) : layer(layer) {}

    bool KeepWaiting() override;

private:
    Timelines::TimelineConfig::LAYER layer;
};

} // namespace Cindral::Dungeon::Blackbox
