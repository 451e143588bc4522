#pragma once

#include "ui/buttons/UIStateButtonEffect.h"

namespace Cindral::Dungeon::UI {

// An effect that follows the button's state changes.
class UIStateButtonStateEffect : public UIStateButtonEffect {
protected:
    virtual void OnChangeState(UIStateButton::STATE state) = 0;
    void Subscribe(UIStateButton& button) override;
    void Unsubscribe(UIStateButton& button) override;

private:
    void Changed(UIStateButton::STATE state) { OnChangeState(state); }
};

} // namespace Cindral::Dungeon::UI
