// Animator controllers as the resource store reads them from JSON, then played.
#include "engine/anim/AnimatorControllerJson.h"
#include "fuzz/support/AnimatorWorkout.h"
#include "fuzz/support/Fuzz.h"

using KorvoFuzz::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    if (auto controller = Engine::AnimatorControllerJson::Parse(Fuzz::Text(data, size), "Animators/Fuzz"))
        KorvoFuzz::AnimatorWorkout::Run(std::move(controller));
    return 0;
}
