// The placeholder generator's output, checked against the game's own asset tables and data files:
// every path they name exists in the generated folder and decodes, and loops meet themselves.
#include "engine/audio/AudioClip.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/resources/ResourceStore.h"
#include "framework/utils/EnumTraits.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Zorvex::Project;

namespace {

// Copies the views into owned strings, so the table constants can share one list with paths that
// are formatted or read from JSON.
std::vector<std::string> Strings(std::initializer_list<std::string_view> paths) { return {paths.begin(), paths.end()}; }

// Takes a range of strings or string views: emplace_back builds the string in place, which
// push_back could not do from a view, as that conversion is explicit.
template <class Range>
void Append(std::vector<std::string>& out, const Range& paths) {
    for (const auto& p : paths) out.emplace_back(p);
}

// Counts through the enum by casting, so the clubs' values must run without gaps from 0 to
// TEAM_COUNT - 1.
std::vector<std::string> ClubAbbreviations() {
    std::vector<std::string> out;
    for (int32_t i = 0; i < UserDefines::TEAM_COUNT; ++i)
        out.emplace_back(UserDefines::TeamAbbreviation(static_cast<Team>(i)));
    return out;
}

// A file that is missing or malformed makes parse throw, which gtest reports as a failure of the
// test that asked for the list.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// The avatar's room themes, one record a file.
std::vector<nlohmann::json> RoomThemes() {
    // The folder is walked in no fixed order, so the order of the rooms, and of the paths made
    // from them, may differ between machines.
    std::vector<nlohmann::json> rooms;
    for (const auto& entry : fs::directory_iterator(Engine::ResourceStore::DefaultRoot() / "AvatarThemes"))
        if (entry.path().extension() == ".json") rooms.push_back(ReadJson(entry.path()));
    return rooms;
}

// Every picture the tables, the weekly files, the winter theme and the room themes name.
std::vector<std::string> PicturePaths() {
    using Icons = AssetPaths::Game::SuperPowersIcons;
    using Tutorial = AssetConstants::Tutorial;
    using FieldIcons = AssetPaths::UI::Fields::Icons;
    using FieldImages = AssetPaths::UI::Fields::Images;
    // Paths carry no extension: IsGenerated adds it for the file check, while the store is given
    // the bare path.
    std::vector<std::string> paths = Strings({
        Icons::FireIconPressed, Icons::FireIconNormal, Icons::FireIconDisabled, Icons::FireFillSprite,
        Icons::StealthIconPressed, Icons::StealthIconNormal, Icons::StealthIconDisabled, Icons::SpeedIconPressed,
        Icons::SpeedIconNormal, Icons::SpeedIconDisabled, Icons::SpeedFillSprite, Icons::InvisibleDefenseIconPressed,
        Icons::InvisibleDefenseIconNormal, Icons::InvisibleDefenseIconDisabled,
        AssetPaths::Game::InvisibleDefense::RadarRing,
        FieldIcons::Normal, FieldIcons::Halloween, FieldIcons::Thanksgiving, FieldIcons::FutureFootball,
        FieldIcons::WinterWonderland, FieldIcons::Quintar, FieldIcons::Velmorra,
        FieldImages::Normal, FieldImages::Halloween, FieldImages::Thanksgiving, FieldImages::FutureFootball,
        FieldImages::WinterWonderland, FieldImages::Quintar, FieldImages::Velmorra,
        "Teams/Players/img_dif_player_PRO_Ulmar", "Teams/Players/img_dif_player_PRO_Perrik",
        "Teams/Players/img_dif_skinWhite", "Teams/Players/img_dif_skinBrown", "Teams/Players/img_dif_skinBlack",
        AssetPaths::Hud::JoystickBase, AssetPaths::Hud::JoystickStick, AssetPaths::Hud::Chevron, AssetPaths::Hud::Arrow,
        AssetPaths::AvatarModel::ExpressionAtlas,
        AssetPaths::PhotoboothPictures::Backdrop, AssetPaths::PhotoboothPictures::PlaceholderMobile,
        AssetPaths::PhotoboothPictures::PlaceholderTablet,
    });
    using Sequence = std::span<const std::string_view>;
    // The span gives the tutorial arrays one common type whatever their lengths, so a single loop
    // can take them all. It only views the constants; Append makes the copies.
    for (const Sequence sequence :
         {Sequence(Tutorial::KickingImages), Sequence(Tutorial::RunningImages), Sequence(Tutorial::ThrowingImages),
          Sequence(Tutorial::InterceptionImages), Sequence(Tutorial::CatchingImages),
          Sequence(Tutorial::ThrowingAccuracyImages), Sequence(Tutorial::GhostRushImages),
          Sequence(Tutorial::FrozenTeammateFireballImages), Sequence(Tutorial::SnowballFightImages),
          Sequence(Tutorial::FlamingFootballMayhem), Sequence(Tutorial::QuickPassingImages),
          Sequence(Tutorial::UprightImages), Sequence(Tutorial::InvisibleDefense), Sequence(Tutorial::GiantKnockdown),
          Sequence(Tutorial::TheFieldIsGlue), Sequence(Tutorial::ConveyorBelts), Sequence(Tutorial::MovingEndZones),
          Sequence(Tutorial::RunningbackBodyguard)})
        Append(paths, sequence);
    Append(paths, AssetPaths::PhotoboothItems::GenericItems);
    Append(paths, AssetPaths::PowerFixtures::CountdownDigits);
    paths.emplace_back(AssetPaths::PowerFixtures::GenericIconEnabled);
    paths.emplace_back(AssetPaths::PowerFixtures::GenericIconDisabled);
    Append(paths, AssetPaths::Game::Props::Pictures);
    Append(paths, AssetPaths::Tutorials::Pictures);
    Append(paths, AssetPaths::Interface::Pictures);
    Append(paths, AssetPaths::Interface::Games);
    // The club's abbreviation fills the placeholder of each pattern: a club "ABC" gives
    // "Teams/TextLogos/ABC" and "Teams/Players/img_dif_player_ABC" among others.
    for (const std::string& club : ClubAbbreviations()) {
        // Goes through the enum's member list instead of naming the assets here, so a kind added
        // to the enum is checked for each club without a change to this test.
        for (const auto& member : Zorvex::Tandrel::EnumTraits<AssetPaths::Team::Asset>::Members)
            paths.push_back(AssetPaths::Team::GetPathForTeamAsset(club, member.value));
        // These patterns are only known at run time inside the loop, so fmt::runtime is needed to
        // get past the compile-time format check.
        for (const char* pattern : {"Teams/LargeLogosOnColor/{}", "Teams/TextLogos/{}", "Teams/Players/img_dif_player_{}",
                                    "Teams/Players/Bizarro/img_dif_player_bizarro_{}",
                                    "Teams/Players/Bizarro/img_dif_player_bizarro_skin_{}"})
            paths.push_back(fmt::format(fmt::runtime(pattern), club));
        for (const std::string_view pattern : AssetPaths::PhotoboothItems::TeamItems)
            paths.push_back(fmt::format(fmt::runtime(pattern), club));
    }
    // The data files come from the resource root and not from the generated folder: they say what
    // the game needs, and the tests then look for it in the generator's output.
    const fs::path resources = Engine::ResourceStore::DefaultRoot();
    for (const auto& entry : fs::directory_iterator(resources / "WeeklyChallenges")) {
        if (entry.path().extension() != ".json") continue;
        const nlohmann::json weekly = ReadJson(entry.path());
        // The weekly files name their pictures relative to the Images folder, hence the prefix. A
        // file without one of the two members makes at() throw, so it fails the test instead of
        // being skipped.
        for (const char* member : {"ImagePath", "ThumbnailPath"})
            paths.push_back("WeeklyChallenges/Images/" + weekly.at(member).get<std::string>());
    }
    const nlohmann::json winter = ReadJson(resources / "FieldThemes/WinterWonderland.json");
    // The winter theme's paths already start at the resource root and are taken as they stand,
    // unlike the weekly ones. The single textures come first, then the lists of skins.
    for (const char* member : {"topBar", "fieldTexture", "sidelineTexture", "fieldNumberTexture", "fieldPaintTexture"})
        paths.push_back(winter.at(member).get<std::string>());
    for (const char* list : {"skinTextures", "cheerleaderSkinTextures", "refereeSkinTextures"})
        for (const auto& path : winter.at(list)) paths.push_back(path.get<std::string>());
    for (const nlohmann::json& room : RoomThemes()) {
        // The two members of a room have different bases: the background is named relative to
        // z_Images, the thumbnail from the resource root. Giving both the same prefix would look
        // for files that are not there.
        paths.push_back("AvatarThemes/z_Images/" + room.at("mainBackgroundPath").get<std::string>());
        paths.push_back(room.at("thumbnail").get<std::string>());
    }
    return paths;
}

// The sound counterpart of PicturePaths, for the clips in the audio tables and the music of the
// room themes. Nothing removes duplicates, so a path that two tables or two rooms share is listed,
// and checked, twice.
std::vector<std::string> SoundPaths() {
    using A = AssetPaths::Audio;
    using G = A::Games;
    using P = A::SuperPowers;
    using M = A::WeeklyChallenges::FlamingFootballMayhem;
    std::vector<std::string> paths = Strings({
        A::UI_Click, A::UI_PageTurn, A::UI_RollOver, A::ViewAppear, A::ViewDisappear, A::TabAppear,
        A::SplashPageAppear, A::SplashPageDisappear, A::CoinPayoutStart, A::CoinPayoutLoop, A::BadgeUnlockReward,
        A::LootboxReveal, A::Entering_Photo_Booth, A::Flipping_Thru_Photos, A::FTUX_Generic_Button_Click,
        A::FTUX_Generic_Click, A::Great_Job, A::Interception_Green_Success, A::Interception_Red_Missed,
        A::Into_Game_Transition, A::Lootbox_TappingToBuy, A::More_Live_Challenges, A::Player_Breakdances,
        A::Player_Catch_01, A::Player_Does_HammerTime, A::Player_Tackled_01, A::Player_Tackled_02,
        A::Player_Throws_Ball_After_TD, A::Schedule_Tab_Close, A::Schedule_Tab_Open, A::Taking_Picture,
        P::SpeedStartSFX, P::SpeedEndSFX, P::DiceMissleShootSFX, P::DiceMisslePlayerImpactSFX,
        P::DiceMissleBlockImpactSFX, P::InvisibileSFXLoop, AssetPaths::PowerFixtures::FlightSFXLoop,
        G::General::AmbientCrowdStandardLoop, G::General::AmbientCrowdExcitedLoop, G::General::AmbientCrowdFail,
        G::General::AmbientCrowdMiss, G::General::AmbientCrowdSuccess, G::General::AmbientCrowdScore,
        G::General::WhistleEndOfPlay, G::UI::ButtonClick, G::UI::PlaySelectionAppear, G::UI::PlayOptionsWindowAppear,
        G::UI::PlayOptionsWindowDisappear, G::UI::PlayResultFail, G::UI::PlayResultSuccess,
        G::UI::PlayResultTextAppear, G::UI::PlayResultTextDisappear, G::UI::ScreenWipe, G::Ball::BallKicked,
        G::Ball::BallKickSnap, G::Ball::BallHut, G::Ball::BallSnap, G::Ball::BallThrow, G::Ball::BallCatch,
        G::Ball::BallBounce, G::Ball::PlayerTackled, G::Music::Loop1, G::Music::Loop2, G::Music::Loop3,
        G::Music::Loop4, G::Music::LandingPageLoop, M::FireBallEntry, M::Impact1, M::Impact2, M::CoinPickedUp,
        AssetPaths::SetPieces::Sounds::JetFlyby,
    });
    Append(paths, AssetPaths::PersistentSFXAudioClips);
    // Room music is optional: a missing member reads as an empty string, and both cases are left
    // out, since an empty path would be looked up as a file called ".wav".
    for (const nlohmann::json& room : RoomThemes())
        if (const std::string music = room.value("menuMusicPath", ""); !music.empty()) paths.push_back(music);
    return paths;
}

// Looks at the generated folder directly, because a successful load by the store does not tell
// which folder the file came from. The extension is joined to the name before the path is built,
// and a missing file gives false, not an exception.
bool IsGenerated(const std::string& path, const char* extension) {
    return fs::is_regular_file(Engine::ResourceStore::DefaultGeneratedRoot() / (path + extension));
}

// A missing file is recorded and the run goes on, so one run can list several. A failed load ends
// the test at that path, because the lines after it read through the texture.
TEST(GeneratedAssets, EveryPictureTheGameNamesIsGeneratedAndDecodes) {
    Engine::ResourceStore store;
    for (const std::string& path : PicturePaths()) {
        EXPECT_TRUE(IsGenerated(path, ".png")) << path;
        const auto texture = store.Load<Engine::Texture2D>(path);
        ASSERT_NE(texture, nullptr) << path;
        // Not a blank: some pixel is visible and the picture is not one flat colour.
        const auto pixels = texture->RawPixels();
        // An empty picture fails here, as any_of over nothing is false; for the same reason the
        // next check never touches pixels[0] in that case.
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](const Engine::Color32& p) { return p.a > 0; })) << path;
        // Compares whole colours, alpha included, with the first pixel: a white shape on
        // transparent white counts as a picture, while a single opaque colour from edge to edge
        // does not.
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [&](const Engine::Color32& p) { return !(p == pixels[0]); }))
            << path;
        // Has the store drop the picture before the next is loaded, so the decoded pictures of the
        // whole list do not pile up in it. The pixels are not read after this.
        store.Unload(path);
    }
}

