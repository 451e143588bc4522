#pragma once

#include "blackbox/StepItem.h"

#include <string>

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Sets a named parameter of the sound event when it starts, at once or over the duration;
// done at once.
class StepFmodEventInstanceSetParameterValue : public StepItem<Brasswick::Sound::FmodEventInstance*> {
public:
    StepFmodEventInstanceSetParameterValue(Brasswick::Sound::FmodEventInstance* instance, std::string parameterName,
                                           float value, float duration);

    const std::string& GetParameterName() const { return parameterName; }
    float GetValue() const { return value; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string parameterName;
    float value;
    float duration;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
