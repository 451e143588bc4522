#pragma once

#include "hub/UIStarholdDeployEntitySlot.h"

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Hub {

// A commander slot: the name and the commander's portrait. Given a record that is not a
// commander's, it warns and shows the name without a portrait.
// Scene fields: those of UIStarholdDeployEntitySlot and "portrait" (path of an Image below).
class UIStarholdDeployForgewrightSlot : public UIStarholdDeployEntitySlot {
public:
    void Populate(std::shared_ptr<EntityData> shown) override;
    void Clear() override;
    Brasswick::Engine::Image* Portrait() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void RemovePortrait();
    std::string portraitPath;
};

} // namespace Cindral::Hub
