#pragma once

#include "entities/Faction.h"
#include "platform/util/Color.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Timelines {
class StepHUDINodeTextInfoShow;
}

namespace Cindral::Dungeon::Actions {

// What the hit, damage and life actions share in showing a change: the side of a unit, who
// speaks, the spoken lines and the fixed colours of the floating texts.
class HitFeedback {
public:
    static constexpr Brasswick::Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Brasswick::Engine::Color RED{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Brasswick::Engine::Color ACID{0.12f, 0.8f, 0.12f, 1.0f};
    static constexpr Brasswick::Engine::Color BURN{0.89f, 0.54f, 0.1f, 1.0f};

    // The faction type of the node's side; none without a side or faction.
    static std::optional<Entities::Faction::TYPE> FactionType(const Entities::INode* node);
    // Exactly a commander: the commander classes of other sides do not speak.
    static bool IsCommander(const Entities::INode* node);
    // Health below 1, or no life at all.
    static bool IsDead(Entities::INodeDestroyable* unit);
    // One of the terms, chosen with one draw of [0, count) (a single term still draws), translated.
    static std::string PickLine(std::initializer_list<const char*> terms);
    // One warning that `action` leaves a step out for want of `what`.
    static void Missing(const char* action, const std::string& what);
    // A floating text over the node for `duration` seconds with `text` as line 1 in `color`.
    static std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> Text(Entities::INode* node, float duration,
                                                                     std::string text, Brasswick::Engine::Color color);
    // The same in the message colour: a commander's spoken line.
    static std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> Spoken(Entities::INode* node, float duration,
                                                                       std::string text);
};

} // namespace Cindral::Dungeon::Actions
