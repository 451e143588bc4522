#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/WorldBuffObject.h"

#include <string>

namespace Cindral::Dungeon::Effects {
class VFX;
}

namespace Cindral::Dungeon::UI {

// The world buff objects that are one visual effect, played again on every Refresh.
// Content field: "vfx" (child path of the effect; unset: the object's own, else warned once).
class WorldBuffObjectVFX : public WorldBuffObject {
public:
    void Refresh() override;

    // The effect (or null), found on first use.
    Effects::VFX* Effect();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string vfxPath;
    Brasswick::Engine::ObjectRef<Effects::VFX> vfx;
};

} // namespace Cindral::Dungeon::UI
