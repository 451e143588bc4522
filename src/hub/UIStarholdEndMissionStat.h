#pragma once

#include "platform/scene/Component.h"
#include "platform/util/Color.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Hub {

// One statistic of the report: counts its label up (or down) to a number, at least 50 steps a
// second and within about a second, at the pace of the hub's price counters.
// Scene field: "txtCost" (child path of the label, required; its colour at creation is the
// normal one).
class UIStarholdEndMissionStat : public Brasswick::Engine::Component {
public:
    static constexpr float kMinSpeed = 50.0f;

    int cost = 0;
    bool evaluate = false;
    bool tween = false;
    Brasswick::Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Steps a second.
    float speed = 30.0f;
    float currentDelay = 0.0f;
    // The number shown while counting.
    int currentCost = 0;

    // Without tween the label shows the target at once.
    void Initialize(int target, bool newEvaluate, bool newTween);
    // With evaluate on: red when the target is negative or more than the currency owned.
    void Evaluate();

    Brasswick::Engine::Label* TxtCost() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowNumber(int value) const;

    std::string txtCost;
};

} // namespace Cindral::Hub
