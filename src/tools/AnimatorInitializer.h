#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Cindral::Tools {

// Sets animator parameters of its own object's animator once, at start. Field "parameters":
// a list of { "name", "type" ("FLOAT" or "BOOL", or 0 and 1), "floatValue", "boolValue" }.
class AnimatorInitializer : public Brasswick::Engine::Component {
public:
    struct AnimatorParameter {
        enum class TYPE : std::int32_t { FLOAT = 0, BOOL = 1 };
        std::string name;
        TYPE type = TYPE::FLOAT;
        float floatValue = 0.0f;
        bool boolValue = false;
    };

    std::vector<AnimatorParameter> parameters;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
};

} // namespace Cindral::Tools
