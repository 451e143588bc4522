/*
 * Drives the look by a shader slider, two post-process volume weights and a particle object.
 * FadeTo tweens the first three over kFade and switches the particles at once; Reset stops the
 * same three tweens and writes the normal values directly. Each tweened value has its own
 * TweenConfig id, and a new fade first kills the one under that id, so two fades never pull at one
 * value.
 */
#include "timelines/LumivellLook.h"

#include "framework/Libraries/PostProcessLibrary.h"
#include "framework/camera/CameraContainer.h"
#include "platform/core/Log.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/TweenConfig.h"
#include "ui/battle/UILumivellParticles.h"

namespace Cindral::Dungeon::Timelines {

namespace {

using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::PostProcessVolume;
using Brasswick::Engine::ShaderGlobals;
using Brasswick::Engine::Tweens;
using Brasswick::Libraries::PostProcessLibrary;
using ID = TweenConfig::ID;

int Id(ID id) { return static_cast<int>(id); }

void TweenSlider(float value)
{
    Tweens::KillById(Id(ID::TWEEN_ADJUST_COLOR));
    // The start is read from the global itself, so a fade turned back at 0.6 runs from 0.6 rather
    // than jumping.
    Tweens::To<float>([] { return ShaderGlobals::GetGlobalFloat(LumivellLook::kSlider); },
                      [](const float& v) { ShaderGlobals::SetGlobalFloat(LumivellLook::kSlider, v); }, value,
                      LumivellLook::kFade)
        ->SetId(Id(ID::TWEEN_ADJUST_COLOR));
}

// The volume is held weakly: one destroyed while its fade runs is left alone.
void TweenWeight(PostProcessVolume* volume, float value, ID id)
{
    // Killed before the null test, so an older fade stops even when there is no volume for a new
    // one.
    Tweens::KillById(Id(id));
    if (!volume) return;
    ObjectRef<PostProcessVolume> held(volume);
    Tweens::To<float>(
        [held] {
            const PostProcessVolume* live = held.Get();
            return live ? live->weight : 0.0f;
        },
        [held](const float& v) {
            if (PostProcessVolume* live = held.Get()) live->weight = v;
        },
        value, LumivellLook::kFade)
        ->SetId(Id(id));
}

void SetParticles(bool active)
{
    Brasswick::Camera::CameraContainer* rig = Battle::BattleManager::ContainerCamera();
    if (!rig) return;
    // The true takes in inactive children as well; without it, particles once switched off could
    // not be found to switch on again.
    auto* particles = rig->GetGameObject()->GetComponentInChildren<UI::UILumivellParticles>(true);
    if (!particles) {
        // Once per rig: the look is switched often.
        static const void* warned = nullptr;
        // Holds only the last rig warned about, so a different rig warns anew.
        if (warned != rig) {
            warned = rig;
            Brasswick::Engine::Log::Warning("The battle camera rig '" + rig->GetGameObject()->Name() +
                                            "' holds no UILumivellParticles: the data-net look goes on without its particles");
        }
        return;
    }
    particles->GetGameObject()->SetActive(active);
}

} // namespace

void LumivellLook::FadeTo(bool lumivell)
{
    const float look = lumivell ? 1.0f : 0.0f;
    TweenSlider(look);
    SetParticles(lumivell);
    const PostProcessLibrary* library = PostProcessLibrary::Instance();
    // The two weights mirror each other: they head for 0 and 1 in the data-net look, and for 1 and
    // 0 in the normal one.
    TweenWeight(library ? library->DefaultVolume() : nullptr, 1.0f - look, ID::TWEEN_DEFAULT_POST_PROCESS_WEIGHT);
    TweenWeight(library ? library->LumivellVolume() : nullptr, look, ID::TWEEN_LUMIVELL_POST_PROCESS_WEIGHT);
}

void LumivellLook::Reset()
{
    // The tweens go first; one still running would overwrite the values set below.
    Tweens::KillById(Id(ID::TWEEN_ADJUST_COLOR));
    Tweens::KillById(Id(ID::TWEEN_DEFAULT_POST_PROCESS_WEIGHT));
    Tweens::KillById(Id(ID::TWEEN_LUMIVELL_POST_PROCESS_WEIGHT));
    if (const PostProcessLibrary* library = PostProcessLibrary::Instance()) {
        if (PostProcessVolume* volume = library->DefaultVolume()) volume->weight = 1.0f;
        if (PostProcessVolume* volume = library->LumivellVolume()) volume->weight = 0.0f;
    }
    ShaderGlobals::SetGlobalFloat(kSlider, 0.0f);
}

} // namespace Cindral::Dungeon::Timelines
