/*
 * Turns stored preferences, table indices and random draws into the values that dress an avatar.
 * Stored texts are read afresh on each call and pass through ParseHtmlColor, and a missing or
 * malformed one ends in a fixed default. The class keeps no state of its own; random looks share
 * one named stream.
 */
#include "game/avatar/spawners/AvatarLook.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/PrefsManager.h"
#include "framework/utils/EnumUtils.h"
#include "framework/utils/HexColorParser.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

#include <algorithm>

namespace Zorvex::Project {

std::optional<Engine::Color> AvatarLook::ParseHtmlColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text.front() != '#' || text.find('#', 1) != std::string_view::npos) return std::nullopt;
    // "#faa27eff" has nine characters, so four pairs are read: 250, 162, 126 and 255. A text of
    // seven characters gives three pairs, and the alpha is then what ReadPairs left in the fourth
    // place.
    const size_t pairs = (text.size() - 1) / 2;
    const auto bytes = Tandrel::HexColorParser::ReadPairs(text, pairs);
    if (!bytes) return std::nullopt;
    return Engine::Color32((*bytes)[0], (*bytes)[1], (*bytes)[2], (*bytes)[3]).ToColor();
}

std::string AvatarLook::Stored(std::string_view key, std::string_view fallback) {
    // The preferences manager wins when there is one; otherwise the active scene's store is asked,
    // and without either the caller's fallback is returned.
    if (const GameController* root = GameController::Instance())
        if (const Tandrel::PrefsManager* prefs = root->PrefsManager()) return prefs->GetString(key, fallback);
    const Engine::Scene* scene = Engine::Scene::TryActive();
    const Engine::PrefsStore* store = scene ? scene->FindService<Engine::PrefsStore>() : nullptr;
    return store ? store->GetString(key, fallback) : std::string(fallback);
}

std::string AvatarLook::StoredCostume() { return Stored(UserDefines::Keys::AvatarCostume, DefaultCostume); }

Engine::Color AvatarLook::StoredSkinTone() {
    // A missing key yields the default text, which parses like any other; value_or covers a stored
    // text that is not a colour.
    return ParseHtmlColor(Stored(UserDefines::Keys::AvatarSkinTone, SkinDefaultText)).value_or(SkinDefault.ToColor());
}

Engine::Color AvatarLook::StoredHairColor() {
    return ParseHtmlColor(Stored(UserDefines::Keys::AvatarHairColor, HairDefaultText)).value_or(HairDefault.ToColor());
}

std::string AvatarLook::SelectedTeam() {
    const GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    const DataManager::TeamData* team = data ? data->GetSelectedTeam() : nullptr;
    return team ? team->Abbreviation : std::string();
}

int32_t AvatarLook::ClampIndex(int32_t index, size_t tableSize) {
    // An empty table would make the upper bound -1, below the lower one, which std::clamp does not
    // allow. For a table of 10, index 12 becomes 9 and -3 becomes 0.
    if (tableSize == 0) return 0;
    return std::clamp(index, 0, static_cast<int32_t>(tableSize) - 1);
}

Engine::Color AvatarLook::SkinColor(int32_t index) {
    const auto& table = UserDefines::AvatarSkinColorMappings();
    // Emptiness is tested here because ClampIndex answers 0 for an empty table, and element 0
    // would not exist.
    return table.empty() ? SkinDefault.ToColor() : table[static_cast<size_t>(ClampIndex(index, table.size()))];
}

Engine::Color AvatarLook::HairColor(int32_t index) {
    const auto& table = UserDefines::AvatarHairColorMappings();
    return table.empty() ? HairDefault.ToColor() : table[static_cast<size_t>(ClampIndex(index, table.size()))];
}

std::string AvatarLook::TeamName(int32_t team) {
    const auto name = Tandrel::EnumUtils::GetName(static_cast<UserDefines::Team>(team));
    return name ? std::string(*name) : std::string();
}

std::string AvatarLook::RandomTeam(Engine::Random& random) { return TeamName(random.Range(0, UserDefines::TEAM_COUNT)); }

std::string_view AvatarLook::RandomGender(Engine::Random& random) { return random.Range(0, 2) == 0 ? "Boy" : "Girl"; }

// Returned by reference, so a draw by one caller moves the sequence on for the next.
Engine::Random& AvatarLook::Random() { return Engine::Random::Stream(RandomStream); }

} // namespace Zorvex::Project
