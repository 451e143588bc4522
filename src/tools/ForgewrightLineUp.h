#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Cindral::Hub {
class CustomizationForgewrightModel;
}

namespace Cindral::Tools {

// A row of commander models dressed in the successive body variants: model i (0 to 6) wears
// variant i on head, arms, torso and legs (the seventh: A on the legs); the others are only
// initialised. Field: forgewrights (scene paths of the models).
class ForgewrightLineUp : public Brasswick::Engine::Component {
public:
    static constexpr int kDressed = 7;

    std::vector<Hub::CustomizationForgewrightModel*> forgewrights;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<std::string> paths;
};

} // namespace Cindral::Tools
