// Single animation clip files as the resource store reads them, then played in a controller of
// their own.
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "fuzz/support/AnimatorWorkout.h"
#include "fuzz/support/Fuzz.h"

#include <memory>

using KorvoFuzz::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    const auto clip = Engine::AnimatorControllerJson::ParseClip(Fuzz::Text(data, size), "Animations/Fuzz");
    if (!clip) return 0;
    auto controller = std::make_shared<Engine::AnimatorController>("Fuzz");
    // Under a name of our own: a clip file's name may be longer than a controller allows.
    const auto copy = controller->AddClip("Clip", clip->Length(), clip->IsLooping());
    Fuzz::Require(copy != nullptr, "a clip that loaded is a clip a controller takes");
    for (const auto& e : clip->Events()) Fuzz::Require(copy->AddEvent(e), "the events of a clip that loaded are taken");
    controller->AddState(controller->AddLayer("Base Layer"), "Play", "Clip");
    KorvoFuzz::AnimatorWorkout::Run(std::move(controller));
    return 0;
}
