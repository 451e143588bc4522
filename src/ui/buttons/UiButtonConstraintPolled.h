#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"

#include <optional>

namespace Cindral::Dungeon::UI {

// Base of the constraints that watch another widget: polled every frame, the button is asked
// to refresh only when the answer differs from the cached one. Without the watched widget the
// answer is the subclass's fixed one and nothing is polled.
class UiButtonConstraintPolled : public Brasswick::UI::UiButtonConstraint {
public:
    // The cached answer; empty until first asked and again once disabled.
    std::optional<bool> isValid;

    bool IsValid() override;

protected:
    // Whether the watched widget is there (looked up, with one warning when not).
    virtual bool HasTarget() = 0;
    // The answer now; only asked with a target.
    virtual bool CurrentTruth() = 0;
    // The answer without a target.
    virtual bool AbsentValid() const = 0;

    void Update() override;
    void OnDisable() override;
};

} // namespace Cindral::Dungeon::UI
