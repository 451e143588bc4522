#pragma once

#include "framework/switchers/SwitcherFields.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/system/PlatformClass.h"

namespace Brasswick::Switchers {

// Placed beside an effect component of type C: when created, it applies the property set P of
// the running platform class (Engine::PlatformClass) to that component, once.
// Content fields: overrideDesktop, desktopProperties {...}, overrideMobile, mobileProperties {...}.
template <class P, class C>
class Switcher : public Engine::Component {
public:
    Engine::ObjectRef<C> component;
    bool overrideDesktop = false;
    P desktopProperties;
    bool overrideMobile = false;
    P mobileProperties;

    // The property set for the running platform, or null.
    P* GetSwitcher()
    {
        if (Engine::PlatformClass::IsMobile()) return overrideMobile ? &mobileProperties : nullptr;
        return overrideDesktop ? &desktopProperties : nullptr;
    }

    void LoadFields(const Engine::FieldReader& fields) override
    {
        overrideDesktop = fields.GetBool("overrideDesktop", overrideDesktop);
        ReadSwitcherProperties(fields, "desktopProperties", desktopProperties);
        overrideMobile = fields.GetBool("overrideMobile", overrideMobile);
        ReadSwitcherProperties(fields, "mobileProperties", mobileProperties);
    }

protected:
    void Awake() override
    {
        component = GetGameObject()->GetComponent<C>();
        if (!component) return;
        P* properties = GetSwitcher();
        if (!properties) return;
        properties->Apply(component.Get());
    }
};

} // namespace Brasswick::Switchers
