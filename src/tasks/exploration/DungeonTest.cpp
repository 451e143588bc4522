/*
 * Reads a developer start from scene fields and lists the save slots it can load, with state
 * choosing between a new game and a loaded one.
 */
#include "tasks/exploration/DungeonTest.h"

#include "platform/scene/FieldReader.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonTemplate.h"

namespace Cindral::Dungeon::Exploration {

void DungeonTest::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    const int read = fields.GetInt("state", static_cast<int>(state));
    if (read != 0 && read != 1) fields.Fail("state", "is neither 0 (new game) nor 1 (load game)");
    state = static_cast<STATE>(read);
    dungeonTemplate = fields.GetAsset<DungeonTemplate>("template");
    profileIndex = fields.GetInt("profileIndex", profileIndex);
}

std::vector<std::pair<std::string, std::int32_t>> DungeonTest::GetProfileIds()
{
    using Saves::SaveState;
    std::vector<std::pair<std::string, std::int32_t>> ids;
    for (const auto& saved : Saves::SaveManager::GetAllSaveStates()) {
        if (!saved) continue;
        if (saved->IsState(SaveState::Data::STATE::DUNGEON) || saved->IsState(SaveState::Data::STATE::BATTLE)) {
            // The number paired with the caption is the save's own index, not its place in this
            // list, so skipped saves do not shift it.
            ids.emplace_back(saved->GetEditorName(), saved->data.index);
        }
    }
    // Listing also changes the component: with no slot to offer, LOAD_GAME would have nothing to
    // start from.
    if (ids.empty()) state = STATE::NEW_GAME;
    return ids;
}

} // namespace Cindral::Dungeon::Exploration
