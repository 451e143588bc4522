#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// An icon with a number: white while active, red otherwise. Scene field: "number" (path below
// the icon's object of its label).
class UINumberedIcon : public Brasswick::Engine::Component {
public:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> number;

    void Setup(int value, bool active);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string numberPath;
    bool warned = false;
};

} // namespace Cindral::Dungeon::UI
