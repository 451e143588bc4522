#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Cindral::Dungeon::UI {

class HUDTextInfo;

// The initiative gauge of the exploration bar: a needle that shows the enemy's initiative in the
// next battle, turning over 2 s (an in-out back ease: a slight overshoot at both ends) to -78
// degrees for -1, -6 for 1 and -45 for anything else. Hovering it names it on its floating label.
// A registered mission screen, found through UIManager::GetUI.
// Content field: "needle", the child path of the needle.
class UIExploInitiative : public Brasswick::Engine::Component,
                          public IUIElement,
                          public Brasswick::Engine::IPointerEnterHandler,
                          public Brasswick::Engine::IPointerExitHandler {
public:
    static constexpr float kAngleSquad = -78.0f;
    static constexpr float kAngleEnemy = -6.0f;
    static constexpr float kAngleEven = -45.0f;
    static constexpr float kTurnDuration = 2.0f;
    static constexpr const char* kHoverTerm = "UI/Initiative";

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    // Deactivates the gauge.
    void Hide() override;
    // Activates the gauge and turns the needle for the enemy's initiative (-1, 0 or 1).
    void Refresh(int initiative);

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    // The floating label among the children, inactive ones included.
    HUDTextInfo* TextInfo() const;

    bool IsShown() const;
    int Value() const { return value; }
    // The needle's angle about z, in degrees from -180 to 180.
    float NeedleAngle() const;

private:
    std::string needle;
    int value = 0;
};

} // namespace Cindral::Dungeon::UI
