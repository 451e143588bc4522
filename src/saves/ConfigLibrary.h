#pragma once

#include "framework/GameSystems/AssetLibrary.h"

#include <cstddef>
#include <memory>

namespace Brasswick::Engine {
class UIObjectPool;
}

namespace Brasswick::Libraries {

// The registry of the configuration scene: it starts the framework when it wakes (tweens, log
// output, log facade, then the context system, whose setupper must have woken before it) and
// holds the pools of the widgets the game spawns most. Each pool field is the template path of
// its widget; a missing field leaves that pool null.
class ConfigLibrary : public GameSystems::AssetLibrary<ConfigLibrary> {
public:
    static constexpr std::size_t kTweenCapacity = 200;
    static constexpr std::size_t kSequenceCapacity = 200;

    ConfigLibrary();
    ~ConfigLibrary() override;

    std::unique_ptr<Engine::UIObjectPool> poolPrBtnSkill;
    std::unique_ptr<Engine::UIObjectPool> poolPrBuffInfo;
    std::unique_ptr<Engine::UIObjectPool> poolPrUiWeaponVessant;

    void LoadFields(const Engine::FieldReader& fields) override;
    // Takes every spawned object back into its pool (at each switch of the top-level state).
    void Clean();

protected:
    void Initialize() override;
};

} // namespace Brasswick::Libraries
