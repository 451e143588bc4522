#include "scene/intro/IntroDialogIntroduiceCharacters.h"
#include "scene/intro/PlanetViewOpening.h"

#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/sound/FmodEventInstance.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/StoryDialog.h"
#include "ui/StoryManager.h"
#include "ui/contexts/GameContextBehaviourFmodUpdateMusicVolume.h"

#include <cmath>

namespace Cindral::Scene {

using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Routine;
using Brasswick::Engine::Tweens;
using Brasswick::GameSystems::Contexts::GameContextIndex;

namespace {

constexpr const char* kFields[8] = {"part0", "portalCards", "rotator", "planetUI", "fxs", "txtCorrabin", "storyManager",
                                    "fade"};
constexpr const char* kTransition = "_Transition";

} // namespace

IntroDialogIntroduiceCharacters::IntroDialogIntroduiceCharacters() = default;
IntroDialogIntroduiceCharacters::~IntroDialogIntroduiceCharacters() = default;

float IntroDialogIntroduiceCharacters::Stage(float value) { return std::nearbyint(value); }

void IntroDialogIntroduiceCharacters::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    SequenceClipIntroSequence::LoadFields(fields);
    for (int i = 0; i < 8; ++i) paths[i] = fields.GetString(kFields[i], paths[i]);
    lumivellMapLoop = fields.GetString("lumivellMapLoop", lumivellMapLoop);
}

void IntroDialogIntroduiceCharacters::OnInitialize()
{
    part0 = Object(kFields[0], paths[0]);
    portalCards = Object(kFields[1], paths[1]);
    rotator = Object(kFields[2], paths[2]);
    planetUI = Part<Brasswick::Engine::MeshRenderer>(kFields[3], paths[3]);
    fxs = Object(kFields[4], paths[4]);
    txtCorrabin = Part<Brasswick::Engine::Label>(kFields[5], paths[5]);
    storyManager = Part<Dungeon::UI::StoryManager>(kFields[6], paths[6]);
    fade = Part<Brasswick::Engine::Image>(kFields[7], paths[7]);
    SetColor(fade, 0.0f, 0.0f, 0.0f, 0.0f);
    ambIntroCorrabin = std::make_shared<Brasswick::Sound::FmodEventInstance>("event:/Ambiance/AMB_sfx_cinématique_introCorrabin");
    lumivellMapLoopInstance = std::make_shared<Brasswick::Sound::FmodEventInstance>(lumivellMapLoop);
    for (Brasswick::Engine::GameObject* object : {part0, portalCards, rotator, fxs}) SetActive(object, false);
    SetActive(txtCorrabin, false);
    fmodUpdateVolume = std::make_unique<Contexts::GameContextBehaviourFmodUpdateMusicVolume>(kMusicDuck);
}

Routine IntroDialogIntroduiceCharacters::OnBegin()
{
    isDialogEnded = false;
    SetActive(storyManager, true);
    SetActive(part0, true);
    Brasswick::Engine::WaitForSeconds settle(2.0f);
    co_yield settle;
    ambIntroCorrabin->Start(0.0f);
    StopSound(musicCinematicTxtLoop, 4.0f);
    FmodExtensions::SafePlayOneShot(GetGameObject(), "event:/UI/UI_SFX_cinematique_01");
    Routine caption = DisplayTextCenter(txtCorrabin);
    co_yield std::move(caption);
    Brasswick::Engine::WaitForSeconds pause(1.0f);
    co_yield pause;
    StartPlanetView();
    fmodUpdateVolume->Enable(GameContextIndex::MAIN);
    volumeLowered = true;
    auto* library = Dungeon::Entities::StoryLibrary::Instance();
    const auto& dialog = library ? library->introDialogIntroduiceCharacters : nullptr;
    if (storyManager && dialog) {
        storyManager->StartStory(dialog->messages, [this] { EndDialog(); });
    } else {
        ScenePath::ReportMissing(*GetGameObject(),
                                 storyManager ? "StoryLibrary.introDialogIntroduiceCharacters" : kFields[6],
                                 storyManager ? "" : paths[6]);
        EndDialog();
    }
    Brasswick::Engine::WaitWhile talking([this] { return !isDialogEnded; });
    co_yield talking;
    DisableVolume();
}

void IntroDialogIntroduiceCharacters::StartPlanetView()
{
    if (rotator) PlanetViewOpening::Start(*rotator, fxs, portalCards, lumivellMapLoopInstance, 1.0f);
    if (planetUI) {
        const std::shared_ptr<Brasswick::Engine::Material> material = planetUI->GetMaterial();
        if (!material) return;
        const ObjectRef<Brasswick::Engine::GameObject> planet(planetUI->GetGameObject());
        auto value = std::make_shared<float>(material->GetFloat(kTransition));
        Tweens::To<float>([value] { return *value; },
                          [value, material](const float& at) {
                              *value = at;
                              material->SetFloat(kTransition, Stage(at));
                          },
                          kTransitionEnd, 3.0f)
            ->SetDelay(1.0f)
            .SetLoops(2)
            .SetTarget(material.get())
            .OnStart([planet] { FmodExtensions::SafePlayOneShot(planet.Get(), "event:/SFX/M_HUB_MAP_Open"); });
    }
}

void IntroDialogIntroduiceCharacters::DisableVolume()
{
    if (!volumeLowered || !fmodUpdateVolume) return;
    volumeLowered = false;
    fmodUpdateVolume->Disable(GameContextIndex::MAIN);
}

Routine IntroDialogIntroduiceCharacters::OnEnd()
{
    DisableVolume();
    StopSound(lumivellMapLoopInstance, 2.0f);
    Routine toBlack = Fade(fade, 1.0f, 0.5f);
    co_yield std::move(toBlack);
    SetColor(fade, 0.0f, 0.0f, 0.0f, 0.0f);
    SetActive(storyManager, false);
    SetActive(txtCorrabin, false);
    SetActive(part0, false);
    StopSound(ambIntroCorrabin, 2.0f);
    StopSound(musicCinematicTxtLoop, 4.0f);
}

void IntroDialogIntroduiceCharacters::OnDestroyed()
{
    SequenceClipIntroSequence::OnDestroyed();
    StopSound(lumivellMapLoopInstance, 2.0f);
    StopSound(ambIntroCorrabin, 2.0f);
    StopSound(musicCinematicTxtLoop, 4.0f);
    DisableVolume();
}

} // namespace Cindral::Scene
