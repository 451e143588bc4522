#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::UI {

// The enemy side's overlay over the battle transition: an image shown for a while. Show
// activates its object; Hide deactivates it. A registered mission screen, found through
// UIManager::GetUI.
class UIPostFXVexils : public Brasswick::Engine::Component, public IUIElement {
public:
    // Hides it.
    void Initialize() override { Hide(); }
    void Show(float duration);
    void Hide() override;

    bool IsShown() const;
    // The duration of the last Show.
    float ShownDuration() const { return shownDuration; }

private:
    float shownDuration = 0.0f;
};

} // namespace Cindral::Dungeon::UI
