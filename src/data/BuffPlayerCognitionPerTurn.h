#pragma once

#include "data/BuffPlayerOnly.h"

namespace Cindral::Dungeon::Data {

// Cognition a side gains at each of its owner's turns. Here: the kind and its value, which the
// canticle texts show; the task that would add the points comes with the buff tasks work.
class BuffPlayerCognitionPerTurn : public BuffClass<BuffPlayerCognitionPerTurn, BuffPlayerOnly> {
public:
    int cognitionPerTurn = 0;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
