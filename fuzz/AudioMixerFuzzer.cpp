// Mixer assets as the resource store reads them, then driven: parameters set and cleared,
// snapshots blended over time.
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerReader.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "fuzz/support/Fuzz.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using KorvoFuzz::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    // A new scene for each input, made active before the mixer is built, so nothing set by one
    // input reaches the next.
    Engine::Scene scene(std::make_unique<Engine::FixedStepClock>());
    scene.MakeActive();
    std::string error;
    const auto mixer = Engine::AudioMixer::FromJson(Fuzz::Bytes(data, size), "Fuzz", "Audio/Fuzz.json", error);
    if (!mixer) {
        Fuzz::Require(!error.empty(), "a refused mixer says why");
        return 0;
    }
    Fuzz::Require(!mixer->FindMatchingGroups("").empty(), "a mixer has its master group");
    // Copied, so the loops below do not walk the mixer's own container while they change its
    // parameters.
    const std::vector<std::string> names(mixer->ParameterNames().begin(), mixer->ParameterNames().end());
    for (const std::string& name : names) {
        float value = 0;
        Fuzz::Require(mixer->GetFloat(name, value) && std::isfinite(value), "every parameter reads as a number");
        // Both values are extreme but finite: 1e30 is still well under the largest float, about
        // 3.4e38. They are not read back here.
        mixer->SetFloat(name, -200.0f);
        mixer->SetFloat(name, 1e30f);
    }
    std::vector<std::shared_ptr<Engine::AudioMixerSnapshot>> snapshots;
    for (const auto& group : mixer->FindMatchingGroups(""))
        Fuzz::Require(mixer->FindGroup(group->Path()) == group, "a group is found by its path");
    // Clearing comes before the blends, so that the last check is about what blending produces and
    // not about the extremes set above.
    for (const std::string& name : names) mixer->ClearFloat(name);
    // The mixer lists no snapshots; the asset does.
    const auto definition = Engine::AudioMixerReader::Parse(Fuzz::Bytes(data, size), error);
    Fuzz::Require(definition.has_value(), "an asset that made a mixer reads");
    for (const auto& snapshot : definition->snapshots) {
        auto found = mixer->FindSnapshot(snapshot.name);
        Fuzz::Require(found != nullptr, "every snapshot of the asset is in the mixer");
        snapshots.push_back(std::move(found));
    }
    for (const auto& snapshot : snapshots) {
        mixer->TransitionToSnapshot(*snapshot, 0.5f);
        // Advances 0.25 into a blend of 0.5, so each following transition begins while the one
        // before it is only halfway.
        mixer->Advance(0.25);
    }
    if (!snapshots.empty()) {
        // One equal weight for each snapshot; the two lists must have the same length.
        const std::vector<float> weights(snapshots.size(), 1.0f);
        mixer->TransitionToSnapshots(snapshots, weights, 2.0f);
        // Four steps of 0.75 add up to 3.0 against a blend of 2.0: the third step, at 2.25, passes
        // the end and the fourth runs on a finished blend.
        for (int i = 0; i < 4; ++i) mixer->Advance(0.75);
    }
    for (const std::string& name : names) {
        float value = 0;
        Fuzz::Require(mixer->GetFloat(name, value) && std::isfinite(value), "parameters stay numbers after blending");
    }
    return 0;
}
