#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Scene {

// The switch between a vanguard soldier's two looks: its plain one and its rank-upgrade one.
// Fields: "toEnable" (child path of the upgraded parts), "toDisable" (child path of the plain
// parts); a path that names nothing fails the load. SetVanthorn shows the upgraded parts and
// hides the plain ones, SetNormal the opposite.
class NodeHalvanniVanguardVanthornSwitch : public Brasswick::Engine::Component {
public:
    void SetVanthorn();
    void SetNormal();
    bool IsVanthorn() const { return vanthorn; }

    Brasswick::Engine::GameObject* ToEnable() const;
    Brasswick::Engine::GameObject* ToDisable() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void Show(bool upgraded);

    std::string toEnable;
    std::string toDisable;
    bool vanthorn = false;
};

} // namespace Cindral::Scene
