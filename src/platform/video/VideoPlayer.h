#pragma once

#include "platform/animation/ListenerList.h"
#include "platform/scene/Component.h"
#include "platform/video/TitleCard.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

// The video stand-in: a clip name plays its title card (TitleCardTable) for the card's
// duration. Scene fields: "clip", "playOnAwake" (false: plays from its first frame when true)
// and "volume" (1; recorded only, nothing is heard).
//
// Prepare reads the card and is ready in a later frame (IsPrepared; a routine waits with
// WaitUntil). Play starts the card, preparing first if needed: time runs (unscaled, so
// a paused game does not hold it) from the frame it is prepared; at the end the player
// stops and the end listeners run once. Stop is the skip: it halts at once, no end listeners.
// An unmapped clip warns and ends at once in Play (end listeners included); PrepareFailed
// tells it from the Prepare on, so a caller waiting for preparation need not wait.
// OutputCard is what the raw image showing the video draws: the card from preparation on.
// The renderer draws the card of every enabled player that is playing and prepared.
class VideoPlayer : public Component {
public:
    void LoadFields(const FieldReader& fields) override;

    void SetClip(std::string name);
    const std::string& Clip() const { return clip; }
    void Prepare();
    bool IsPrepared() const { return prepared; }
    // The last Prepare found no title card for the clip (unmapped, or the table unreadable);
    // cleared by SetClip and Stop.
    bool PrepareFailed() const { return prepareFailed; }
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    double Time() const { return time; }
    // Null before preparation and for an unmapped clip.
    const TitleCard* OutputCard() const { return card ? &*card : nullptr; }
    float Volume() const { return volume; }
    bool playOnAwake = false;
    void SetVolume(float value);

    using EndListener = std::function<void(VideoPlayer&)>;
    int AddEndListener(EndListener listener) { return endListeners.Add(std::move(listener)); }
    void RemoveEndListener(int id) { endListeners.Remove(id); }

    // Enabled players, in the order they were enabled.
    static const std::vector<VideoPlayer*>& EnabledPlayers() { return enabledPlayers; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    bool Load();
    void End();

    std::string clip;
    std::optional<TitleCard> card;
    ListenerList<VideoPlayer&> endListeners;
    std::int64_t prepareFrame = -1;
    double time = 0.0;
    float volume = 1.0f;
    bool preparing = false;
    bool prepared = false;
    bool playing = false;
    bool prepareFailed = false;

    static inline std::vector<VideoPlayer*> enabledPlayers;
};

} // namespace Brasswick::Engine
