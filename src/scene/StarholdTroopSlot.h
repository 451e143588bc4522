#pragma once

#include "entities/EntityDataBase.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Cindral::Hub {
class EntityData;
}

namespace Cindral::Scene {

// A troop model standing on the ship's team deck for one troop kind; it shows once the kind's
// first tier is researched. A kind may have a second look for its veterans: from tier 3 on the
// upgraded model stands in place of the first one.
// Fields: "troopType" (the troop kind, a unit kind number), "model" (child path of the model
// shown while the kind is unlocked), "upgradedModel" (child path, empty for a kind with one look).
class StarholdTroopSlot : public Brasswick::Engine::Component {
public:
    using TYPE = Dungeon::Entities::EntityDataBase::TYPE;
    static constexpr int kUpgradedTier = 3;

    TYPE troopType = TYPE::NONE;
    std::string model;
    std::string upgradedModel;

    // Shows the slot's model when its troop kind is unlocked (the upgraded one from tier 3 when
    // the slot has one), and hides the models otherwise.
    void Refresh();
    // Whether tier 1 of the slot's troop kind is unlocked in the current campaign.
    bool IsUnlocked() const;
    // A new record of the best unlocked troop of the slot's kind; none while nothing of the kind
    // is unlocked (or outside a campaign).
    std::shared_ptr<Hub::EntityData> GetData() const;

    Brasswick::Engine::GameObject* Model() const;
    Brasswick::Engine::GameObject* UpgradedModel() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Scene
