#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Exploration {

class RoomTile;

// On a fight icon: raises the small enemy figures over the room, each a map marker turned
// toward the start room and holding a preview of the enemy's model. A lord's room shows one
// figure in the middle; a warriors' room three on a circle, at once or one after another.
class RoomTilePreviewIcon : public Brasswick::Engine::Component {
public:
    static constexpr const char* kSoundFigure = "event:/UI/UI_EXPLORATION/M_EXPLO_apparition_Vexils_Rouge";
    static constexpr float kRadius = 0.5f;
    static constexpr float kPreviewScale = 10.0f;
    static constexpr int kWarriors = 3;
    static constexpr float kFirstWait = 0.3f;
    static constexpr float kWaitStep = 0.1f;

    // The lord's figure at the icon's centre; its sound on the marker.
    void CreateLord(RoomTile* roomTile);
    // The three warriors at once; one sound, on the icon.
    void CreateWarriors(RoomTile* roomTile);
    // The three warriors after 0.3, 0.5 and 0.6 s; a sound on each marker.
    Brasswick::Engine::Routine CreateWarriorsSequence(RoomTile* roomTile);

    // Where warrior i stands under the icon: (0.5 cos a, 0, 0.5 sin a), a = i x 120 degrees.
    static glm::vec3 WarriorPosition(int index);

private:
    enum class Kind { Warrior, Lord };
    // One marker under the icon at that local position with its preview shown; null when the
    // marker template is missing (warned once on the room).
    Brasswick::Engine::GameObject* CreateFigure(RoomTile* roomTile, Kind kind, glm::vec3 localPosition);
};

} // namespace Cindral::Dungeon::Exploration
