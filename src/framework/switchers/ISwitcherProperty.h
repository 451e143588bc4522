#pragma once

namespace Brasswick::Engine {
class Component;
class FieldReader;
} // namespace Brasswick::Engine

namespace Brasswick::Switchers {

// A platform's overrides for one effect component.
class ISwitcherProperty {
public:
    virtual ~ISwitcherProperty() = default;
    virtual void Apply(Engine::Component* component) = 0;
    // Reads the overrides from a scene's nested fields object.
    virtual void LoadFields(const Engine::FieldReader& fields) = 0;
};

} // namespace Brasswick::Switchers
