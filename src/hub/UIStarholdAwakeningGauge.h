#pragma once

#include "framework/Triggers/IInitializable.h"
#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
} // namespace Brasswick::Engine

namespace Cindral::Hub {

// The campaign's awakening gauge: how far the enemy's overall countdown has run, with its
// percentage. Starts deactivated; follows the countdown only while active.
// Scene fields, child paths below the gauge: "txtCountdownSupFifty" and "txtCountdownInfFifty"
// (labels: the percentage above 50 and at most 50), "gauge" (the image whose width follows the
// countdown; its width at creation is the full width).
class UIStarholdAwakeningGauge : public Brasswick::Engine::Component, public Brasswick::Triggers::IInitializable {
public:
    static constexpr float kHeight = 36.0f;

    // Active only once the return from the tutorial is over; then shows the current countdown.
    void Initialize() override;
    // Activate and deactivate the gauge's object.
    void Show();
    void Hide();
    // A whole percentage, carried as a float.
    void OnCountdownValueChanged(float value);
    // That share (a percentage) of the full width; the full width.
    float GetWidth(float percent) const;
    float GetWidth() const { return width; }

    Brasswick::Engine::Label* TxtCountdownSupFifty() const;
    Brasswick::Engine::Label* TxtCountdownInfFifty() const;
    Brasswick::Engine::Image* Gauge() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unlisten();

    std::string txtCountdownSupFifty;
    std::string txtCountdownInfFifty;
    std::string gauge;
    float width = 0.0f;
    bool listening = false;
    bool shownOrHidden = false;
};

} // namespace Cindral::Hub
