#pragma once

namespace Brasswick::Engine {
class GameObject;
class Routine;
}

namespace Cindral::Hub {

class IStarholdWindow;

// One area of the ship in 3D, paired with one hub screen. A sector that is also a component
// answers GetGameObject with its own object.
class IStarholdSector {
public:
    virtual ~IStarholdSector() = default;

    // Set-up over frames; the hub manager runs it to its end while the sector is active.
    virtual Brasswick::Engine::Routine Init() = 0;
    virtual bool IsEnable() = 0;
    virtual void Select() = 0;
    virtual void Leave() = 0;
    virtual Brasswick::Engine::GameObject* GetGameObject() const = 0;
    // The paired screen; null when the hub interface has none.
    virtual IStarholdWindow* GetWindow() = 0;
};

} // namespace Cindral::Hub
