#pragma once

#include "scene/intro/SequenceClipIntroSequence.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
class MeshRenderer;
} // namespace Brasswick::Engine
namespace Cindral::Contexts {
class GameContextBehaviourFmodUpdateMusicVolume;
}
namespace Cindral::Dungeon::UI {
class StoryManager;
}

namespace Cindral::Scene {

// The speaker's caption, then the dialogue that introduces the characters over the planet view
// growing in and stepping through its stages.
// Scene fields: "part0", "portalCards", "rotator", "planetUI" (mesh renderer), "fxs",
// "txtCorrabin" (label), "storyManager", "fade" (image); "lumivellMapLoop" (event path).
class IntroDialogIntroduiceCharacters : public SequenceClipIntroSequence {
public:
    static constexpr float kMusicDuck = 0.28f;
    static constexpr float kTransitionEnd = 6.0f;

    IntroDialogIntroduiceCharacters();
    ~IntroDialogIntroduiceCharacters() override;

    std::shared_ptr<Brasswick::Sound::FmodEventInstance> ambIntroCorrabin;
    Brasswick::Engine::GameObject* part0 = nullptr;
    Brasswick::Engine::GameObject* portalCards = nullptr;
    Brasswick::Engine::GameObject* rotator = nullptr;
    Brasswick::Engine::MeshRenderer* planetUI = nullptr;
    Brasswick::Engine::GameObject* fxs = nullptr;
    std::string lumivellMapLoop;
    std::shared_ptr<Brasswick::Sound::FmodEventInstance> lumivellMapLoopInstance;
    Brasswick::Engine::Label* txtCorrabin = nullptr;
    Dungeon::UI::StoryManager* storyManager = nullptr;
    Brasswick::Engine::Image* fade = nullptr;
    bool isDialogEnded = false;
    std::unique_ptr<Contexts::GameContextBehaviourFmodUpdateMusicVolume> fmodUpdateVolume;

    void EndDialog() { isDialogEnded = true; }
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // The planet's stage: the tweened value rounded to the nearest whole number, halves to even.
    static float Stage(float value);

protected:
    void OnInitialize() override;
    Brasswick::Engine::Routine OnBegin() override;
    Brasswick::Engine::Routine OnEnd() override;
    void OnDestroyed() override;

private:
    void StartPlanetView();
    void DisableVolume();

    std::string paths[8];
    bool volumeLowered = false;
};

} // namespace Cindral::Scene
