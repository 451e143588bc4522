#pragma once

#include "entities/renderers/NodeRendererKyrathiBossRevivable.h"
#include "timelines/StepNodeRendererPartCall.h"

namespace Cindral::Dungeon::Timelines {

// The sect boss's reactor at a knock-out (the part's Dead).
class StepNodeRendererKyrathiBossRevivableDead : public StepNodeRendererPartCall<Entities::NodeRendererKyrathiBossRevivable> {
public:
    explicit StepNodeRendererKyrathiBossRevivableDead(Entities::NodeRendererKyrathiBossRevivable* part) : StepNodeRendererPartCall(part) {}

protected:
    void Call(Entities::NodeRendererKyrathiBossRevivable& target) override { target.Dead(); }
};

} // namespace Cindral::Dungeon::Timelines
