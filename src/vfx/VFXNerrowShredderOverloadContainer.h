#pragma once

#include "vfx/VFXNerrowShredderOverloadLaser.h"
#include "vfx/VFXSustainedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The shredder's overload shot: a bare beam (field "laser") that follows the shooter for its life,
// keeping its first length; no hit part.
class VFXNerrowShredderOverloadContainer : public VFXSustainedLaserContainer {
public:
    VFXNerrowShredderOverloadContainer() : VFXSustainedLaserContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.chain = Chain::Overload;
        shape.parts[LASER] = ChildPath::Holding<VFXNerrowShredderOverloadLaser>("laser", "VFXNerrowShredderOverloadLaser");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
