#pragma once

#include "platform/audio/EventInstance.h"
#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {

// Plays one content sound file directly, without an event (scene field "file", plus "volume",
// "loop" and "playOnAwake"). Goes through the root bus; stops when its object goes away.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::string file;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return volume; }
    // Clamped to 0..1; reaches a playing sound at once.
    void SetVolume(float value);

    void LoadFields(const FieldReader& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float volume = 1.0f;
    EventInstance instance;
};

} // namespace Brasswick::Engine
