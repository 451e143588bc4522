#pragma once

namespace Cindral::Scene {

// A value moving from a start to an end over a time, eased by one of six curves. The setters
// refuse what would make the interpolation meaningless (start equal to end, a time of 0 or
// less): they log an error and keep the field as it was.
class LerpedFloat {
public:
    enum class INTERPOLATION_TYPE { LINEAR = 0, EASE_IN = 1, EASE_OUT = 2, QUAD = 3, SMOOTH_STEP = 4, SMOOTHER_STEP = 5 };

    LerpedFloat() = default;
    LerpedFloat(float start, float end, float time, INTERPOLATION_TYPE type);

    float StartValue() const { return _startValue; }
    void SetStartValue(float value);
    float EndValue() const { return _endValue; }
    void SetEndValue(float value);
    float LerpTime() const { return _lerpTime; }
    void SetLerpTime(float value);
    INTERPOLATION_TYPE Type() const { return _type; }
    void SetType(INTERPOLATION_TYPE value) { _type = value; }
    float CurrentValue() const { return _currentValue; }

    float Completion() const;
    bool IsFinished() const { return _currentValue == _endValue; }

    // `t` (0..1) eased by the type; an unknown type is linear.
    static float Ease(INTERPOLATION_TYPE type, float t);

    float UpdateCurrentValue(float deltaTime);
    void RestartLerp();
    void EndLerp();
    void InvertLerp();
    bool StartNewLerpFromCurrentValue(float newEnd);

private:
    float _currentValue = 0.0f;
    float _startValue = 0.0f;
    float _endValue = 1.0f;
    float _lerpTime = 1.0f;
    INTERPOLATION_TYPE _type = INTERPOLATION_TYPE::LINEAR;
    float _currentLerpTime = 0.0f;
};

} // namespace Cindral::Scene
