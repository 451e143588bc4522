#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Hub {

// One part of a hub screen whose content shows on demand.
// Scene field: "content", the path of the content object below the part.
class UIStarholdPart : public Brasswick::Engine::Component {
public:
    // Shows the content object.
    void Display();

    Brasswick::Engine::GameObject* Content() const { return content.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string contentPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> content;
};

} // namespace Cindral::Hub
