#pragma once

namespace Cindral::Dungeon::UI {

// The story dialogues. Here only its flag; the dialogues come with the interface work.
class StoryManager {
public:
    // Set while a story dialogue is shown: rooms on the map can be neither hovered nor selected.
    static inline bool isDisplayed = false;
};

} // namespace Cindral::Dungeon::UI
