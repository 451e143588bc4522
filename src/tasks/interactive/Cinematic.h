#pragma once

#include "entities/INodeSaveable.h"
#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Interactive {

class CinematicData;
class CinematicStep;

// The scripted cinematic of a mission or a battle room: its steps in play order and its saved
// record of the steps already played. The checks of the battle and the exploration play them.
class Cinematic : public Brasswick::Engine::Component,
                  public virtual Entities::INodeSaveable,
                  public Brasswick::Triggers::IPreparable,
                  public Brasswick::Triggers::IInitializable {
public:
    // The moment a step answers.
    enum class TRIGGERS : std::int32_t {
        BATTLE_LAUNCH = 2,
        BATTLE_TURN_BEGIN = 5,
        BATTLE_BEFORE_PLAYING = 10,
        BATTLE_WIN = 50,
        DUNGEON_START = 90,
        DUNGEON_IDLE = 100,
    };

    Cinematic();
    ~Cinematic() override;

    std::vector<std::shared_ptr<CinematicStep>> steps;
    std::shared_ptr<CinematicData> data;

    void Prepare() override {}
    // No step played yet; a restore then replaces the record.
    void Initialize() override;

    // INodeSaveable: no entity and no task of its own.
    Entities::IEntity* GetEntity() const override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

    // ISaveable: the record of played steps (index 0).
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override;
    // Index 0: the restored record replaces the live one. A record of another class is refused
    // with an error (the live one stays); other indices and null records are ignored.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    bool IsSaveable() const override { return true; }
};

} // namespace Cindral::Dungeon::Interactive
