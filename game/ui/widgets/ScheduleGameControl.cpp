/*
 * Fills a schedule entry for one game: both teams, the result, date, time and week. SetGame looks
 * up the visiting team and the player's selected team through the GameController's data manager;
 * the visiting team is required, while the selected one affects the result word and some colours.
 * ResultWord and WeekLabel build their strings from the arguments alone. SetAsCurrentWeek just
 * recolours the week label and its background.
 */
#include "game/ui/widgets/ScheduleGameControl.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/ILocaleDates.h"
#include "engine/platform/PlatformService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/KorvoTeamData.h"
#include "game/data/records/KorvoTeamGameData.h"
#include "game/shell/GameController.h"
#include "game/ui/widgets/TeamWidgetSupport.h"

#include <fmt/format.h>

using Zorvex::Project::AssetPaths;
using Zorvex::Project::GameController;
using Zorvex::Vimble::KorvoTeamData;
using Zorvex::Vimble::KorvoTeamGameData;
namespace Teams = Zorvex::Project::UI::TeamWidgets;

void ScheduleGameControl::OnCreate() {
    if (Engine::Text* score = scoreText.Get()) score->GetSceneObject().SetActive(false);
}

std::string ScheduleGameControl::ResultWord(const KorvoTeamGameData& game, const KorvoTeamData& home, const KorvoTeamData& visitors,
                                            std::string_view selectedTeam) {
    // Ties are settled first, so below a home side that didn't win means the visitors did. At
    // 21-17 the home team's followers read WIN and the visitors' read LOST.
    if (game.HomeTeamScore == game.VisitorTeamScore) return "TIE";
    const bool homeWon = game.HomeTeamScore > game.VisitorTeamScore;
    const bool selectedWon = (home.Abbreviation == selectedTeam && homeWon) || (visitors.Abbreviation == selectedTeam && !homeWon);
    return selectedWon ? "WIN" : "LOST";
}

std::string ScheduleGameControl::WeekLabel(const KorvoTeamGameData& game) {
    // "Reg" with week 3 gives "WEEK 3"; another season type keeps its own spelling, so "Post" with
    // week 1 gives "Post 1".
    const std::string season = Teams::Upper(game.SeasonType) == "REG" ? std::string("WEEK") : game.SeasonType;
    return fmt::format("{} {}", season, game.Week);
}

void ScheduleGameControl::SetGame(const KorvoTeamGameData& data, const KorvoTeamData& homeTeam) {
    GameController* root = GameController::Instance();
    Zorvex::Project::DataManager* manager = root ? root->DataManager() : nullptr;
    if (!manager) return;
    const KorvoTeamData* selected = manager->GetSelectedTeam();
    const KorvoTeamData* visitors = manager->GetTeamDataByID(data.VisitorsTeamId);
    // Checked before any widget is touched, so a failed lookup leaves the entry as it was instead
    // of half filled.
    if (!visitors) {
        Engine::Log::Warning("[ScheduleGameControl] SetGame- no league team for the visiting side of " + data.GameId.ToString());
        return;
    }
    // Each widget is checked by itself, so a template may leave some of them out.
    auto fillSide = [](const KorvoTeamData& team, Engine::Image* icon, Engine::Text* first, Engine::Text* last, Engine::Image* background) {
        Teams::ShowTeamAsset(icon, team.Abbreviation, AssetPaths::Team::Asset::SmallLogo);
        if (first) first->SetText(Teams::Upper(team.City));
        if (last) last->SetText(Teams::Upper(team.NickName));
        if (background) background->SetColor(team.BackgroundColor.ToColor());
    };
    // The home team takes the top background and the visitors the bottom one.
    fillSide(homeTeam, homeTeamIcon.Get(), homeTeamFirstNameText.Get(), homeTeamLastNameText.Get(), topBackground.Get());
    fillSide(*visitors, awayTeamIcon.Get(), awayTeamFirstNameText.Get(), awayTeamLastNameText.Get(), bottomBackground.Get());

    if (Engine::Text* score = scoreText.Get()) {
        const bool final = Teams::Upper(data.Phase) == "FINAL";
        if (final) {
            const std::string word = ResultWord(data, homeTeam, *visitors, selected ? std::string_view(selected->Abbreviation) : std::string_view());
            // The home score comes first whichever team is selected, so a win for the visitors can
            // read WIN above 17-21.
            score->SetText(fmt::format("{} \n {}-{}", word, data.HomeTeamScore, data.VisitorTeamScore));
            score->SetColor(Yellow);
        }
        // Set on each call, so an entry reused for a game that isn't final hides the earlier
        // result.
        score->GetSceneObject().SetActive(final);
    }

    const Engine::ILocaleDates& dates = Engine::PlatformService<Engine::ILocaleDates>(GetScene());
    if (Engine::Text* date = dateText.Get()) {
        date->SetText(Teams::Upper(dates.DayMonthDay(data.GameTime)));
        // Without a selected team the text keeps the colour it has.
        if (selected) date->SetColor(selected->BackgroundColor.ToColor());
    }
    if (Engine::Text* time = timeText.Get()) {
        time->SetText(fmt::format("{} {}", dates.HourMinute(data.GameTime), dates.TimeZoneName()));
        bool black = false;
        // One match is enough, and an entry counts when it occurs anywhere within the
        // abbreviation. Black then takes the place of the team's accent colour.
        if (selected)
            for (const std::string_view team : ColorChangeTeams) black = black || selected->Abbreviation.find(team) != std::string::npos;
        if (black)
            time->SetColor(Engine::Color::Black());
        else if (selected)
            time->SetColor(selected->AccentColor.ToColor());
    }
    if (Engine::Text* week = weekText.Get()) week->SetText(WeekLabel(data));
}

// SetGame changes the week's text but not its colour, so the two may be called in either order.
// Neither puts the earlier colours back.
void ScheduleGameControl::SetAsCurrentWeek() {
    if (Engine::Image* background = weekBackgroundImage.Get()) background->SetColor(WeekRed);
    if (Engine::Text* week = weekText.Get()) week->SetColor(Yellow);
}
