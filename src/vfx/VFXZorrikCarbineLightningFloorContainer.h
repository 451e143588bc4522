#pragma once

#include "vfx/VFXZorrikCarbineArc.h"
#include "vfx/VFXLightningContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zorrik carbine's bolt jumping to an empty cell: the bolt alone; the container goes when it ends.
class VFXZorrikCarbineLightningFloorContainer : public VFXLightningContainer {
public:
    VFXZorrikCarbineLightningFloorContainer()
        : VFXLightningContainer(Chain::BOLT, Release::NEVER, {
            {nullptr},
            Brasswick::Engine::ChildPath::Holding<VFXZorrikCarbineArc>("arc", "VFXZorrikCarbineArc"),
            {nullptr}
          })
    {
    }
};

} // namespace Cindral::Dungeon::Effects
