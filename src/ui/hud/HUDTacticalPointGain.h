#pragma once

#include "ui/hud/HUDScreenLabel.h"

#include <memory>

namespace Brasswick::Engine {
class Sequence;
}

namespace Cindral::Dungeon::UI {

// The gain of tactical points shown over a unit: "+ " and the number, drawn on screen. Shown,
// the text pops in (0.25 s), stays a second and shrinks away (0.25 s), then the mark hides
// itself; Update tells whether that is over. Content field: "txtGain" (child path of a label;
// required).
class HUDTacticalPointGain : public HUDScreenLabel {
public:
    static constexpr float POP_SECONDS = 0.25f;
    static constexpr float HOLD_SECONDS = 1.0f;

    HUDTacticalPointGain() : HUDScreenLabel("txtGain") {}

    void Show(int number);
    // The animation again, with the text as it is.
    void Show();
    // True when no gain is playing: before the first show and once it hid itself.
    bool Update() const { return isComplete; }
    void Hide() override;

protected:
    void OnDestroy() override;

private:
    void Play();

    std::shared_ptr<Brasswick::Engine::Sequence> sequence;
    bool isComplete = true;
};

} // namespace Cindral::Dungeon::UI
