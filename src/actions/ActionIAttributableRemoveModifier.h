#pragma once

#include "blackbox/ActionItem.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class Attribute;
class IAttributable;
} // namespace Cindral::Dungeon::Data

namespace Cindral::Dungeon::Actions {

// Takes attribute modifiers off an object: they leave its modifier container. Queues no steps.
// An object without a container (or none at all) is left alone with a warning.
class ActionIAttributableRemoveModifier : public Blackbox::Actions::ActionItem<Data::IAttributable*> {
public:
    ActionIAttributableRemoveModifier(Data::IAttributable* object, std::vector<std::shared_ptr<Data::Attribute>> attributes);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::vector<std::shared_ptr<Data::Attribute>> attributes;
};

} // namespace Cindral::Dungeon::Actions
