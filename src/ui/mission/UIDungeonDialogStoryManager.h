#pragma once

#include "ui/StoryManager.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::UI {

// The mission screen's story dialogue (victory and defeat texts, the map's lines, the bosses'
// taunts), reached through UIManager::GetUI; Escape or the pad's cancel skips it.
class UIDungeonDialogStoryManager : public StoryManager, public IUIElement {
public:
    void Initialize() override;
    // Validates the message on screen, if any.
    void Hide() override;

protected:
    void Update() override;
};

} // namespace Cindral::Dungeon::UI
