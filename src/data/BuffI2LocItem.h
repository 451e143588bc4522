#pragma once

#include "framework/Localization/ILocalizable.h"
#include "platform/serialization/Serializable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {

class Buff;
class BuffI2LocDynamicValue;

// A buff's description: a term, fixed parameters authored with it, and parameters read from
// the buff the item is bound to. A template and its clones share one item, and each binding
// replaces the last, so a reader binds it to the buff it shows first (Buff::GetDescription).
// Written in content inside the buff, {"$type": "BuffI2LocItem", "term": …, "termParams":
// [{"Name": …, "Value": …}], "dynamicParams": [{"$type": "BuffI2LocAttributeDamage",
// "paramName": 2}]}; the binding is not saved.
class BuffI2LocItem : public Brasswick::Engine::Serializable, public Brasswick::Localization::ILocalizable {
public:
    BuffI2LocItem();
    BuffI2LocItem(std::string term, std::vector<Brasswick::Localization::I2LocParamValue> termParams,
                  std::vector<std::shared_ptr<BuffI2LocDynamicValue>> dynamicParams);
    ~BuffI2LocItem() override;

    std::string term;
    std::vector<Brasswick::Localization::I2LocParamValue> termParams;
    std::vector<std::shared_ptr<BuffI2LocDynamicValue>> dynamicParams;

    // Binds the item to a Buff (given as Buff* or const Buff*); anything else unbinds it.
    void Initialize(const std::any& linkedObject) override;
    std::string GetTerm() const override { return term; }
    // The fixed parameters in order, then each dynamic one read from the bound buff.
    std::vector<Brasswick::Localization::I2LocParamValue> GetParams() const override;
    std::optional<std::string> ValueUseForPlural() const override { return valueUsedForPlural; }
    void ValueUseForPlural(std::optional<std::string> value) override { valueUsedForPlural = std::move(value); }

    const Buff* GetBoundBuff() const { return buff; }
    // Unbinds the item when it is bound to `gone`; a buff calls it as it is destroyed, so the
    // item never points at a buff that is no more.
    void Release(const Buff* gone);

    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    // Run-time only. The buff owns the item, so the item only observes the buff.
    const Buff* buff = nullptr;
    // Written by the dynamic parameters as they are read.
    mutable std::optional<std::string> valueUsedForPlural;
};

} // namespace Cindral::Dungeon::Data
