#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
class Routine;
}

namespace Cindral::Dungeon::UI {

class UIResourceNoctrine;

// The mission's meta bar: the menu button (the registered UIBtnMenu) and the currency counter.
// Scene fields (paths below the bar's own object; empty: none): "pivot" (the bar's object),
// "resourceNoctrine" (the counter's).
class UIMeta : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr float kShowDelay = 0.5f;

    void Initialize() override {}
    // Shows the bar, the menu button made clickable, and the counter.
    void Show();
    // Show, 0.5 s later.
    Brasswick::Engine::Routine ShowDelayed();
    // The menu button takes no clicks.
    void Disable();
    // Hides the bar and the counter; the menu button keeps its state.
    void Hide() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    // Shows or hides the bar and the counter.
    void SetShown(bool shown) const;

    std::string pivot;
    std::string resourceNoctrine;
};

} // namespace Cindral::Dungeon::UI
