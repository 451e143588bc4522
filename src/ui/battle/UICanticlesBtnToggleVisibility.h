#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// The canticle choice's close button: its click raises the bus's OnCanticleCloseTriggered.
class UICanticlesBtnToggleVisibility : public Brasswick::Engine::Component {
public:
    void Show();
    void Hide();
    void OnClick();

protected:
    void Awake() override;
};

} // namespace Cindral::Dungeon::UI
