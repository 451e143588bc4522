#pragma once

#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>

namespace Brasswick::Engine {
class Camera;
class FieldReader;
class GameObject;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

class UIHud;

// The screen part of a board mark: a copy of a template anchored at a world position in the
// interface HUD container of the node HUD above the mark (else the world HUD's), made on the
// first placing and moved by the later ones, the way the units' life bars stand on screen.
class HUDScreenMark {
public:
    // Reads the template path from the field; an empty or unknown path fails the load naming it.
    void Load(const Brasswick::Engine::FieldReader& fields, std::string_view field, std::string_view what);
    // The anchor, made on first use and placed at the position through the camera; null (one
    // warning naming the owner) without a container. Not shown: the caller shows it.
    UIHud* Place(const Brasswick::Engine::GameObject& owner, glm::vec3 position, Brasswick::Engine::Camera* camera);
    void Hide();
    // Takes the anchor out of its container.
    void Remove(const Brasswick::Engine::GameObject& owner);

    UIHud* Get() const { return anchor.Get(); }
    const std::string& TemplatePath() const { return templatePath; }

private:
    std::string templatePath;
    Brasswick::Engine::ObjectRef<UIHud> anchor;
    bool warned = false;
};

} // namespace Cindral::Dungeon::UI
