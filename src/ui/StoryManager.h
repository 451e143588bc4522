#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Button;
class GameObject;
class Label;
} // namespace Brasswick::Engine
namespace Cindral::UI {
class Character;
}

namespace Cindral::Dungeon::UI {

// The story window: the lines of a story, one at a time, each translated, with a continue button
// that moves to the next line; after the last line the window closes and the story's end callback
// runs. The story runs without a window on screen too (headless), through Continue.
// Scene fields, child paths below the window: "view" (the object shown while a story is
// shown), "text" (label of the line), "continueButton".
class StoryManager : public Brasswick::Engine::Component {
public:
    // One line of a story.
    struct StoryMessage {
        std::string text;  // localisation term
        std::shared_ptr<Cindral::UI::Character> character;
        bool oneSentence = false;
        bool oneSoundEventOnly = false;
        std::string dialogEvent;  // sound event path; empty for none
    };

    // Set while a story is shown: rooms on the map can be neither hovered nor selected.
    static inline bool isDisplayed = false;

    // Shows the story's first line. A story with no line ends at once (the callback runs now).
    // A story started while another is shown ends the other first, so its callback still runs
    // (and so does that of any story the callback starts).
    static void StartStory(std::vector<StoryMessage> messages, std::function<void()> onEnd);
    // The player's continue: the next line, or the end of the story after the last one.
    // Nothing while no story is shown.
    static void Continue();
    // The line shown, or null.
    static const StoryMessage* Current();
    // Forgets the story without running its callback (a scene change, tests).
    static void Clear();

    static StoryManager* Instance() { return instance.Get(); }

    Brasswick::Engine::GameObject* View() const;
    Brasswick::Engine::Label* Text() const;
    Brasswick::Engine::Button* ContinueButton() const;

    void Awake() override;
    void OnDestroy() override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    static void Refresh();
    static void End();
    void Show(bool shown) const;

    static inline Brasswick::Engine::ObjectRef<StoryManager> instance;
    static inline std::vector<StoryMessage> story;
    static inline std::size_t index = 0;
    static inline std::function<void()> onStoryEnd;

    std::string view;
    std::string text;
    std::string continueButton;
    int listener = -1;
};

} // namespace Cindral::Dungeon::UI
