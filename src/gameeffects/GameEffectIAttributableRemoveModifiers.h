#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class Attribute;
class IAttributable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Takes modifiers off the subject (the first held entry equal to each).
class GameEffectIAttributableRemoveModifiers : public GameEffectItem<Data::IAttributable*> {
public:
    GameEffectIAttributableRemoveModifiers(Data::IAttributable* item,
                                           std::vector<std::shared_ptr<Data::Attribute>> modifiers);
    void Apply() override;

protected:
    std::vector<std::shared_ptr<Data::Attribute>> modifiers;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
