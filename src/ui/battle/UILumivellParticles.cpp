/*
 * Switches its object off at the start, then sets the same rotation at every update, undoing any
 * turn of the parent.
 */
#include "ui/battle/UILumivellParticles.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::UI {

void UILumivellParticles::Start() { GetGameObject()->SetActive(false); }

void UILumivellParticles::Update() { GetGameObject()->GetTransform().SetEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f)); }

} // namespace Cindral::Dungeon::UI
