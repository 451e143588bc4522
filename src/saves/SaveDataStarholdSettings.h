#pragma once

#include "boot/GameplayConfig.h"
#include "saves/SaveData.h"

#include <memory>
#include <optional>

namespace Cindral::Saves {

// The campaign's options. Each is kept as an optional so that a file written before the option
// existed still loads: an unset option reads as its default, which is stored at that first read.
class SaveDataStarholdSettings : public SaveData {
public:
    using DIFFICULTY = Boot::GameplayConfig::DIFFICULTY;

    static std::shared_ptr<SaveDataStarholdSettings> GetDefault();

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // Kept as the raw number, so a value from a newer or edited file survives a load and a save;
    // the gameplay formulas add nothing for a value outside the enum.
    DIFFICULTY Difficulty();
    void Difficulty(DIFFICULTY value) { difficulty = static_cast<int>(value); }
    // Ironman: the campaign keeps to its own save slot.
    bool IronmanMod();
    void IronmanMod(bool value) { ironmanMod = value; }
    // Awakening added when the squad enters a room it has not visited.
    int AwakeningRoom();
    void AwakeningRoom(int value) { awakeningRoom = value; }
    // Percent modifier of the number of enemies, added to the difficulty's offset.
    int ExtraVexil();
    void ExtraVexil(int value) { extraVexil = value; }
    // Percent modifier of enemy life, added to the difficulty's offset.
    int VexilLife();
    void VexilLife(int value) { vexilLife = value; }
    // Additional fights per mission.
    int ExtraFight();
    void ExtraFight(int value) { extraFight = value; }
    // Hub currency at the start of the campaign.
    int NoctrineStart();
    void NoctrineStart(int value) { noctrineStart = value; }
    // Percent added to hub-currency rewards.
    int NoctrineModifier();
    void NoctrineModifier(int value) { noctrineModifier = value; }

private:
    std::optional<int> difficulty;
    std::optional<bool> ironmanMod;
    std::optional<int> awakeningRoom;
    std::optional<int> extraVexil;
    std::optional<int> vexilLife;
    std::optional<int> extraFight;
    std::optional<int> noctrineStart;
    std::optional<int> noctrineModifier;
};

} // namespace Cindral::Saves
