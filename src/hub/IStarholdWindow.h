#pragma once

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Hub {

class IStarholdSector;

// One hub screen (mission, shop, team, customisation), paired with one sector of the ship.
// A screen that is also a component answers GetGameObject with its own object.
class IStarholdWindow {
public:
    virtual ~IStarholdWindow() = default;

    // One-time set-up, called while the screen's object is active.
    virtual void Init() = 0;
    // Whether the screen is showing.
    virtual bool IsEnable() = 0;
    // A switch to this screen has started (before any wait).
    virtual void BeforeOpen() = 0;
    // The screen has become the current one.
    virtual void Select() = 0;
    // The screen stops being the current one.
    virtual void Leave() = 0;
    virtual Brasswick::Engine::GameObject* GetGameObject() const = 0;
    // The sector paired with the screen; null when the ship has none.
    virtual IStarholdSector* GetSector() = 0;
};

} // namespace Cindral::Hub
