#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Sound {

class FmodEventInstance;

// Holds the current music and the current battle music; one per game, in a scene that stays
// loaded. The statics act on the instance, which is set on the component's first frame (not
// when it is made): before that every operation does nothing and HasBattleMusic is false.
// The two channels are independent: callers stop what they need. The wrappers belong to the
// registries that made them; a wrapper that is destroyed while current stops being current.
class FmodConfig : public Engine::Component {
public:
    ~FmodConfig() override;

    static FmodConfig* Instance() { return instance; }

    // The current music, if any, stops with the fade; `music` becomes current and starts with
    // the same fade (also when it was already current: its stop's fade is then cut short).
    static void StartMusic(FmodEventInstance& music, float fadeDuration);
    // The current music, if any, stops with the fade, and no music is current.
    static void StopMusic(float fadeDuration);
    static void StartBattleMusic(FmodEventInstance& music, float fadeDuration);
    static void StopBattleMusic(float fadeDuration);
    static bool HasBattleMusic();

    FmodEventInstance* music = nullptr;
    FmodEventInstance* battleMusic = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    friend class FmodEventInstance;
    // A wrapper going away leaves the channel it is current on.
    static void Forget(const FmodEventInstance& wrapper);
    static void StartOn(FmodEventInstance*& channel, FmodEventInstance& music, float fadeDuration);
    static void StopOn(FmodEventInstance*& channel, float fadeDuration);

    static inline FmodConfig* instance = nullptr;
};

} // namespace Brasswick::Sound
