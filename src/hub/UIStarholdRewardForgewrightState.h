#pragma once

#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
class RectTransform;
class Routine;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::UI {
class HUDEntityLife;
}

namespace Cindral::Hub {

class ForgewrightData;

// One commander's state row: name, life bar (health and both armour maxima), portrait (the
// disabled avatar once its health is gone), level and an experience gauge scaled to 1000 that
// can count up one point every 0.01 s.
// Scene fields (child paths, each optional): "name", "xpText", "lvlText" (labels), "life"
// (HUDEntityLife), "portrait", "xp" (images; "xp" a fill).
class UIStarholdRewardForgewrightState : public Brasswick::Engine::Component {
public:
    static constexpr float kGaugeScale = 1000.0f;
    static constexpr float kStepSeconds = 0.01f;

    std::string name;
    std::string life;
    std::string portrait;
    std::string xp;
    std::string xpText;
    std::string lvlText;
    Brasswick::Engine::RectTransform* rectTransform = nullptr;
    std::shared_ptr<ForgewrightData> linkedData;

    const std::shared_ptr<ForgewrightData>& Forgewright() const { return linkedData; }
    // Keeps the commander and fills the row for it.
    void Forgewright(std::shared_ptr<ForgewrightData> value);
    void Setup();
    // Shows `value` on the experience gauge.
    void ShowXP(int value);
    // Counts the gauge from start up to end, one point a step; a new count replaces a running one.
    void StartXPEffect(int start, int end);
    Brasswick::Engine::Routine XPEffect(int start, int end);
    bool Counting() const;

    Brasswick::Engine::Label* Name() const;
    Dungeon::UI::HUDEntityLife* Life() const;
    Brasswick::Engine::Image* Portrait() const;
    Brasswick::Engine::Image* Xp() const;
    Brasswick::Engine::Label* XpText() const;
    Brasswick::Engine::Label* LvlText() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Brasswick::Engine::RoutineHandle counting;
};

} // namespace Cindral::Hub
