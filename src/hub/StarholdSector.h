#pragma once

#include "framework/sound/FmodEventInstance.h"
#include "hub/IStarholdSector.h"
#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Hub {

// What every sector of the ship shares: it is showing while its object is active in the
// hierarchy, and its looping ambience plays while it is selected: faded in on Select, faded out
// when its object goes inactive.
// Scene field: "fmodAmbianceEvent" (the ambience's event path; none, no ambience).
class StarholdSector : public Brasswick::Engine::Component, public IStarholdSector {
public:
    static constexpr float kAmbianceFadeIn = 1.0f;
    static constexpr float kAmbianceFadeOut = 2.0f;

    std::string fmodAmbianceEvent;
    // Made by Init, with no owner to follow.
    Brasswick::Sound::FmodEventInstance ambiance;

    // Makes the ambience; ends in its first step.
    Brasswick::Engine::Routine Init() override;
    bool IsEnable() override;
    // Starts the ambience.
    void Select() override;
    void Leave() override {}
    Brasswick::Engine::GameObject* GetGameObject() const override { return Component::GetGameObject(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void CreateAmbiance();
    void StartAmbiance();
    void OnDisable() override;
};

} // namespace Cindral::Hub
