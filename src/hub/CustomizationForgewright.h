#pragma once

#include "platform/content/ContentAsset.h"

#include <cstdint>
#include <map>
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

// The commander model configuration the player-side library holds: the model templates the
// cosmetic model is made from, by kind.
class CustomizationForgewright : public Brasswick::Engine::ContentAsset {
public:
    enum class MODEL : std::int32_t { NORMAL = 0 };

    // Template path of each kind of model, below the content's templates folder.
    std::map<MODEL, std::string> templates;

    std::string_view TypeName() const override { return "CustomizationForgewright"; }
    // "templates", a list of {key, value} whose keys must be MODEL members.
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // The template of that kind; empty when there is none.
    std::string GetModel(MODEL model = MODEL::NORMAL) const;
    // A new model from the NORMAL template, initialised and refreshed with the identity and
    // items. Null without a NORMAL template, or, with an error naming this configuration, when
    // the template cannot be made or carries no CustomizationForgewrightModel.
    CustomizationForgewrightModel* InstanciateModel(const std::shared_ptr<ForgewrightInfo>& identity,
                                                    const std::vector<std::shared_ptr<Dungeon::Data::IEquipment>>& equipments,
                                                    const std::vector<std::shared_ptr<Dungeon::Data::ISkill>>& skills) const;
    void RefreshModel(const std::shared_ptr<ForgewrightInfo>& identity, CustomizationForgewrightModel* model,
                      const std::vector<std::shared_ptr<Dungeon::Data::IEquipment>>& equipments,
                      const std::vector<std::shared_ptr<Dungeon::Data::ISkill>>& skills) const;
};

} // namespace Cindral::Hub
