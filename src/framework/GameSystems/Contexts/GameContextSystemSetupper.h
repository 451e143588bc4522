#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Brasswick::GameSystems::Contexts {

class GameContextSystem;

// Makes its system asset the current context system when it wakes; it must wake before the
// configuration registry loads the system.
class GameContextSystemSetupper : public Engine::Component {
public:
    std::shared_ptr<GameContextSystem> system;

    // "system": the GUID of the system asset.
    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void Awake() override;
};

} // namespace Brasswick::GameSystems::Contexts
