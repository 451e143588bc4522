#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIPanelEffect.h"

#include <glm/vec2.hpp>

#include <string>

namespace Brasswick::Engine {
class CanvasGroup;
class RectTransform;
}

namespace Cindral::Dungeon::UI {

// Pops the panel: an open grows its container from 0.9 to 1 (sliding in from a side when a
// direction is set) and shows the effect's object; a close shrinks and fades it over 0.1 s,
// then hides the effect's object. Scene fields: "direction" (NONE, LEFT, RIGHT, UP, DOWN),
// "container" (path below the effect's object of the rect transform that moves and scales),
// "duration" (seconds of an open; 0 or less becomes 0.001).
class UIPanelPopEffect : public UIPanelEffect {
public:
    enum class DIRECTION { NONE = 0, LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4 };
    static constexpr float kCloseDuration = 0.1f;
    static constexpr float kClosedScale = 0.9f;

    DIRECTION direction = DIRECTION::NONE;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::RectTransform> container;
    float duration = 1.0f;
    glm::vec2 basePosition{0.0f};

    static glm::vec2 Offset(DIRECTION direction);
    Brasswick::Engine::CanvasGroup* Group() const { return group.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Created() override;
    void OnChangeState(UIPanel::STATE state, bool instant) override;

private:
    void Open(Brasswick::Engine::RectTransform& rect, bool instant);
    void Close(Brasswick::Engine::RectTransform& rect, bool instant);

    std::string containerPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::CanvasGroup> group;
};

} // namespace Cindral::Dungeon::UI
