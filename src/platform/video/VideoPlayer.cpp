#include "platform/video/VideoPlayer.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/video/TitleCardTable.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

void VideoPlayer::LoadFields(const FieldReader& fields)
{
    SetClip(fields.GetString("clip", clip));
    SetVolume(fields.GetFloat("volume", volume));
    playOnAwake = fields.GetBool("playOnAwake", playOnAwake);
}

void VideoPlayer::OnEnable() { enabledPlayers.push_back(this); }

void VideoPlayer::OnDisable() { std::erase(enabledPlayers, this); }

void VideoPlayer::Start()
{
    if (playOnAwake) Play();
}

void VideoPlayer::SetClip(std::string name)
{
    Stop();
    clip = std::move(name);
    card.reset();
}

void VideoPlayer::SetVolume(float value)
{
    volume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
}

bool VideoPlayer::Load()
{
    Application* app = Application::Current();
    if (!app) {
        return false;
    }
    const TitleCardTable table = TitleCardTable::Load(app->Scenes().ContentRoot());
    if (const TitleCard* found = table.Find(clip)) {
        card = *found;
        return true;
    }
    card.reset();
    return false;
}

void VideoPlayer::Prepare()
{
    if (prepared || preparing) {
        return;
    }
    prepareFailed = !Load();
    preparing = true;
    prepareFrame = Time::FrameCount();
}

void VideoPlayer::Play()
{
    if (playing) {
        return;
    }
    Prepare();
    if (!card) {
        Log::Warning("VideoPlayer: no title card for clip '" + clip.substr(0, 128) + "'; it ends at once");
        preparing = false;
        End();
        return;
    }
    playing = true;
    time = 0.0;
}

void VideoPlayer::Stop()
{
    playing = false;
    preparing = false;
    prepared = false;
    prepareFailed = false;
    time = 0.0;
}

void VideoPlayer::Update()
{
    if (preparing && Time::FrameCount() > prepareFrame) {
        preparing = false;
        prepared = true;
    }
    if (!playing || !prepared) {
        return;
    }
    time += Time::UnscaledDeltaTime();
    if (time >= card->duration) {
        time = card->duration;
        End();
    }
}

void VideoPlayer::End()
{
    playing = false;
    endListeners.Invoke("VideoPlayer: an end", *this);
}

} // namespace Brasswick::Engine
