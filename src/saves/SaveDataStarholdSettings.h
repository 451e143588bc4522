#pragma once

#include "saves/SaveData.h"

#include <memory>
#include <optional>

namespace Cindral::Saves {

// The campaign's options. Each is kept as an optional so that a file written before the option
// existed still loads: an unset option reads as its default, which is stored at that first read.
class SaveDataStarholdSettings : public SaveData {
public:
    static std::shared_ptr<SaveDataStarholdSettings> GetDefault();

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // Ironman: the campaign keeps to its own save slot.
    bool IronmanMod();
    void IronmanMod(bool value) { ironmanMod = value; }
    // Percent added to hub-currency rewards.
    int NoctrineModifier();
    void NoctrineModifier(int value) { noctrineModifier = value; }

private:
    std::optional<bool> ironmanMod;
    std::optional<int> noctrineModifier;
};

} // namespace Cindral::Saves
