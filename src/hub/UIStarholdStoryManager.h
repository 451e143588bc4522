#pragma once

#include "platform/scene/Component.h"
#include "ui/StoryManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::UI {
class Character;
}

namespace Cindral::Hub {

// Plays the hub's story dialogues over the hub interface, on the story manager among its
// children; Escape or the pad's cancel skips them.
class UIStarholdStoryManager : public Brasswick::Engine::Component {
public:
    using StoryMessage = Dungeon::UI::StoryManager::StoryMessage;

    Dungeon::UI::StoryManager* storyManager = nullptr;

    // With `hideUi`, hides the hub interface; plays the messages; at their end, with
    // `showUiAtEnd`, shows the hub interface again and switches to the mission screen with the
    // glitch; then calls `onEnd`. Without a story manager: one error, and the end at once.
    void StartStory(std::vector<StoryMessage> messages, std::function<void()> onEnd, bool hideUi, bool showUiAtEnd);
    bool InProgress() const;

    // Messages of those terms, all spoken by `speaker`.
    static std::vector<StoryMessage> Messages(const std::vector<std::string>& terms,
                                              const std::shared_ptr<Cindral::UI::Character>& speaker);

protected:
    void Awake() override;
    void Update() override;

private:
    static void EndStory(bool showUiAtEnd, const std::function<void()>& onEnd);
};

} // namespace Cindral::Hub
