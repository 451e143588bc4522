/*
 * Adds just the Revive call to the shared part step: the base's Start looks the part up and
 * reaches Call only when it is alive, so target needs no check here.
 */
#pragma once

#include "entities/renderers/NodeRendererVexilRevivable.h"
#include "timelines/StepNodeRendererPartCall.h"

namespace Cindral::Dungeon::Timelines {

// Stops the revivable enemy's downed effect (the part's Revive).
class StepNodeRendererVexilRevivableRevive : public StepNodeRendererPartCall<Entities::NodeRendererVexilRevivable> {
public:
    explicit StepNodeRendererVexilRevivableRevive(Entities::NodeRendererVexilRevivable* part) : StepNodeRendererPartCall(part) {}

protected:
    void Call(Entities::NodeRendererVexilRevivable& target) override { target.Revive(); }
};

} // namespace Cindral::Dungeon::Timelines
