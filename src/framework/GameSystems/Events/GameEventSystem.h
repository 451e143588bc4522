#pragma once

#include "platform/content/ContentAsset.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Brasswick::GameSystems::Events {

// The registry of event assets: makes each listed asset the instance of its type, once.
// The platform has no global-configuration facility yet, so whoever loads the content sets
// the registry asset with SetInstance; until then Load reports an error and does nothing.
class GameEventSystem : public Engine::ContentAsset {
public:
    // Authored; assets that are not singletons are skipped.
    std::vector<std::shared_ptr<Engine::ContentAsset>> availableEvents;
    bool initialized = false;

    std::string_view TypeName() const override { return "GameEventSystem"; }
    void Serialize(Engine::Archive& archive) override;

    static GameEventSystem* Instance() { return instance; }
    static void SetInstance(GameEventSystem* system) { instance = system; }

    static void Load();
    void Initialize();

private:
    static inline GameEventSystem* instance = nullptr;
};

} // namespace Brasswick::GameSystems::Events
