/*
 * Shows one drive challenge on a tile. The setters store copies of the records and call
 * RefreshData, which derives the icon, title, detail line and check mark from the stored drive.
 * SetForPostSeason refreshes the same way and then swaps the normal background and icon for the
 * team's logo and colour. Parts come from SetParts and are each checked before use, so a template
 * may leave some out.
 */
#include "game/ui/items/ChallengeGridControlItem.h"

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routines.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/arcade/ChallengeIcons.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace Zorvex::Project::UI::Controls {

namespace {

std::string Upper(std::string text) {
    // The character passes through unsigned char because toupper is undefined for negative values,
    // which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

void ChallengeGridControlItem::SetParts(const Parts& parts) {
    _completedCheckmark = parts.completedCheckmark;
    _challengeTitle = parts.challengeTitle;
    _challengeDetail = parts.challengeDetail;
    _titleText = parts.titleText;
    _icons = parts.icons;
    _normalBG = parts.normalBG;
    _teamIcon = parts.teamIcon;
    _teamBG = parts.teamBG;
}

void ChallengeGridControlItem::OnControlCreate() {
    ButtonGridControlItem::OnControlCreate();
}

void ChallengeGridControlItem::OnControlDestroy() {
    ButtonGridControlItem::OnControlDestroy();
    if (!_loadingEnumerator.IsEmpty()) Engine::StopRoutine(_loadingEnumerator);
    _loadingEnumerator = {};
}

void ChallengeGridControlItem::SetDriveData(const Vimble::KorvoDriveData& drive) {
    _driveData = drive;
    RefreshData();
}

void ChallengeGridControlItem::SetGameData(const Vimble::KorvoTeamGameData& game) {
    _gameData = game;
    RefreshData();
}

// The base call stores the number that Reward() returns; the text is only its display and may be
// missing.
void ChallengeGridControlItem::SetReward(int32_t reward) {
    AnimatingGridControlItem::SetReward(reward);
    if (Engine::Text* value = ValueText()) value->SetText(std::to_string(reward));
}

// An empty or unknown ending, or one in another letter case, gets the last title. The results are
// string literals, so callers may keep the pointer.
const char* ChallengeGridControlItem::TitleFor(const std::string& endTransition) {
    if (endTransition == "FIELD_GOAL") return "FIELD GOAL";
    if (endTransition == "TOUCHDOWN") return "TOUCHDOWN";
    if (endTransition == "INTERCEPTION") return "INTERCEPTION";
    return "MARCH DOWN THE FIELD";
}

void ChallengeGridControlItem::RefreshData() {
    // Without a drive there is nothing to show (a game record set first waits for it).
    if (!_driveData) return;
    const Vimble::KorvoDriveData& drive = *_driveData;
    if (ChallengeIcons* icons = _icons.Get()) icons->SetIconForType(drive.EndTransition);
    if (Engine::Text* title = _challengeTitle.Get()) title->SetText(TitleFor(drive.EndTransition));
    if (Engine::Text* detail = _challengeDetail.Get()) {
        // Compared without regard to case, unlike TitleFor: "Interception" also hides the detail
        // line, though its title is the general one.
        const bool interception = Upper(drive.EndTransition) == "INTERCEPTION";
        detail->GetSceneObject().SetActive(!interception);
        // 45 yards and 6 plays read "45 Yards in 6 Plays". The text is left alone while hidden and
        // rewritten by the next refresh that shows it.
        if (!interception) detail->SetText(fmt::format("{0} Yards in {1} Plays", drive.Yards, drive.PlayCount));
    }
    MarkCompleted(drive.Completed);
}

// This hides the base method and does not override it, as that one is not virtual: a call through
// an AnimatingGridControlItem pointer switches the tabs and leaves the check mark alone.
void ChallengeGridControlItem::MarkCompleted(bool completed) {
    if (Engine::SceneObject* mark = _completedCheckmark.Get()) mark->SetActive(completed);
    // Updates the tile's own copy, so a later RefreshData keeps the mark as set here. The record
    // the caller passed to SetDriveData does not change.
    if (_driveData) _driveData->Completed = completed;
}

// Without a drive the refresh returns early, but the team look below is still applied. Nothing
// here switches back to the normal background, so a tile reused for an ordinary challenge needs
// that done separately.
void ChallengeGridControlItem::SetForPostSeason(const Vimble::KorvoTeamData& team) {
    RefreshData();
    if (ChallengeIcons* icons = _icons.Get()) icons->GetSceneObject().SetActive(false);
    if (Engine::SceneObject* background = _normalBG.Get()) background->SetActive(false);
    if (Engine::Image* icon = _teamIcon.Get()) {
        icon->GetSceneObject().SetActive(true);
        const std::string path = AssetPaths::Team::GetPathForTeamAsset(team.Abbreviation, AssetPaths::Team::Asset::Logo);
        // The root's GetAsset is this same load; going through it would make a root in a scene
        // that has none.
        if (auto logo = Engine::Resources::Load<Engine::Texture2D>(path))
            icon->SetSprite(Engine::Sprite::CreateWhole(std::move(logo)));
    }
    if (Engine::Image* background = _teamBG.Get()) {
        background->GetSceneObject().SetActive(true);
        background->SetColor(team.BackgroundColor.ToColor());
    }
}

} // namespace Zorvex::Project::UI::Controls
