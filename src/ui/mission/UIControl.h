#pragma once

#include "platform/scene/Component.h"
#include "platform/tweens/Ease.h"
#include "ui/mission/IUIElement.h"

#include <glm/vec2.hpp>

#include <string>

namespace Brasswick::Engine {
class GameObject;
class RectTransform;
}

namespace Cindral::Dungeon::UI {

// The battle's control bar at the bottom of the mission screen: the skill bar area, the turn
// buttons and the canticle button. It slides up (0), down (hidden) or lifts higher to make room
// for the deployment bar; while lifted, showing changes only which parts are visible. Every
// slide kills the one running and moves the bar's anchored position at 450 units per second,
// in-out sine. A registered mission screen, found through UIManager::GetUI.
// Scene fields (paths below the bar, each optional): "containerEnd", "containerCanticles",
// "imgReplacementLeft", "imgReplacementRight" (the fillers shown while only skills are).
class UIControl : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr float speedY = 450.0f;
    static constexpr Brasswick::Engine::Ease ease = Brasswick::Engine::Ease::InOutSine;
    static constexpr float kHiddenY = -108.0f;
    static constexpr float kHiddenTouchY = -160.0f;
    static constexpr float kDeploymentY = 126.0f;
    static constexpr float kDeploymentTouchY = 165.0f;

    bool isDeploymentDisplayed = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    // Slides down (further on touch, read now); the bar stays active.
    void Hide() override;
    // The full bar: turn and canticle parts, the turn buttons switched on.
    void Show();
    // Only the skills, with the fillers.
    void ShowSkills();
    // Lifts the bar over the deployment bar and shows that.
    void ShowDeployment(bool forPreview);
    // Back to 0 at once, and the deployment bar hidden.
    void HideDeployment();
    // Switches off the turn buttons' state buttons.
    void Disable();

    Brasswick::Engine::RectTransform* Rect() const;

    // The bars' slide: kills the tweens on the rect, then moves its anchored position to the
    // target at `speed` units per second with the given ease.
    static void Slide(Brasswick::Engine::RectTransform& rect, glm::vec2 position, float speed,
                      Brasswick::Engine::Ease slideEase);

private:
    void SlideTo(glm::vec2 position);
    void SetShown(const std::string& path, bool shown) const;

    std::string containerEnd;
    std::string containerCanticles;
    std::string imgReplacementLeft;
    std::string imgReplacementRight;
};

} // namespace Cindral::Dungeon::UI
