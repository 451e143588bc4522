#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// The victory banner with its title (a localisation term) and the victory jingle, for 3 s; the
// banner goes when the step ends.
class StepUITurnVictoryShow : public Blackbox::Steps::Step {
public:
    static constexpr float kDuration = 3.0f;
    static constexpr const char* kJingle = "event:/UI/M_UI_Jingle_Victory";

    explicit StepUITurnVictoryShow(std::string title);
    const std::string& GetTitle() const { return title; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override;

private:
    std::string title;
    float elapsedTime = 0.0f;
};

} // namespace Cindral::Dungeon::Timelines
