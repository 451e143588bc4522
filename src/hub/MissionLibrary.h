#pragma once

#include "framework/GameSystems/AssetLibrary.h"

#include <memory>

namespace Cindral::Hub {

class MissionConfig;

// The mission registry. Here: the campaign's mission list; a missing field is null.
class MissionLibrary : public Brasswick::GameSystems::AssetLibrary<MissionLibrary> {
public:
    MissionLibrary();
    ~MissionLibrary() override;

    std::shared_ptr<MissionConfig> missions;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Hub
