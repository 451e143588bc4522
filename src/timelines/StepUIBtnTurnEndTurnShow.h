#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Enables the end-turn and delay buttons, the delay button in its delay form when the turn can
// still be delayed, in its end form otherwise; done at once. It calls the registered UIBtnEndTurn
// and UIBtnDelay (nothing without them).
class StepUIBtnTurnEndTurnShow : public Blackbox::Steps::Step {
public:
    explicit StepUIBtnTurnEndTurnShow(bool delay) : delay(delay) { SetInstant(); }

    bool GetDelay() const { return delay; }

protected:
    void Start() override;
    void End() override {}

private:
    bool delay;
};

} // namespace Cindral::Dungeon::Timelines
