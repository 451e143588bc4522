#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
class Routine;
}

namespace Cindral::Dungeon::UI {

class UIResourceNoctrine;

// The mission's meta bar: the menu button (the registered UIBtnMenu) and the currency counter.
// Scene fields (scene paths): "pivot" (the bar's object), "resourceNoctrine" (the counter's).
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

private:
    // Looked up on first use: the registry initialises screens before they wake.
    void Resolve();

    std::string pivotPath;
    std::string resourceNoctrinePath;
    bool resolved = false;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> pivot;
    Brasswick::Engine::ObjectRef<UIResourceNoctrine> resourceNoctrine;
};

} // namespace Cindral::Dungeon::UI
