#pragma once

#include <string_view>

namespace Brasswick::Engine {
class FieldReader;
}

namespace Brasswick::UI {

class IUiButtonEffect;

// Base of what an effect shows for one button state. Plain data, owned by its effect.
class UiButtonEffectData {
public:
    virtual ~UiButtonEffectData() = default;

    // The effect that last fetched this record.
    IUiButtonEffect* buttonEffect = nullptr;

    UiButtonEffectData& SetButtonEffect(IUiButtonEffect* effect)
    {
        buttonEffect = effect;
        return *this;
    }
    // Editor display condition of a field; every field shows.
    bool CheckCondition(std::string_view /*fieldName*/) const { return true; }

    // Reads the record's own fields; missing ones keep their defaults.
    virtual void LoadFields(const Engine::FieldReader& /*fields*/) {}
};

} // namespace Brasswick::UI
