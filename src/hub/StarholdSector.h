#pragma once

#include "hub/IStarholdSector.h"
#include "platform/scene/Component.h"

namespace Cindral::Hub {

// What every sector of the ship shares: it is showing while its object is active in the
// hierarchy. The sector's own set-up, selection and leaving come with each sector.
class StarholdSector : public Brasswick::Engine::Component, public IStarholdSector {
public:
    Brasswick::Engine::Routine Init() override;
    bool IsEnable() override;
    void Select() override {}
    void Leave() override {}
    Brasswick::Engine::GameObject* GetGameObject() const override { return Component::GetGameObject(); }
};

} // namespace Cindral::Hub
