#pragma once

#include "framework/Delegates/Delegate.h"
#include "framework/UI/Buttons/UiButtonReference.h"
#include "platform/scene/Component.h"

#include <utility>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

class UIStateButton;

// A row of tab buttons, each showing its own page when pressed and hiding the others. No page
// is picked at start-up: the scene's own activation stands until the first press.
class UITab : public Brasswick::Engine::Component {
public:
    struct Tab {
        Brasswick::UI::UiButtonReference<UIStateButton> button;
        Brasswick::UI::UiButtonReference<Brasswick::Engine::GameObject> tab;
    };

    std::vector<Tab> tabs;

    // Activates the entry's page and deactivates every other page.
    void ShowTab(const Tab& shown);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void WarnMissing(const char* what);

    // What each entry's button was given, to leave it again.
    std::vector<std::pair<Brasswick::UI::UiButtonReference<UIStateButton>*, Brasswick::Delegates::Delegate<>>> subscriptions;
    bool warned = false;
};

} // namespace Cindral::Dungeon::UI
