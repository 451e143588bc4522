#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDGridElement.h"

#include <string>

namespace Brasswick::Engine {
class Decal;
struct Color;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// A cell highlight drawn by a ground decal whose colour the callers set per cell.
// Content field "projection": the child path of the object carrying the Decal.
class HUDGridDecalElement : public HUDGridElement {
public:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Decal> projection;

    // Colour slot 0 of the decal, applied at once. Without a decal: a warning naming the cell.
    void SetColor(const Brasswick::Engine::Color& color);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string projectionPath;
};

} // namespace Cindral::Dungeon::UI
