#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// The cinematic letterbox: two bars, each scaled along its height between 0 (out) and 1 (in).
// Content fields (child paths; a path naming nothing fails the load): "top" and "bottom".
class UICinematic : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr float kBarsTime = 0.8f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Hidden, both bars flat.
    void Initialize() override;
    // The bars grow in over 0.8 s.
    void Show();
    // The bars shrink out over 0.8 s; the letterbox switches off when the bottom bar is out.
    void Hide() override;

    bool IsShown() const;
    Brasswick::Engine::GameObject* Top() const;
    Brasswick::Engine::GameObject* Bottom() const;

private:
    // Kills the bar's tweens and scales its height to `height` (nothing without a bar); with
    // offWhenDone the letterbox switches off when the tween completes.
    void ScaleBar(Brasswick::Engine::GameObject* bar, float height, bool offWhenDone);

    std::string top;
    std::string bottom;
};

} // namespace Cindral::Dungeon::UI
