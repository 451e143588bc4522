#pragma once

#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class ParticleSystem;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Effects {
class VFX;
}

namespace Cindral::Dungeon::Entities {

// The sarcophagus model: it glows while closed, and its lid slides down as it opens.
// Content fields (paths below this object): "door" (the lid), "vfxIdle" (a particle
// system), "vfxOpen" (an effect).
class NodeRenderer3DModelSarcophagus : public Brasswick::Rendering::NodeRenderer3DModel {
public:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> door;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> vfxIdle;
    Brasswick::Engine::ObjectRef<Effects::VFX> vfxOpen;

    // The open sound, the lid down 2.5 over 3.5 s and then the callback (none is fine), the
    // idle effect stopped and the open one played, the glow out in 0.5 s, no longer
    // interactive.
    void Open(std::function<void()> callback = {});

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    // Idle effect on, open effect off, the glow at 5.
    void Awake() override;

private:
    std::string doorPath;
    std::string vfxIdlePath;
    std::string vfxOpenPath;
};

} // namespace Cindral::Dungeon::Entities
