#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Archive;
class Button;
class GameObject;
class Image;
} // namespace Brasswick::Engine
namespace Cindral::UI {
class Character;
class StoryMessageConfig;
} // namespace Cindral::UI

namespace Cindral::Dungeon::UI {

class UIStoryMessage;

// Plays a story: its messages one after the other in the view, the dialog context on a layer of
// its own while it runs (unless `disableGameContext`), a ribbon sliding in and out, and the
// caller's end callback one frame after the end.
// Scene fields, paths below the manager: "uiStoryMessage" (the view, required), "imageCover",
// "imgBlackRibbon", "btnContinue" (its click validates), "gamepadButtonToSelect"; and
// "disableGameContext", "config" (a StoryMessageConfig).
class StoryManager : public Brasswick::Engine::Component {
public:
    // One spoken message.
    struct StoryMessage {
        std::shared_ptr<Cindral::UI::Character> character;
        std::string name;      // localisation term, without a character
        std::string portrait;  // without a character
        bool oneSoundEventOnly = false;
        bool oneSentence = false;
        std::string dialogEvent;  // the one sound of oneSoundEventOnly
        std::string text;         // localisation term

        std::string GetText() const;
        bool ConstraintTemplate() const { return character == nullptr; }
        // A message with neither a character nor a name fails the load, naming the field.
        void Serialize(Brasswick::Engine::Archive& archive);
    };

    // A story is running somewhere: the map takes no room clicks.
    static inline bool isDisplayed = false;
    // The sentence lengths the voices are picked by: the last started manager's. Held weakly, so
    // a static never keeps the content alive past its registry.
    static inline std::weak_ptr<Cindral::UI::StoryMessageConfig> staticConfig;

    std::shared_ptr<Cindral::UI::StoryMessageConfig> config;
    Brasswick::Engine::Image* imageCover = nullptr;
    Brasswick::Engine::Image* imgBlackRibbon = nullptr;
    Brasswick::Engine::Button* btnContinue = nullptr;
    Brasswick::Engine::GameObject* gamepadButtonToSelect = nullptr;
    bool disableGameContext = false;
    std::function<void()> OnEndCallback;
    std::vector<StoryMessage> messages;
    int progression = -1;
    UIStoryMessage* uiStoryMessage = nullptr;
    // The message on screen had its text completed early.
    Brasswick::Delegates::Event<int> OnMessageEnd;

    // Without a view: one error, and the callback runs at once.
    void StartStory(std::vector<StoryMessage> story, std::function<void()> onEnd);
    void Next();
    // The player's continue: completes the text being typed, else validates the message.
    void Validate();
    void Skip();
    bool InProgress() const { return progression != -1; }
    int GetProgression() const { return progression; }
    bool IsLastMessage() const { return progression == static_cast<int>(messages.size()); }
    // Gamepad CANCEL down or Escape released while the story runs: the skip.
    void SkipByKey();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual bool ShowArrowContinue() const { return false; }
    virtual void OnStoryEnd() {}
    // The start without the dialog context or the end callback (the base start's steps 4 and 5).
    void BeginMessages(std::vector<StoryMessage> story);

private:
    void FindParts();
    void LaunchMessage(const StoryMessage& message);
    void EndStory();
    Brasswick::Engine::Routine EndLater(std::function<void()> callback);
    void ShowCover(bool catching);
    bool HasView();

    std::string viewPath;
    std::string coverPath;
    std::string ribbonPath;
    std::string continuePath;
    std::string selectPath;
    bool partsFound = false;
    bool reportedNoView = false;
    int continueListener = -1;
    // The dialog layer was under another when the story ended: it goes once it is on top again.
    bool dialogLayerLeft = false;
};

} // namespace Cindral::Dungeon::UI
