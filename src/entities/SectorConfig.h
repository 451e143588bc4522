#pragma once

#include "platform/content/ContentAsset.h"
#include "platform/util/Color.h"
#include "tasks/exploration/Room.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::UI {
class Character;
}

namespace Cindral::Dungeon::Entities {

// One sector of the campaign map, keyed by its tileset; compared by identity. Texts are
// localisation terms.
class SectorConfig : public Brasswick::Engine::ContentAsset {
public:
    SectorConfig();
    ~SectorConfig() override;

    Exploration::Room::TILESET sector = Exploration::Room::TILESET::TEST;
    // The sector's colour on the campaign screens.
    Brasswick::Engine::Color sectorColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The banner picture, by content name; empty when none is authored.
    std::string sectorBanner;
    // The sector's illustration (the mission end dialog shows it), by content name; may be empty.
    std::string sectorIllustration;
    std::string sectorName;
    std::string sectorTitle;
    std::string sectorDescription;
    std::string sectorGamePlayDescription;
    // The speaking character of the sector's lord; may be empty.
    std::shared_ptr<Cindral::UI::Character> sectorBoss;
    // Whether unlocking the sector shows the hub's unlock window.
    bool displayUnlockPopup = false;
    // The dialogue played before the unlock window, as message terms; empty for none.
    std::vector<std::string> introductionDialog;

    std::string_view TypeName() const override { return "SectorConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
