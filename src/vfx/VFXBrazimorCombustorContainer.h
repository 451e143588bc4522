#pragma once

#include "vfx/VFXBrazimorCombustorBarrel.h"
#include "vfx/VFXBrazimorCombustorFlammer.h"
#include "vfx/VFXTalvicFlammerContainer.h"

namespace Cindral::Dungeon::Effects {

// The Brazimor combustor's jet for as long as the sweep lasts: the Talvic flamer's container
// over the combustor's own barrel and flame (fields "barrel", may be left out, and "flammer").
class VFXBrazimorCombustorContainer : public VFXTalvicFlammerContainer {
public:
    VFXBrazimorCombustorContainer() : VFXTalvicFlammerContainer(Parts()) {}

private:
    static Profile Parts()
    {
        using Brasswick::Engine::ChildPath;
        return {ChildPath::Holding<VFXBrazimorCombustorBarrel>("barrel", "VFXBrazimorCombustorBarrel"),
                ChildPath::Holding<VFXBrazimorCombustorFlammer>("flammer", "VFXBrazimorCombustorFlammer")};
    }
};

} // namespace Cindral::Dungeon::Effects
