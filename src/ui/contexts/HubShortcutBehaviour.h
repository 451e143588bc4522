#pragma once

#include "framework/GameSystems/Contexts/GameContextBehaviour.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Hub {
class UIStarholdNav;
class UIStarholdNavButton;
} // namespace Cindral::Hub

namespace Cindral::Contexts {

// A hub shoulder-button shortcut to one of the hub's screens while its context is active: the
// press plays the big-button sound and selects that screen on the navigation bar.
class HubShortcutBehaviour : public Brasswick::GameSystems::Contexts::GameContextBehaviour {
public:
    using INDEX = Brasswick::GameSystems::Contexts::GameContextIndex;
    using CONTROLLER_MAPPING = Dungeon::UI::ControllerManager::CONTROLLER_MAPPING;
    // The bar's button of the screen the shortcut goes to.
    using Screen = Hub::UIStarholdNavButton* (*)(Hub::UIStarholdNav& nav);

    CONTROLLER_MAPPING mapping;

    // The event is static: a behaviour going away must not stay subscribed.
    ~HubShortcutBehaviour() override;

    void Enable(INDEX slot) override;
    void Disable(INDEX slot) override;
    void RemoveLayer() override;

protected:
    HubShortcutBehaviour(CONTROLLER_MAPPING mapping, Screen screen) : mapping(mapping), screen(screen) {}

private:
    void OnGamepadButtonDown(CONTROLLER_MAPPING pressed);

    Screen screen;
};

} // namespace Cindral::Contexts
