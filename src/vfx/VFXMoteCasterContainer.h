#pragma once

#include "vfx/VFXBeamShotContainer.h"

namespace Cindral::Dungeon::Effects {

// The mote caster's beam (fields "hit", "barrel", "beam"): the container goes in the frame its
// beam ends.
class VFXMoteCasterContainer : public VFXBeamShotContainer {
public:
    VFXMoteCasterContainer() : VFXBeamShotContainer(0.0f, true) {}

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Dungeon::Effects
