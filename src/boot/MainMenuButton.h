#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class Button;
}
namespace Cindral::Dungeon::UI {
class UIWindowManager;
}

namespace Cindral::Boot {

// Base of the menu's entry components: OnClick runs on each click of the button on the same
// object (an object without one is logged and the entry does nothing).
class MainMenuButton : public Brasswick::Engine::Component {
public:
    virtual void OnClick() = 0;

protected:
    // The window manager of the loaded menu, or null.
    static Dungeon::UI::UIWindowManager* WindowManager();

    void Awake() override;
    void OnDestroy() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Button> button;
    int listener = 0;
};

} // namespace Cindral::Boot
