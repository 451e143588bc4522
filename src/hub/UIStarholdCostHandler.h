#pragma once

#include "platform/scene/Component.h"
#include "platform/util/Color.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Hub {

// A price or an amount of currency on a hub or mission screen. It can count, step by step,
// from the number it shows to a new one (at least 50 steps a second, about a second at most),
// and turn red when the player cannot pay it.
// Scene field: "txtCost" (child path of the label; its colour at creation is the normal one).
class UIStarholdCostHandler : public Brasswick::Engine::Component {
public:
    static constexpr float kMinSpeed = 50.0f;

    int cost = 0;
    bool evaluate = false;
    bool tween = false;
    bool sfx = false;
    std::string sfxEvent;
    Brasswick::Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Steps a second.
    float speed = 30.0f;
    float currentDelay = 0.0f;
    // The number shown while counting.
    int currentCost = 0;

    // Without reset a count goes on from the number shown.
    void Initialize(int newCost, bool newEvaluate, bool newTween, bool reset, bool newSfx, std::string newSfxEvent);
    // One step towards the cost, with its sound.
    void UpdateNumber();
    // Red when the cost is negative or more than the currency owned, else the normal colour.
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
