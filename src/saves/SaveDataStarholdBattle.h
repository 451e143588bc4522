#pragma once

#include "saves/SaveData.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <memory>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class RoomData;
}

namespace Cindral::Saves {

// The room templates fought and the first-battle dialogues already played.
class SaveDataStarholdBattle : public SaveData {
public:
    using TEMPLATE = Dungeon::Exploration::RoomTemplateData::TEMPLATE;
    using RoomTemplates = std::pair<std::shared_ptr<Dungeon::Exploration::RoomData>, std::vector<TEMPLATE>>;

    // Whether one first-battle dialogue was played. A battle task that may play it is handed
    // the object itself: it plays only while isEnded is false and sets it as it starts.
    class BattleDialogState : public Brasswick::Engine::Serializable {
    public:
        BattleDialogState() = default;
        explicit BattleDialogState(bool ended) : isEnded(ended) {}

        bool isEnded = false;

        void Serialize(Brasswick::Engine::Archive& archive) override;
    };
    using State = std::shared_ptr<BattleDialogState>;

    SaveDataStarholdBattle();
    ~SaveDataStarholdBattle() override;

    static std::shared_ptr<SaveDataStarholdBattle> GetDefault();

    // The templates fought per battle room, rooms in the order first fought (the file is the
    // same on every run).
    std::vector<RoomTemplates> battlesDone;

    State dialogSpindrelScythidStart;
    State dialogSpindrelMiteStart;
    State dialogSpindrelCrawlithStart;
    State dialogSpindrelCrawlithSpawn;
    State dialogSpindrelRevenantStart;
    State dialogSpindrelRevenantInvisible;
    State dialogVexilUmbrathStart;
    State dialogVexilSorvethStart;
    State dialogVexilRavagerStart;
    State dialogVexilRaggantStart;
    State dialogVexilHeavyRavagerStart;
    State dialogDeathlessNerrowStart;
    State dialogDeathlessZorrikStart;
    State dialogVexilLordStart;
    State dialogVexilSepulchanShieldStart;
    State dialogVexilSepulchanShieldCounterAttack;
    State dialogVexilSepulchanMordglaiveStart;
    State dialogVexilSentinelPcStart;
    State dialogVexilSentinelThalvernStart;
    State dialogVexilHelmrikStart;
    State dialogVexilWarriorStart;

    // Notes that the room was fought with that template (once per template, in the order
    // added).
    void AddBattle(const std::shared_ptr<Dungeon::Exploration::RoomData>& room, TEMPLATE roomTemplate);
    // Every room and template may be fought again.
    bool CanHaveBattle(const std::shared_ptr<Dungeon::Exploration::RoomData>& room, TEMPLATE roomTemplate) const;
    // Marks all 21 dialogues played (a test battle plays none).
    void DisableDialog();

    // The 21 dialogue states, in declaration order.
    std::vector<State*> DialogStates();

    void SetDefaultValues() override;
    // A dialogue state missing from the file becomes a fresh one, not played.
    void DataLoaded() override;
    // Fails reading a template outside the enum; a room that no longer exists is dropped with
    // a warning.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
