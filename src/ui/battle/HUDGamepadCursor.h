#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// The battle's gamepad cursor: where the pad's virtual pointer stands on the board, with the
// look of what a press would do there (a move or an attack). Content fields (child paths,
// optional): "containerMove", "containerAttack".
class HUDGamepadCursor : public HUDElement {
public:
    enum class STATE { NONE = 0, MOVE = 1, ATTACK = 2 };

    void Show();
    void Hide() override;
    void MoveTo(glm::vec3 position);
    // Both looks off.
    void HideStates();
    // Without a value the looks stay as they are; else only the state's look is on (none for
    // NONE).
    void SetState(std::optional<STATE> state);

    Brasswick::Engine::GameObject* ContainerMove();
    Brasswick::Engine::GameObject* ContainerAttack();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;

private:
    // The looks named by the fields, found when first there (a copy's children come after it wakes).
    void Find();

    std::string movePath;
    std::string attackPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerMove;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerAttack;
};

} // namespace Cindral::Dungeon::UI
