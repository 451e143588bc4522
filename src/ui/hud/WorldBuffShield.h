#pragma once

#include "platform/physics/IContactHandler.h"
#include "ui/hud/WorldBuffObject.h"

namespace Cindral::Dungeon::UI {

// The shield's bubble, sized to the shield's reach; it grows in after a short delay, shrinks
// away before it goes, and flashes the prism hit effect where something touches it.
class WorldBuffShield : public WorldBuffObject, public Brasswick::Engine::IContactHandler {
public:
    static constexpr float GROW_DELAY = 0.2f;
    static constexpr float GROW_SECONDS = 0.25f;
    static constexpr float SHRINK_SECONDS = 0.2f;
    static constexpr float RANGE_PER_SCALE = 5.5f;

    void Refresh() override {}
    void Show() override;
    void Hide() override;
    void OnContactEnter(const Brasswick::Engine::Contact& contact) override;
};

} // namespace Cindral::Dungeon::UI
