#pragma once

#include "framework/Triggers/IInitializable.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Effects {
class VFX;
}

namespace Cindral::Dungeon::Entities {

// The look of the star-god's static fireball and the explosion it bursts with.
// Content field: "vfxExplosionContainer" (path of the object below this one where the explosion
// plays).
class NodeVexilOrrivaxFireballStaticModel : public Brasswick::Rendering::NodeRenderer3DModel,
                                            public Brasswick::Triggers::IInitializable {
public:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> vfxExplosionContainer;
    // Run-time: the explosion made for this fireball, or none.
    Brasswick::Engine::ObjectRef<Effects::VFX> vfxExplosion;

    using NodeRenderer3DModel::Initialize;
    // The prop-destroyed effect, switched off under the container at its origin. Without a
    // container, or without the effect in the library, a warning and no explosion.
    void Initialize() override;
    // Switches the explosion on and plays it.
    void Destroy();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string Describe() const;

    std::string vfxExplosionContainerPath;
};

} // namespace Cindral::Dungeon::Entities
