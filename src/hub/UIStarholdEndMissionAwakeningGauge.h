#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
class Routine;
}

namespace Cindral::Hub {

// The campaign's overall awakening in the report, in percent: a bar 236 wide at 100 % and the
// percentage, on the bar's right up to 50 % and on its left above. Filled with the countdown
// before the run, then raised one percent per alarm level the run reached.
// Scene fields: "gauge" (child path of the bar's image), "txtCountdownSupFifty" and
// "txtCountdownInfFifty" (child paths of labels), all optional.
class UIStarholdEndMissionAwakeningGauge : public Brasswick::Engine::Component {
public:
    static constexpr float kWidth = 236.0f;
    static constexpr float kHeight = 36.0f;
    static constexpr float kSecondsPerLevel = 0.5f;
    static constexpr const char* kSoundStep = "event:/UI/UI_MissionRewards/M_UI_MissionR_Awakening_Circle";

    // The percent shown.
    int currentValue = 0;

    void Initialize() {}
    void Populate(int value);
    // One percent more per step, each with its sound and a grow of the bar.
    Brasswick::Engine::Routine Fill(int steps);
    void Show();
    void Hide();

    int Value() const { return currentValue; }
    Brasswick::Engine::Image* Gauge() const;
    Brasswick::Engine::Label* TxtCountdownSupFifty() const;
    Brasswick::Engine::Label* TxtCountdownInfFifty() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::string gauge;
    std::string txtCountdownSupFifty;
    std::string txtCountdownInfFifty;
};

} // namespace Cindral::Hub
