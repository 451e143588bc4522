#pragma once

#include "framework/Delegates/Event.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "ui/input/ControllerManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class CanvasGroup;
class Image;
class Label;
class Routine;
} // namespace Brasswick::Engine
namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::UI {
class Character;
}

namespace Cindral::Dungeon::UI {

class UIStarholdProgressiveTextMeshPro;

// One story message on screen: the box opens (or changes speaker), the speaker's portrait and
// name fade in, and the text is typed sentence by sentence, each sentence after the speaker's
// delay and with a voice sound chosen by its length; the continue prompt shows between sentences.
// Scene fields, child paths below the view: "msgContainer" (the box), "imgPortraitBorder",
// "nameComponent" (label), "txtContinue" (canvas group holding the prompt's label), "text" (a
// UIStarholdProgressiveTextMeshPro), "arrowContinue", "portraitImage".
class UIStoryMessage : public Brasswick::Engine::Component {
public:
    static constexpr float kOpenScale = 0.2f;
    static constexpr float kPortraitFade = 0.2f;
    static constexpr float kNameFade = 0.25f;
    static constexpr float kReadingAfterOpen = 1.0f;
    static constexpr float kReadingAfterChange = 0.5f;
    static constexpr float kSpeakerFlashAlpha = 0.25f;
    static constexpr float kVoiceFadeOut = 2.0f;
    static constexpr int kSilentSentence = 5;

    Brasswick::Engine::GameObject* msgContainer = nullptr;
    // The box is open: later messages of the story change it instead of opening it.
    bool isDisplayed = false;
    Brasswick::Engine::Image* imgPortraitBorder = nullptr;
    std::shared_ptr<Cindral::UI::Character> character;
    Brasswick::Engine::Label* nameComponent = nullptr;
    Brasswick::Engine::CanvasGroup* txtContinue = nullptr;
    UIStarholdProgressiveTextMeshPro* text = nullptr;
    Brasswick::Engine::Image* arrowContinue = nullptr;
    Brasswick::Engine::Image* portraitImage = nullptr;
    Brasswick::Delegates::Event<> OnValidate;
    Brasswick::Engine::RoutineHandle messageCoroutine;
    // A message is shown and may be validated.
    bool active = false;
    std::vector<std::shared_ptr<Brasswick::Sound::FmodEventInstance>> currentInstances;
    std::function<void()> onStartReading;
    // The text is still being typed.
    bool inProgress = false;

    // Shows one message; ends once the typing has been launched.
    Brasswick::Engine::Routine Setup(std::string nameTerm, std::string message, std::string portrait,
                                     std::shared_ptr<Cindral::UI::Character> speaker, bool perSentenceSounds,
                                     bool showArrowContinue, bool oneSentence);
    void Validate();
    void DirectDisplay();
    void Clean();
    void End();
    bool InProgress() const { return inProgress; }
    void PushSound(const std::string& path);
    void ResetContext();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FindParts();
    void RefreshPrompt();
    void SetPromptAlpha(float alpha);
    void OnSentenceBegin(int length);
    void OnSentenceEnd();
    void OnTextEnd();
    void OnDeviceChanged(ControllerManager::CONTROLLER_TYPE type);
    void StopSounds(float fade);
    void StartReading();
    Brasswick::Engine::Routine OpenAnimation();
    Brasswick::Engine::Routine ChangeAnimation(bool speakerChanged);
    Brasswick::Engine::Routine SentenceDelay(float delay, int length);

    std::string containerPath;
    std::string borderPath;
    std::string namePath;
    std::string continuePath;
    std::string textPath;
    std::string arrowPath;
    std::string portraitPath;
    bool partsFound = false;
    bool delayEverStarted = false;
    // Sounds stopped with a fade, kept until they are silent.
    std::vector<std::shared_ptr<Brasswick::Sound::FmodEventInstance>> fadingInstances;
};

} // namespace Cindral::Dungeon::UI
