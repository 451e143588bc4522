/*
 * Keeps one list of modifiers per alarm level and answers a level with a modifier picked at
 * random. GetLevelList turns a level into its list, and GetRandomModifier builds on it, drawing
 * only once a non-empty list is in hand.
 */
#include "tasks/exploration/DungeonModifierConfig.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/serialization/Archive.h"
#include "tasks/exploration/DungeonModifier.h"

namespace Cindral::Dungeon::Exploration {

DungeonModifierConfig::DungeonModifierConfig() = default;
DungeonModifierConfig::~DungeonModifierConfig() = default;

void DungeonModifierConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    // These keys are repeated in the table of GetLevelList, which names the list in error
    // messages, so a renamed key has to change in both places.
    archive.Field("modifierLevel1", modifierLevel1);
    archive.Field("modifierLevel2", modifierLevel2);
    archive.Field("modifierLevel3", modifierLevel3);
    archive.Field("modifierLevel4", modifierLevel4);
    archive.Field("modifierLevel5", modifierLevel5);
    archive.Field("modifierLevel6", modifierLevel6);
    archive.Field("modifierLevel7", modifierLevel7);
}

const DungeonModifierConfig::ModifierList* DungeonModifierConfig::GetLevelList(AWAKE_LEVEL level,
                                                                               const char** fieldName) const
{
    const struct {
        const ModifierList* list;
        const char* field;
    } levels[] = {
        {&modifierLevel1, "modifierLevel1"}, {&modifierLevel2, "modifierLevel2"}, {&modifierLevel3, "modifierLevel3"},
        {&modifierLevel4, "modifierLevel4"}, {&modifierLevel5, "modifierLevel5"}, {&modifierLevel6, "modifierLevel6"},
        {&modifierLevel7, "modifierLevel7"},
    };
    const auto number = static_cast<int>(level);
    // Level 1 sits at index 0, so level 3 reads entry 2. On a null answer fieldName stays as the
    // caller set it.
    if (number < 1 || number > 7) return nullptr;
    if (fieldName) *fieldName = levels[number - 1].field;
    return levels[number - 1].list;
}

std::shared_ptr<DungeonModifier> DungeonModifierConfig::GetRandomModifier(AWAKE_LEVEL level) const
{
    const char* field = "";
    const ModifierList* list = GetLevelList(level, &field);
    if (!list) return nullptr;
    if (list->empty()) {
        Brasswick::Engine::Log::Error("[DungeonModifierConfig] " + name + ": " + field +
                                      " holds no modifier; no modifier is put in force");
        return nullptr;
    }
    // The upper bound is exclusive: four modifiers give an index from 0 to 3.
    return (*list)[static_cast<std::size_t>(Brasswick::Engine::Random::Range(0, static_cast<int>(list->size())))];
}

} // namespace Cindral::Dungeon::Exploration
