#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Blackbox::Steps {

// Sets a global shader value when it starts; done at once.
class StepShaderGlobalFloat : public Step {
public:
    StepShaderGlobalFloat(std::string propertyName, float value);

    const std::string& GetPropertyName() const { return propertyName; }
    float GetValue() const { return value; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string propertyName;
    float value;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
