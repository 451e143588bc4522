#pragma once

#include "vfx/VFXProjectileContainer.h"

#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::Effects {

// The lightning that links the lord Ashbarad to one of its pillars: a standing beam from its
// start to its destination that stays until it is destroyed. Its parts (the effects on its
// children) play together; the beam part is stretched along its length to reach the
// destination, following the start as it moves. Content field "beam": the path of the part
// stretched (its local z scale becomes the length); without one only the parts play.
class VFXAshbaradPillarLightningContainer : public VFXProjectileContainer {
public:
    void InitializeVfx() override;
    void SetDestination(glm::vec3 value) override;
    // Plays every part; the link stands at once (reached and completed).
    void Play() override;
    // The parts stop emitting; the container stays until destroyed.
    void Stop() override;
    void UpdateStartTransform() override;

    // The beam's length now: the distance from the container to its destination.
    float GetLength() const { return length; }
    bool IsPlaying() const { return playing; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void Stretch();

    std::string beamPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> beam;
    float length = 0.0f;
    bool playing = false;
};

} // namespace Cindral::Dungeon::Effects
