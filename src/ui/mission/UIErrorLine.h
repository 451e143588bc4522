#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class CanvasGroup;
class Label;
}

namespace Cindral::Dungeon::UI {

// A red line of text the mission screen shows for a while: shown with its text (already
// translated by the caller), it fades in (0.15 s after 0.1 s) and grows from its current scale
// to 1 over 0.25 s; once grown it waits the duration, then fades out over 0.15 s and shrinks to 0
// over 0.25 s, and deactivates. A show during the wait or the way out starts over. The edge line
// and the middle line of the mission screen are its two kinds; each decides what a negative
// duration means.
// Content field: "txtError", the child path of the text's label (unset: the line's own label).
// The fade is the CanvasGroup on the line's object; without one the line shows unfaded.
class UIErrorLine : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kFadeInDelay = 0.1f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Hidden and faded out.
    void Initialize() override;
    void Hide() override;
    void Show(const std::string& text, float duration);

    bool IsShown() const;
    const std::string& Text() const { return text; }
    float Duration() const { return duration; }

protected:
    // Whether a negative duration keeps the line until it is hidden.
    virtual bool HoldsWhenNegative() const = 0;

    // Switches the line off and fades it out (the edge line's Hide, the registry's Initialize).
    void HideFaded();
    // Switches the line off only.
    void Deactivate();

private:
    Brasswick::Engine::Label* TextLabel() const;
    Brasswick::Engine::CanvasGroup* Group();
    // Fades out and shrinks away after `delay`, then switches the line off.
    void GoOutAfter(float delay);

    std::string txtError;
    std::string text;
    float duration = 0.0f;
    bool warnedNoGroup = false;
};

} // namespace Cindral::Dungeon::UI
