#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Entities {
class SectorConfig;
}

namespace Cindral::Hub {

class Mission;

// One sector on the campaign view: its illustration (grey while locked), its name, its lord's
// portrait while the sector's mission can be played, a note while the lord is still waking,
// and a mark once the mission is done.
// Scene fields: "mission" (the sector's mission); child paths "sectorImage", "portraitImage",
// "awakeningGauge", "deathImage" (images), "sectorName", "sectorDescription" (labels),
// "portraitContainer", "awakeningContainer" (objects).
class UIStarholdCampaignSector : public Brasswick::Engine::Component {
public:
    static constexpr float kLockedGrey = 0.1882353f;
    static constexpr std::string_view kAwakeningInProgress = "Update1/Campaign_AwakeningInProgress";

    std::shared_ptr<Mission> mission;

    // Fills the widget from the sector's configuration and the current campaign (a sector of no
    // campaign counts as locked); a missing configuration is warned about and leaves it as it was.
    void Populate(const std::shared_ptr<Dungeon::Entities::SectorConfig>& config);

    enum class Field { sectorImage, portraitImage, sectorName, sectorDescription, portraitContainer,
                       awakeningContainer, awakeningGauge, deathImage, COUNT };
    Brasswick::Engine::GameObject* Part(Field field) const;
    template <class T>
    T* Part(Field field) const
    {
        Brasswick::Engine::GameObject* found = Part(field);
        return found ? found->GetComponent<T>() : nullptr;
    }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::string paths[static_cast<int>(Field::COUNT)];
};

} // namespace Cindral::Hub
