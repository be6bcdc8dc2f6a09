/*
 * Maps an easing curve and a progress value to an eased fraction through a table of function
 * pointers built from tweeny's easings. Evaluate checks the enum value, settles both ends itself
 * and calls the table only for progress strictly between them. EaseName reads a parallel table of
 * names and shares the same validity check.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Log.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>
#include <string>

namespace Engine {

namespace {

using Curve = float (*)(float);

// The argument serves only to deduce the easing type, whose run is static. The lambda captures
// nothing, so it converts to a plain function pointer; running from 0 to 1 makes the result a
// fraction.
template <class TEasing>
constexpr Curve From(const TEasing&) {
    return [](float t) { return TEasing::run(t, 0.0f, 1.0f); };
}

using E = tweeny::easing;

// Indexed by Ease; the static_assert below keeps the table and the enum in step.
constexpr std::array<Curve, static_cast<size_t>(Ease::Count)> Curves{
    From(E::linear),
    From(E::quadraticIn), From(E::quadraticOut), From(E::quadraticInOut),
    From(E::cubicIn), From(E::cubicOut), From(E::cubicInOut),
    From(E::quarticIn), From(E::quarticOut), From(E::quarticInOut),
    From(E::quinticIn), From(E::quinticOut), From(E::quinticInOut),
    From(E::sinusoidalIn), From(E::sinusoidalOut), From(E::sinusoidalInOut),
    From(E::exponentialIn), From(E::exponentialOut), From(E::exponentialInOut),
    From(E::circularIn), From(E::circularOut), From(E::circularInOut),
    From(E::backIn), From(E::backOut), From(E::backInOut),
    From(E::bounceIn), From(E::bounceOut), From(E::bounceInOut),
    From(E::elasticIn), From(E::elasticOut), From(E::elasticInOut),
};

// Indexed by Ease as well, so a new curve needs its entry at the same position here, in Curves and
// in the enum.
constexpr std::array<std::string_view, static_cast<size_t>(Ease::Count)> Names{
    "Linear",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InSine", "OutSine", "InOutSine",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
    "InElastic", "OutElastic", "InOutElastic",
};

static_assert(Curves.size() == Names.size());

// Ease::Count is 31, the size of the tables, so it is refused like any larger value.
bool IsValid(Ease ease) { return static_cast<size_t>(ease) < Curves.size(); }

} // namespace

float Evaluate(Ease ease, float t) {
    if (!IsValid(ease)) {
        Log::Once(LogLevel::Error, "tween.ease.invalid",
                  "Evaluate: unknown ease " + std::to_string(static_cast<int>(ease)) + "; using Linear");
        ease = Ease::Linear;
    }
    // The exponential curves miss their ends by 2^-10 as written; pin both ends for every curve.
    if (!(t > 0.0f)) return 0.0f;
    // NaN has already returned 0 above, as it fails t > 0, so the curves see only 0 < t < 1.
    if (t >= 1.0f) return 1.0f;
    return Curves[static_cast<size_t>(ease)](t);
}

std::string_view EaseName(Ease ease) { return IsValid(ease) ? Names[static_cast<size_t>(ease)] : "Unknown"; }

} // namespace Engine
