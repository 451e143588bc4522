#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Enables the end-turn and delay buttons, the delay button in its delay form when the turn can
// still be delayed, in its end form otherwise; done at once. Both buttons are enabled before the
// delay button takes its form.
class StepUIBtnTurnEndTurnShow : public StepUIElement {
public:
    explicit StepUIBtnTurnEndTurnShow(bool delay) : delay(delay) {}

    bool GetDelay() const { return delay; }

protected:
    void Start() override;

private:
    bool delay;
};

} // namespace Cindral::Dungeon::Timelines
