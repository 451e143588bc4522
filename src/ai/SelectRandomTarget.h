#pragma once

#include "ai/SelectTarget.h"

namespace Cindral::Dungeon::AI {

// Any plan of the list, each as likely.
class SelectRandomTarget : public SelectTarget {
protected:
    void ChooseTarget() override;
};

} // namespace Cindral::Dungeon::AI
