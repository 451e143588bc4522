/*
 * Plays and stops one FMOD event from a button. The isPlaying flag is the state that everything
 * else follows: the button chooses between Play and Stop by it, Refresh picks the icon from it,
 * and Update clears it through Stop when the event ends. Setup must run first, as it supplies the
 * event and the window that holds the icon names.
 */
#include "ui/UIWindowSoundtrackMusic.h"

#include "framework/sound/FmodEventInstance.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/UIExtensions.h"
#include "ui/UIWindowSoundtrack.h"

namespace Cindral::Dungeon::UI {

// Both are defined here because the header only declares FmodEventInstance, and unique_ptr needs
// the full type to delete it.
UIWindowSoundtrackMusic::UIWindowSoundtrackMusic() = default;
UIWindowSoundtrackMusic::~UIWindowSoundtrackMusic() = default;

void UIWindowSoundtrackMusic::Setup(UIWindowSoundtrack* owner)
{
    window = owner;
    // A repeated Setup keeps the existing event, which may be playing.
    if (!evtInstance) evtInstance = std::make_unique<Brasswick::Sound::FmodEventInstance>(fmodEvent);
    UIExtensions::Bind(GetGameObject()->GetComponent<Brasswick::Engine::Button>(), [this] { BtnPlayStop(); });
}

void UIWindowSoundtrackMusic::Refresh()
{
    if (!window) return;
    Brasswick::Engine::GameObject* object = GetGameObject()->FindChild(iconPath);
    auto* icon = object ? object->GetComponent<Brasswick::Engine::Image>() : nullptr;
    const std::string& sprite = isPlaying ? window->iconStop : window->iconPlay;
    // An empty sprite name leaves the image as the scene set it.
    if (icon && !sprite.empty()) icon->SetSpriteByName(sprite);
}

void UIWindowSoundtrackMusic::Play()
{
    if (isPlaying) return;
    // Must come before the flag is set: with isPlaying already true, this call would stop the very
    // track being started.
    if (window) window->StopAllMusics();
    isPlaying = true;
    if (evtInstance) evtInstance->Start(0.0f);
    Refresh();
}

void UIWindowSoundtrackMusic::Stop()
{
    if (!isPlaying) return;
    isPlaying = false;
    if (evtInstance) evtInstance->Stop(kFadeOut);
    Refresh();
}

void UIWindowSoundtrackMusic::BeforeOpen()
{
    // Resets the flag without touching the event; the window's BeforeClose has already stopped the
    // tracks.
    isPlaying = false;
    Refresh();
}

void UIWindowSoundtrackMusic::BtnPlayStop()
{
    if (isPlaying) {
        Stop();
    } else {
        Play();
    }
}

// IsStarting is checked as well, so that a track just started, but not yet reported as playing, is
// not taken for one that has ended.
void UIWindowSoundtrackMusic::Update()
{
    // The music ended by itself: the icon goes back to play.
    if (window && isPlaying && evtInstance && !evtInstance->IsStarting() && !evtInstance->IsPlaying()) Stop();
}

void UIWindowSoundtrackMusic::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    Component::LoadFields(fields);
    fmodEvent = fields.GetString("fmodEvent", "");
    iconPath = fields.GetString("icon", "Icon");
}

void UIWindowSoundtrackMusic::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<Brasswick::Engine::Image>(fields, *GetGameObject(), "icon", iconPath, "image");
}

} // namespace Cindral::Dungeon::UI
