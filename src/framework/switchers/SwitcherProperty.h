#pragma once

#include "framework/switchers/ISwitcherProperty.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Switchers {

// Overrides for an effect component of type C: `remove` destroys it, otherwise the kind's
// own Apply adjusts it (nothing unless a kind overrides it).
template <class C>
class SwitcherProperty : public ISwitcherProperty {
public:
    bool remove = false;

    void Apply(Engine::Component* component) final
    {
        auto* effect = dynamic_cast<C*>(component);
        if (!effect) return;
        if (remove) Engine::GameObject::Destroy(effect);
        else Apply(*effect);
    }
    virtual void Apply(C& /*component*/) {}

    void LoadFields(const Engine::FieldReader& fields) override { remove = fields.GetBool("remove", remove); }
};

} // namespace Brasswick::Switchers
