/*
 * Reads a game's goal list from JSON in three layers. Load fetches the resource and passes it to
 * FromJson, which calls ReadJson and turns its exceptions into a logged null. ReadJson does the
 * checking, so a mode that comes out of it has at least one goal.
 */
#include "game/data/catalogue/ChallengeGameMode.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/records/RecordJsonError.h"
#include "game/data/records/UnknownMembers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Zorvex::Project {

namespace {

constexpr std::string_view GOALS = "useableGoals";

} // namespace

ChallengeGameMode ChallengeGameMode::ReadJson(const nlohmann::ordered_json& json, UnknownMembers* unknown) {
    if (!json.is_object()) throw RecordJsonError("", "expected an object");
    // Runs before the checks, so unknown names are noted even if the object is then refused.
    for (const auto& item : json.items())
        if (item.key() != GOALS) UnknownMembers::Note(unknown, item.key());
    const auto goals = json.find(std::string(GOALS));
    if (goals == json.end()) throw RecordJsonError(std::string(GOALS), "missing");
    if (!goals->is_array()) throw RecordJsonError(std::string(GOALS), "expected an array");
    // Refusing an empty list here lets ChallengeManager pick from the goals without testing for
    // one.
    if (goals->empty()) throw RecordJsonError(std::string(GOALS), "no usable goal to pick from");

    ChallengeGameMode mode;
    mode.useableGoals.reserve(goals->size());
    const UnknownMembers::Scope withinGoals(unknown, GOALS);
    for (size_t i = 0; i < goals->size(); ++i) {
        // Declared before the scope that receives it, so the text outlives that scope.
        const std::string index = fmt::format("[{0}]", i);
        const UnknownMembers::Scope withinGoal(unknown, index);
        try {
            mode.useableGoals.push_back(ChallengeGoalData::ReadJson((*goals)[i], unknown));
        } catch (const RecordJsonError& error) {
            // The path grows from the inside out, so the index goes on before the member name:
            // "goalType" becomes "[2].goalType", then "useableGoals[2].goalType". One bad goal
            // fails the whole list.
            throw error.Within(index).Within(GOALS);
        }
    }
    return mode;
}

std::shared_ptr<const ChallengeGameMode> ChallengeGameMode::FromJson(const nlohmann::ordered_json& json,
                                                                     std::string_view source) {
    UnknownMembers unknown;
    try {
        auto mode = std::make_shared<const ChallengeGameMode>(ReadJson(json, &unknown));
        // Reached only when reading succeeded; for refused input just the error is logged.
        unknown.Report(fmt::format("ChallengeGameMode: {0}", source));
        return mode;
    } catch (const RecordJsonError& error) {
        Engine::Log::Error(fmt::format("ChallengeGameMode: {0}: {1}", source, error.what()));
        return nullptr;
    }
}

std::shared_ptr<const ChallengeGameMode> ChallengeGameMode::Load(std::string_view path) {
    const auto json = Engine::Resources::LoadJson(path);
    if (!json) {
        Engine::Log::Error(fmt::format("ChallengeGameMode: no goal list at '{0}'", path));
        return nullptr;
    }
    auto mode = FromJson(*json, fmt::format("{0}.json", path));
    // Comes after FromJson, which still reads the parsed file. FromJson returns null for an
    // invalid list, so the file is let go in that case too.
    Engine::Resources::Unload(path);
    return mode;
}

} // namespace Zorvex::Project
