#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <array>

namespace Cindral::Dungeon::UI {

class IBtnEquipment;

// The battle screen's skill bar, published while it lives. Here: its buttons by hotkey index
// (0 melee weapon, 1 left ranged weapon, 2 right ranged weapon, 3 Orbdrone, 4 and 5 the second
// and third backpack items, 6 and 7 the left and right Tendrach limbs, 8 and 9 the first and
// second skill buttons); laying them out and binding them comes with the battle screen.
class UISkills : public Brasswick::Engine::Component {
public:
    static constexpr int BUTTON_COUNT = 10;

    ~UISkills() override;

    static UISkills* Instance() { return instance; }

    // The button of the hotkey index; none without a bar, for an index outside 0 to 9, or for a
    // button that is not set, gone or hidden.
    static IBtnEquipment* GetBtnEquipment(int index);
    // The button must be a component; a null one clears the index. Nothing for an index
    // outside 0 to 9.
    void SetBtnEquipment(int index, IBtnEquipment* button);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unpublish();

    std::array<Brasswick::Engine::ObjectRef<Brasswick::Engine::Component>, BUTTON_COUNT> buttons;
    static inline UISkills* instance = nullptr;
};

} // namespace Cindral::Dungeon::UI
