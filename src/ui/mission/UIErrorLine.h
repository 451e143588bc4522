#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// A red line of text the mission screen shows for a while: shown with its text (already
// translated by the caller), it pops in over 0.25 s, holds for the duration, pops out over
// 0.25 s and then deactivates. The edge line and the middle line of the mission screen are its two
// kinds; each decides what a negative duration means.
// Content field: "txtError", the child path of the text's label (unset: the line's own label).
class UIErrorLine : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr float kPopSeconds = 0.25f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override { Hide(); }
    void Hide() override;
    void Show(const std::string& text, float duration);

    bool IsShown() const;
    const std::string& Text() const { return text; }
    float Duration() const { return duration; }

protected:
    // Whether a negative duration keeps the line until it is hidden.
    virtual bool HoldsWhenNegative() const = 0;

private:
    Brasswick::Engine::Label* TextLabel() const;

    std::string txtError;
    std::string text;
    float duration = 0.0f;
    // Each show outdates the hide that an earlier one scheduled.
    int shows = 0;
};

} // namespace Cindral::Dungeon::UI
