#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class Routine;
class Tween;
class VideoPlayer;
}

namespace Cindral::Boot {

// The intro phase of the boot: the video player's clip (a title card on this platform) plays
// while the configuration scenes load; it ends at the clip's end or on a tap once skipping is
// allowed, with a 1 s fade to black. A clip that cannot be prepared counts as ended at once,
// so the boot never waits on it.
// Scene fields: "container" (object path of the video screen), "skip" (object path with the
// canvas group of the video's own skip hint), "blackFade" (object path with the full-screen
// image that fades to black) and "videoPlayer" (object path with the VideoPlayer; its clip
// and volume are authored there).
class GameInitializeVideo : public Brasswick::Engine::Component {
public:
    static constexpr float kFadeDuration = 1.0f;

    GameInitializeVideo();
    ~GameInitializeVideo() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // Hides the screen and the black fade, sets the volume, listens for the clip's end and
    // starts preparing the clip.
    void Initialize();
    Brasswick::Engine::Routine Begin(std::function<void()> onEnd);
    Brasswick::Engine::Routine End();

    bool AllowSkip() const { return allowSkip; }
    void SetAllowSkip(bool value) { allowSkip = value; }
    bool IsStarted() const { return isStarted; }
    bool Skipped() const { return skipped; }
    bool ClipStopped() const { return clipStopped; }
    Brasswick::Engine::GameObject* Container() const { return container.Get(); }
    Brasswick::Engine::Image* BlackFade() const { return blackFade.Get(); }
    Brasswick::Engine::VideoPlayer* Player() const { return videoPlayer.Get(); }
    Brasswick::Engine::RawImage* VideoRawImage() const { return videoRawImage.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::string containerPath;
    std::string skipPath;
    std::string blackFadePath;
    std::string videoPlayerPath;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> container;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::CanvasGroup> skip;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> blackFade;
    std::function<void()> onEnd;
    bool isStarted = false;
    bool skipped = false;
    bool allowSkip = false;
    bool clipStopped = false;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::RawImage> videoRawImage;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::VideoPlayer> videoPlayer;
    int endListener = 0;
    std::shared_ptr<Brasswick::Engine::Tween> fade;
};

} // namespace Cindral::Boot
