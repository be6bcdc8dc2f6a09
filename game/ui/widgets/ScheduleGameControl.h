#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>
#include <string_view>

namespace Engine {
class Image;
class Text;
}
namespace Zorvex::Vimble {
struct KorvoTeamData;
struct KorvoTeamGameData;
}

// One scheduled league game: both teams' names, logos and colours, the result once final, the
// date, kick-off time and week.
class ScheduleGameControl : public Engine::Component {
public:
    static constexpr Engine::Color Yellow{1.0f, 0.922f, 0.016f, 1.0f};
    static constexpr Engine::Color WeekRed{1.0f, 0.0f, 0.0f, 1.0f};
    // Teams whose accent colour does not read on the tile: their time text is black.
    static constexpr std::array<std::string_view, 6> ColorChangeTeams{"CDR", "GLM", "MSC", "PEL", "TRM", "YAR"};

    Engine::Ref<Engine::Text> dateText, timeText, scoreText;
    Engine::Ref<Engine::Text> homeTeamFirstNameText, homeTeamLastNameText;
    Engine::Ref<Engine::Text> awayTeamFirstNameText, awayTeamLastNameText;
    Engine::Ref<Engine::Text> weekText;
    Engine::Ref<Engine::Image> homeTeamIcon, awayTeamIcon;
    Engine::Ref<Engine::Image> topBackground, bottomBackground, weekBackgroundImage;

    // "WIN", "LOST" or "TIE" for the selected team (by abbreviation) in a final game.
    static std::string ResultWord(const Zorvex::Vimble::KorvoTeamGameData& game, const Zorvex::Vimble::KorvoTeamData& home,
                                  const Zorvex::Vimble::KorvoTeamData& visitors, std::string_view selectedTeam);
    // "WEEK 5" for the regular season, else the season type as stored and the week.
    static std::string WeekLabel(const Zorvex::Vimble::KorvoTeamGameData& game);

    // Fills the tile. A visiting team the league table does not know leaves the tile as it was.
    void SetGame(const Zorvex::Vimble::KorvoTeamGameData& data, const Zorvex::Vimble::KorvoTeamData& homeTeam);
    void SetAsCurrentWeek();

    void OnCreate() override;
};
