#pragma once

#include "framework/sound/IFmodAttachable.h"
#include "vfx/VFXProjectile.h"

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Effects {

// The growing ball of a ball weapon: unseen (scale 0) until it plays; then its travelling sound
// starts on it and follows it, it flies, and it grows to 0.23 in 0.1 s. On arrival the sound
// fades out over 1 s and the ball destroys itself 0.3 s later.
class VFXBallBullet : public VFXProjectile, public Brasswick::Sound::IFmodAttachable {
public:
    static constexpr float GROWN_SCALE = 0.23f;
    static constexpr float GROW_TIME = 0.1f;
    static constexpr float SOUND_FADE_OUT = 1.0f;
    static constexpr float HIDE_AFTER = 0.3f;

    ~VFXBallBullet() override;

    // The travelling sound of the last play, or null before the first.
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> fmodBullet;

    void ResetData() override;
    void Play() override;
    void ProjectileEnd() override;
    void HideBullet();

    glm::vec3 GetPosition() const override;
    const char* GetTravellingSound() const { return travellingSound; }

protected:
    VFXBallBullet(const char* travellingSound, bool clearsTrails);
    void Update() override;

private:
    const char* travellingSound;
    bool clearsTrails;
};

} // namespace Cindral::Dungeon::Effects
