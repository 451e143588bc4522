#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {

class GameObject;

// Fades, disables and makes click-through a whole subtree: its alpha multiplies the alpha
// of every graphic under it, a non-interactable group makes its selectables read as not
// interactable, and with blocksRaycasts off its graphics are skipped by the pointer's ray
// casts. Groups nest (factors multiply) unless one ignores its parents.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the enabled groups on `object` and above it make of it.
    static Effect EffectOn(const GameObject* object);

    void LoadFields(const FieldReader& fields) override;

protected:
    // The frame's graphic order keeps the enabled ones.
    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Brasswick::Engine
