#pragma once

#include "vfx/VFXBeamShotContainer.h"

namespace Cindral::Dungeon::Effects {

class VFXCuttingBeamBeam;

// The cutting-beam construct's beam (fields "hit", "beam" a VFXCuttingBeamBeam): the beam's
// object stays off until Play switches it on, and the container lingers 0.2 s after the beam
// ends, while the beam narrows away.
class VFXCuttingBeamContainer : public VFXBeamShotContainer {
public:
    VFXCuttingBeamContainer() : VFXBeamShotContainer(0.2f, false) {}

    void InitializeVfx() override;
    VFXCuttingBeamBeam* GetBeam() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Light() override;
};

} // namespace Cindral::Dungeon::Effects
