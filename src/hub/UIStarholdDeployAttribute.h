#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class Label;
class RectTransform;
}
namespace Cindral::Dungeon::Data {
class Attribute;
}

namespace Cindral::Hub {

// One row of a unit's statistics in a unit preview: a name and a value.
// Scene fields: "name" and "value" (paths of Labels below the row).
class UIStarholdDeployAttribute : public Brasswick::Engine::Component {
public:
    enum class TYPE { NONE = 0, PERCENT = 1 };

    // The attribute's own text form and its value after modifiers ("%" appended for PERCENT).
    void SetAttribute(const Dungeon::Data::Attribute& attribute, TYPE type);
    // The name in upper case and the value text ("%" appended for PERCENT).
    void SetAttribute(const std::string& name, const std::string& value, TYPE type);

    Brasswick::Engine::RectTransform* rectTransform() const { return rect; }
    Brasswick::Engine::Label* Name() const;
    Brasswick::Engine::Label* Value() const;

    // A value as the row writes it: shortest decimal form.
    static std::string NumberText(float value);

    void Awake() override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    Brasswick::Engine::RectTransform* rect = nullptr;
    std::string namePath;
    std::string valuePath;
};

} // namespace Cindral::Hub
