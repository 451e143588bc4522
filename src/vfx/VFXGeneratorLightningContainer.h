#pragma once

#include "vfx/VFXGeneratorArc.h"
#include "vfx/VFXLightningContainer.h"

namespace Cindral::Dungeon::Effects {

// The bolt by which an enemy grants its buff: the bolt alone, drawn between the two units; the container goes when it ends.
class VFXGeneratorLightningContainer : public VFXLightningContainer {
public:
    VFXGeneratorLightningContainer()
        : VFXLightningContainer(Chain::BOLT, Release::NEVER, {
            {nullptr},
            Brasswick::Engine::ChildPath::Holding<VFXGeneratorArc>("arc", "VFXGeneratorArc"),
            {nullptr}
          })
    {
    }
};

} // namespace Cindral::Dungeon::Effects
