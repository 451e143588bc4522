#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIPanelEffect.h"
#include "ui/UIPanelStateMap.h"

#include <glm/vec3.hpp>

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// Scales its target to the state's scale over the state's time (at once when instant).
// Scene fields: "target" (path below the effect's object), "stateMap": {"open": {"scale":
// [x, y, z], "time": seconds}, "close": {...}}.
class UIPanelScaleEffect : public UIPanelEffect {
public:
    struct Parameter {
        glm::vec3 scale{1.0f};
        float time = 0.0f;
    };
    using ParameterStateMap = UIPanelStateMap<Parameter>;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> target;
    ParameterStateMap stateMap;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Created() override;
    void OnChangeState(UIPanel::STATE state, bool instant) override;

private:
    std::string targetPath;
};

} // namespace Cindral::Dungeon::UI
