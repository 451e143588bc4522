#pragma once

#include "timelines/StepUIElement.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Shows the enemy-activity banner of the turn bar with its text and plays the activity sound;
// holds its lane half a second. The banner stays up until StepUITurnVexilHide.
class StepUITurnVexilShow : public StepUIElement {
public:
    static constexpr float HOLD_SECONDS = 0.5f;
    static constexpr const char* SOUND = "event:/UI/M_UI_VexilActivity";

    explicit StepUITurnVexilShow(const std::string& text) : text(text) {}

    const std::string& GetText() const { return text; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;

private:
    std::string text;
    float elapsedTime = 0.0f;
};

} // namespace Cindral::Dungeon::Timelines
