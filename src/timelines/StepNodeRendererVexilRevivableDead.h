#pragma once

#include "entities/renderers/NodeRendererVexilRevivable.h"
#include "timelines/StepNodeRendererPartCall.h"

namespace Cindral::Dungeon::Timelines {

// Shows and plays the revivable enemy's downed effect (the part's Dead).
class StepNodeRendererVexilRevivableDead : public StepNodeRendererPartCall<Entities::NodeRendererVexilRevivable> {
public:
    explicit StepNodeRendererVexilRevivableDead(Entities::NodeRendererVexilRevivable* part) : StepNodeRendererPartCall(part) {}

protected:
    void Call(Entities::NodeRendererVexilRevivable& target) override { target.Dead(); }
};

} // namespace Cindral::Dungeon::Timelines
