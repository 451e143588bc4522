#pragma once

// The mission screen's story dialogue, read as a player would: the message on screen, the
// continue (which completes a message still being typed, then moves on) and the skip.

#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"

namespace StoryReader {

inline Cindral::Dungeon::UI::UIDungeonDialogStoryManager* Dialogue()
{
    return Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIDungeonDialogStoryManager>();
}

inline bool Running()
{
    auto* dialogue = Dialogue();
    return dialogue && dialogue->InProgress();
}

// The message launched last, or null while no story runs.
inline const Cindral::Dungeon::UI::StoryManager::StoryMessage* Current()
{
    auto* dialogue = Dialogue();
    if (!dialogue || !dialogue->InProgress() || dialogue->GetProgression() <= 0) return nullptr;
    return &dialogue->messages[dialogue->GetProgression() - 1];
}

// Completes the message on screen if it is still typed, then goes to the next one.
inline void Continue()
{
    auto* dialogue = Dialogue();
    if (!dialogue || !dialogue->InProgress()) return;
    const int at = dialogue->GetProgression();
    dialogue->Validate();
    if (dialogue->InProgress() && dialogue->GetProgression() == at) dialogue->Validate();
}

inline void Skip()
{
    if (auto* dialogue = Dialogue(); dialogue && dialogue->InProgress()) dialogue->Skip();
}

} // namespace StoryReader
