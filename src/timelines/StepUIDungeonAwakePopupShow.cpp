/*
 * Hands the stored modifier to the awakening panel at start, and does nothing when there is no
 * panel.
 */
#include "timelines/StepUIDungeonAwakePopupShow.h"

#include "tasks/exploration/DungeonModifier.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIVexilAwakening.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

// The step takes a share in the modifier, which therefore lives until Start uses it.
StepUIDungeonAwakePopupShow::StepUIDungeonAwakePopupShow(std::shared_ptr<Exploration::DungeonModifier> modifier)
    : modifier(std::move(modifier))
{
    SetInstant();
}

StepUIDungeonAwakePopupShow::~StepUIDungeonAwakePopupShow() = default;

void StepUIDungeonAwakePopupShow::Start()
{
    if (auto* panel = UI::UIManager::GetUI<UI::UIVexilAwakening>()) panel->Show(modifier);
}

} // namespace Cindral::Dungeon::Timelines
