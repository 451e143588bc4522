/*
 * Keeps its object active and hides by validating the current message instead; each update runs
 * the base story logic first, then the skip key check.
 */
#include "ui/mission/UIDungeonDialogStoryManager.h"

#include "platform/scene/GameObject.h"
#include "ui/UIStoryMessage.h"

namespace Cindral::Dungeon::UI {

void UIDungeonDialogStoryManager::Initialize()
{
    GetGameObject()->SetActive(true);
    Hide();
}

void UIDungeonDialogStoryManager::Hide()
{
    if (uiStoryMessage) uiStoryMessage->Validate();
}

void UIDungeonDialogStoryManager::Update()
{
    StoryManager::Update();
    SkipByKey();
}

} // namespace Cindral::Dungeon::UI
