#pragma once

#include "entities/NodeHUD.h"

namespace Cindral::Dungeon::Entities {

// The node HUD of the exploration map: besides following the view, its interface elements show
// only while the entity is near the table the map's camera looks at.
class NodeHUDExplo : public NodeHUD {
public:
    // The interface elements are shown.
    bool uiDisplayed = false;

    // The exploration view's main camera, or null without one.
    Brasswick::Engine::Camera* GetCamera() const override;
    Cindral::Dungeon::UI::UIHudContainer* GetContainer() const override;

protected:
    void Update() override;
};

} // namespace Cindral::Dungeon::Entities