// Uses the same split as the picture test: expectations collect failures over the list, and only a
// clip that does not load stops it.
TEST(GeneratedAssets, EverySoundTheGameNamesIsGeneratedDecodesAndIsHeard) {
    Engine::ResourceStore store;
    for (const std::string& path : SoundPaths()) {
        EXPECT_TRUE(IsGenerated(path, ".wav")) << path;
        const auto clip = store.Load<Engine::AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->Length(), 0.02f) << path;
        const auto samples = clip->Samples();
        // The largest sample by magnitude, whichever its sign: 0.1, -0.5, 0.3 picks -0.5 and gives
        // a peak of 0.5. A plain maximum would answer 0.3 and miss the negative swing.
        const float peak = std::abs(*std::max_element(samples.begin(), samples.end(),
                                                      [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 0.2f) << path << " is nearly silent";
        // The bound is strict, so a clip that touches full scale even once counts as clipping; a
        // generated sound has to peak between 0.2 and 1.0, both excluded.
        EXPECT_LT(peak, 1.0f) << path << " clips";
    }
}

// A loop played over and over must not click where its end meets its start: the jump there is no
// bigger than the clip's own largest steps between neighbouring samples.
TEST(GeneratedAssets, LoopsMeetThemselvesWithoutAClick) {
    Engine::ResourceStore store;
    int loops = 0;
    for (const std::string& path : SoundPaths()) {
        // Loops are recognised by the end of their path alone, upper case included. A looping
        // sound named otherwise is passed over here, so a new one needs one of these endings to be
        // tested.
        if (!path.ends_with("_LOOP") && !path.ends_with("LOOP_1")) continue;
        ++loops;
        const auto clip = store.Load<Engine::AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        const auto samples = clip->Samples();
        ASSERT_GT(samples.size(), 1000u) << path;
        std::vector<float> steps;
        // The size of each step between neighbours, sign dropped: n samples give n - 1 steps.
        for (size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
        std::sort(steps.begin(), steps.end());
        // The step that about 99.9 percent of the others do not exceed. For 44100 samples there
        // are 44099 steps and the index is 44054, which leaves 44 larger ones above it, so a few
        // stray jumps inside the clip cannot raise the limit. Multiplying before dividing keeps
        // the precision of the whole-number arithmetic.
        const float usual = steps[steps.size() * 999 / 1000];
        // Playback goes from the last sample straight to the first, so this difference is the step
        // heard at the wrap.
        const float seam = std::abs(samples.front() - samples.back());
        EXPECT_LE(seam, usual) << path << ": the loop jumps by " << seam << " where it wraps";
        // And it does not fade to silence at the seam, which would be heard as a gap.
        auto level = [&](size_t from) {
            // Root mean square over 2205 samples. Squaring keeps positive and negative halves of a
            // wave from cancelling, and a window this long means that a wave merely crossing zero
            // at the seam is not taken for silence.
            float sum = 0;
            for (size_t i = from; i < from + 2205; ++i) sum += samples[i] * samples[i];
            return std::sqrt(sum / 2205);
        };
        EXPECT_GT(level(0), 0.01f) << path << " starts silent";
        // The last window ends exactly at the final sample, as the first one begins at sample 0,
        // so together they cover both sides of the seam.
        EXPECT_GT(level(samples.size() - 2205), 0.01f) << path << " ends silent";
    }
    // Guards the name filter: if the endings stopped matching, the loop above would check nothing
    // and the test would still pass. It counts list entries, not distinct files.
    EXPECT_GE(loops, 5);
}

} // namespace
