/*
 * Plays the boot's intro clip as a pair of routines and hands control on through a callback.
 * Initialize resolves the authored paths and starts preparing the clip; Begin then waits, frame by
 * frame, until the end listener sets clipStopped or a tap noted by Update sets skipped. Either
 * flag leads into End, which fades to black, hides the screen and runs the callback. LoadFields
 * must come before Initialize and Initialize before Begin, since each works on what the one before
 * it stored.
 */
#include "boot/GameInitializeVideo.h"

#include "config/GameConfigSettings.h"
#include "boot/GameInitializeParts.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/WaitForTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"
#include "platform/window/Cursor.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Boot {

using namespace Brasswick::Engine;
using Dungeon::UI::ControllerManager;

GameInitializeVideo::GameInitializeVideo() = default;
GameInitializeVideo::~GameInitializeVideo() = default;

void GameInitializeVideo::LoadFields(const FieldReader& fields)
{
    containerPath = fields.GetString("container", containerPath);
    skipPath = fields.GetString("skip", skipPath);
    blackFadePath = fields.GetString("blackFade", blackFadePath);
    videoPlayerPath = fields.GetString("videoPlayer", videoPlayerPath);
}

void GameInitializeVideo::Initialize()
{
    container = GameInitializeParts::FindObject(*this, "container", containerPath);
    skip = GameInitializeParts::Find<CanvasGroup>(*this, "skip", skipPath);
    blackFade = GameInitializeParts::Find<Image>(*this, "blackFade", blackFadePath);
    videoPlayer = GameInitializeParts::Find<VideoPlayer>(*this, "videoPlayer", videoPlayerPath);

    if (GameObject* screen = container.Get()) screen->SetActive(false);
    // Transparent as well as inactive: End's tween starts from the image's current alpha, which
    // has to be 0 for a full fade.
    if (Image* black = blackFade.Get()) {
        black->SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
        black->GetGameObject()->SetActive(false);
    }
    if (CanvasGroup* group = skip.Get()) group->SetAlpha(0.0f);
    clipStopped = false;

    VideoPlayer* player = videoPlayer.Get();
    // Without a player clipStopped stays false here; Begin meets the null player and ends the
    // intro itself.
    if (!player) return;
    // Where the engine shows a video through the raw image of the player's object; here the
    // renderer draws the playing title card itself, so an object without one is fine.
    videoRawImage = player->GetGameObject()->GetComponent<RawImage>();
    // Scales the authored volume by both settings: 0.8 with master 0.5 and music 0.5 gives 0.2.
    // The result replaces the authored value, so Initialize must run once per player.
    player->SetVolume(player->Volume() * GameConfigSettings::VolumeMaster() * GameConfigSettings::VolumeMusic());
    endListener = player->AddEndListener([this](VideoPlayer&) { clipStopped = true; });
    player->Prepare();
}

Routine GameInitializeVideo::Begin(std::function<void()> callback)
{
    onEnd = std::move(callback);
    isStarted = true;
    if (GameObject* screen = container.Get()) screen->SetActive(true);
    Cursor::SetVisible(false);
    if (CanvasGroup* group = skip.Get()) GameObject::Destroy(group);

    // A tap during preparation leaves both loops at once, so Play is not called.
    while (!clipStopped && !skipped) {
        VideoPlayer* player = videoPlayer.Get();
        if (!player || player->PrepareFailed()) {
            // A clip that cannot be prepared would hold the boot for ever: it counts as ended.
            Log::Warning("[GameInitializeVideo] the intro clip cannot be prepared; it counts as ended");
            clipStopped = true;
            break;
        }
        if (player->IsPrepared()) {
            if (RawImage* raw = videoRawImage.Get()) raw->SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
            player->Play();
            break;
        }
        co_yield nullptr;
    }
    while (!clipStopped && !skipped) {
        co_yield nullptr;
    }
    co_yield End();
}

Routine GameInitializeVideo::End()
{
    // Update ignores taps from here on, so one during the fade changes nothing.
    isStarted = false;
    if (ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::MOUSE) {
        Cursor::SetVisible(true);
    }
    if (Image* black = blackFade.Get()) {
        black->GetGameObject()->SetActive(true);
        fade = Tweens::To<float>([black] { return black->Alpha(); }, [black](const float& value) { black->SetAlpha(value); },
                                 1.0f, kFadeDuration);
        fade->SetTarget(black);
        co_yield WaitForTween(fade);
    }
    if (GameObject* screen = container.Get()) screen->SetActive(false);
    if (onEnd) {
        // Moved out and cleared before the call, so the callback runs once and may set off another
        // Begin without its new onEnd being wiped afterwards.
        const std::function<void()> callback = std::move(onEnd);
        onEnd = nullptr;
        callback();
    }
}

void GameInitializeVideo::Update()
{
    if (isStarted && allowSkip && GameInitializeParts::TapDown()) skipped = true;
}

void GameInitializeVideo::OnDestroy()
{
    // The tween's lambdas hold the image as a raw pointer, so a fade still running must not
    // outlive this component.
    if (fade) fade->Kill();
    if (VideoPlayer* player = videoPlayer.Get()) player->RemoveEndListener(endListener);
}

} // namespace Cindral::Boot
