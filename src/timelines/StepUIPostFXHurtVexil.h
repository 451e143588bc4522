#pragma once

#include "timelines/StepUIElement.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// The enemy side's hurt flash (UIPostFXHurtVexil) with the material for the duration; done at
// once, the flash plays on by itself.
class StepUIPostFXHurtVexil : public StepUIElement {
public:
    StepUIPostFXHurtVexil(std::string material, float duration);

    const std::string& GetMaterial() const { return material; }
    float GetDuration() const { return duration; }

protected:
    void Start() override;

private:
    std::string material;
    float duration;
};

} // namespace Cindral::Dungeon::Timelines
