#pragma once

#include "platform/content/ContentAsset.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {

class DungeonModifier;

// The campaign's mission modifiers by alarm level, held by the mission registry: one list per
// level from 1 to 7.
class DungeonModifierConfig : public Brasswick::Engine::ContentAsset {
public:
    using ModifierList = std::vector<std::shared_ptr<DungeonModifier>>;

    DungeonModifierConfig();
    ~DungeonModifierConfig() override;

    ModifierList modifierLevel1;
    ModifierList modifierLevel2;
    ModifierList modifierLevel3;
    ModifierList modifierLevel4;
    ModifierList modifierLevel5;
    ModifierList modifierLevel6;
    ModifierList modifierLevel7;

    std::string_view TypeName() const override { return "DungeonModifierConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // One modifier of the level's list, the index drawn in [0, count) from the shared
    // generator; null without a draw for a level outside 1..7. An empty list is an authoring
    // fault: null, an error naming the asset and the list, and no draw.
    std::shared_ptr<DungeonModifier> GetRandomModifier(AWAKE_LEVEL level) const;
    // The list of a level with its field name; null for a level outside 1..7.
    const ModifierList* GetLevelList(AWAKE_LEVEL level, const char** fieldName = nullptr) const;
};

} // namespace Cindral::Dungeon::Exploration
