#pragma once

#include "platform/content/ContentAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {
class IEquipment;
class ISkill;
}

namespace Cindral::Hub {

class CustomizationForgewrightModel;
class ForgewrightInfo;

// The commander model configuration the player-side library holds: which template the cosmetic
// model is made from.
class CustomizationForgewright : public Brasswick::Engine::ContentAsset {
public:
    // Resources path of the model's template, below the content's templates folder.
    std::string modelPrefab;

    std::string_view TypeName() const override { return "CustomizationForgewright"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // A new model from the template, refreshed with the identity, items and skills. Null, with
    // an error logged naming this configuration, when the template cannot be made or carries no
    // CustomizationForgewrightModel.
    CustomizationForgewrightModel* InstanciateModel(const std::shared_ptr<ForgewrightInfo>& identity,
                                                    const std::vector<std::shared_ptr<Dungeon::Data::IEquipment>>& equipments,
                                                    const std::vector<std::shared_ptr<Dungeon::Data::ISkill>>& skills) const;
};

} // namespace Cindral::Hub
