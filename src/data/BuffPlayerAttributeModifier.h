#pragma once

#include "data/Attribute.h"
#include "data/BuffPlayer.h"
#include "data/IBuffPlayerAttributeModifier.h"
#include "data/IBuffTriggerAdd.h"
#include "data/IBuffTriggerRemove.h"
#include "platform/serialization/Archive.h"

#include <memory>

namespace Cindral::Dungeon::Data {

// The tasks every attribute-modifier side buff hands out: the add task gives the unit it runs
// on the buff's modifier, the remove task takes it back.
struct BuffPlayerAttributeModifierTasks {
    static std::shared_ptr<Buffs::Tasks::ITaskBuff> NewAdd();
    static std::shared_ptr<Buffs::Tasks::ITaskBuff> NewRemove();
};

// A side-wide buff passed on to the side's units, each copy lending its unit one modifier of
// kind T (an `ADD` of the kind's value) under the buff's GUID, so removing it takes out the first
// modifier cloned from it. Derive the kinds as BuffClass<Kind, BuffPlayerAttributeModifier<T>>.
template <class T>
class BuffPlayerAttributeModifier : public BuffPlayer,
                                    public virtual IBuffPlayerAttributeModifier,
                                    public virtual IBuffTriggerAdd,
                                    public virtual IBuffTriggerRemove {
public:
    // Saved; made by GetAttribute, never edited in content.
    std::shared_ptr<T> attribute;

    // Made when absent; given this buff's GUID, value and type at every call (SetType, so a
    // percentage type would also set its clamp). The same object each time.
    std::shared_ptr<Attribute> GetAttribute() override
    {
        if (!attribute) attribute = std::make_shared<T>();
        attribute->SetGuid(GetGuid());
        attribute->SetValue(GetAttributeValue());
        attribute->SetType(GetAttributeType());
        return attribute;
    }
    virtual float GetAttributeValue() const = 0;
    virtual Attribute::TYPE GetAttributeType() const { return Attribute::TYPE::ADD; }

    std::shared_ptr<Buff> Clone() const override
    {
        auto copy = std::static_pointer_cast<BuffPlayerAttributeModifier>(Buff::Clone());
        copy->attribute = attribute ? std::static_pointer_cast<T>(attribute->Clone()) : nullptr;
        return copy;
    }
    // "attribute", after the buff's fields; a save naming another kind of attribute fails.
    void Serialize(Brasswick::Engine::Archive& archive) override
    {
        Buff::Serialize(archive);
        std::shared_ptr<Attribute> held = attribute;
        archive.Field("attribute", held);
        if (!archive.IsReading()) return;
        attribute = std::dynamic_pointer_cast<T>(held);
        if (held && !attribute) archive.Fail("attribute: not of the buff's attribute kind");
    }

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override { return BuffPlayerAttributeModifierTasks::NewAdd(); }
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskRemove() override
    {
        return BuffPlayerAttributeModifierTasks::NewRemove();
    }
};

} // namespace Cindral::Dungeon::Data
