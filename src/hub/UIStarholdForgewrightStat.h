#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Hub {

// One statistic line of the commander information panel: a label and a value.
// Scene fields (child paths): "textLabel", "textValue".
class UIStarholdForgewrightStat : public Brasswick::Engine::Component {
public:
    std::string textLabel;
    std::string textValue;

    void Init(const std::string& label, const std::string& value);

    Brasswick::Engine::Label* TextLabel() const;
    Brasswick::Engine::Label* TextValue() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
