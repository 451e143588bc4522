/*
 * Supplies only the call to Revive; the base keeps the handle to the part, resolves it when the
 * step starts, and either runs Call on the live part or warns that it is missing.
 */
#pragma once

#include "entities/renderers/NodeRendererKyrathiBossRevivable.h"
#include "timelines/StepNodeRendererPartCall.h"

namespace Cindral::Dungeon::Timelines {

// Lights the sect boss's reactor again (the part's Revive).
class StepNodeRendererKyrathiBossRevivableRevive : public StepNodeRendererPartCall<Entities::NodeRendererKyrathiBossRevivable> {
public:
    explicit StepNodeRendererKyrathiBossRevivableRevive(Entities::NodeRendererKyrathiBossRevivable* part) : StepNodeRendererPartCall(part) {}

protected:
    void Call(Entities::NodeRendererKyrathiBossRevivable& target) override { target.Revive(); }
};

} // namespace Cindral::Dungeon::Timelines
