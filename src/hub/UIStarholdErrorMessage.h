#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class CanvasGroup;
class Label;
}

namespace Cindral::Hub {

// The hub's error line for a refused action: a short text that pops up, stays for the time given
// and shrinks away. It fades with the canvas group of its own object (added when missing) and
// writes into the label of its own object. Hidden from its first frame; a second Show restarts
// the pop-up and the stay.
class UIStarholdErrorMessage : public Brasswick::Engine::Component {
public:
    static constexpr float kFadeInDelay = 0.1f;
    static constexpr float kFadeDuration = 0.15f;
    static constexpr float kScaleDuration = 0.25f;

    // Shows the text, gone again `seconds` after its pop-up.
    void Show(const std::string& text, float seconds);
    // Shown at once, fully opaque, no animation.
    void ShowInstant();
    // Hides the line at once.
    void Hide();
    bool IsShown() const;

    Brasswick::Engine::Label* Text() const;
    Brasswick::Engine::CanvasGroup* Group() const;

    void Start() override;
    void OnDestroy() override;

private:
    void KillTweens();
    void StayThenShrink(float seconds);

    bool shownOnce = false;
};

} // namespace Cindral::Hub
