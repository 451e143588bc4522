#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// A place of the awakening gauge that its layout shows or hides.
class UIAwakeLevelSlot : public Brasswick::Engine::Component {
public:
    void Show();
    void Hide();
};

} // namespace Cindral::Dungeon::UI
