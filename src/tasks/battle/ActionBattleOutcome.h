#pragma once

#include "blackbox/Action.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Battle::Actions {

// What a won and a lost battle share. The record's state is set at once (without a record: an
// error naming it, the state unchanged; the screen still plays). Then: a 0.5 s wait; the
// mission's ambience fades out over 2 s from the moment the action is added, not after the
// wait (left playing without a mission and in the second content pack's missions); the battle
// music fades out over 3 s; then the outcome's own screen.
class ActionBattleOutcome : public Blackbox::Actions::Action {
public:
    void ManageGameEffects() override;
    void ManageSteps() override;

protected:
    explicit ActionBattleOutcome(BattleManager::STATE state) : state(state) {}
    virtual void AppendOutcomeStep() = 0;

private:
    BattleManager::STATE state;
};

} // namespace Cindral::Dungeon::Battle::Actions
