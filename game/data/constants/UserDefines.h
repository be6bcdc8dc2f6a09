/*
 * Holds the shared vocabulary that game code, saved preferences, asset names and analytics have to
 * agree on, as enums with explicit numbers and as text constants. The EnumTraits tables at the end
 * pair each enumerator with its name, and such names then serve as asset names, flag keys or
 * stored values. The key builders turn a week and an id, or an enumerator, into a key of the same
 * preferences store that the fixed keys address. A changed text can therefore cut the link to data
 * already saved, and a new enumerator also needs a row in its table.
 */
#pragma once

#include "engine/core/Color.h"
#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

// Definitions every subsystem shares: the game, team, gender, power and animation enumerations,
// the keys of the preferences store, the analytics names and the fixed avatar tables. Nothing here
// changes at run time; the tables are built on first use.
class UserDefines {
public:
    // Deleted because the class holds only static members and nested types, so an object would
    // carry no state. Being a class rather than a namespace, it can still be the source of the
    // short aliases declared after it.
    UserDefines() = delete;

    // Two flat amounts, 25 for a first time and 10 for a replay. Nothing here records whether a
    // challenge has been played, so the caller has to know that before it picks one of them.
    static constexpr int32_t LIVE_CHALLENGE_FIRST_TIME_REWARD = 25;
    static constexpr int32_t LIVE_CHALLENGE_REPLAY_REWARD = 10;

    // The names double as asset names ("PN" + name) and tutorial-flag keys.
    enum class ChallengeType : int32_t {
        // Numbers 0 to 19 run without a gap. The values 8 to 19 are the twelve games that have a
        // *_PlayedBefore member in AnalyticsWeeklyChallengesKeys; 0 to 7 have none there.
        Kicking = 0,
        Throwing = 1,
        Running = 2,
        Drive = 3,
        ThrowingAccuracy = 4,
        Catching = 5,
        Interception = 6,
        Tutorial = 7,
        GhostRush = 8,
        FrozenTeammateFireball = 9,
        // The small f in "fight" is part of the name, so the asset name built from it is
        // "PNSnowballfight". The analytics texts write "SnowballFight" instead, and a
        // case-sensitive comparison treats the two as different.
        Snowballfight = 10,
        FlamingFootballMayhem = 11,
        QuickPassing = 12,
        InvisibleDefense = 13,
        Upright = 14,
        GiantKnockdown = 15,
        TheFieldIsGlue = 16,
        ConveyorBelts = 17,
        MovingEndZones = 18,
        RunningbackBodyguard = 19,
    };

    enum class Gender : int32_t { Generic = 0, Girl = 1, Boy = 2 };

    // "Invisiblity" is stored and used in asset names letter for letter.
    enum class PowerupType : int32_t {
        // Zero stands for no power, so a value-initialised PowerupType{} means that none is set.
        NONE = 0,
        Speed = 1,
        Flight = 2,
        Fireballs = 3,
        Invisiblity = 4,
        Stealth = 5,
        // This name and InvisibleDefense also occur in ChallengeType, but with other numbers: 6
        // and 7 here, 9 and 13 there. Going from one enum to the other has to be done by name or
        // by an explicit mapping; a cast of the number would land on an unrelated value.
        FrozenTeammateFireball = 6,
        InvisibleDefense = 7,
    };

    enum class AvatarPose : int32_t {
        // Several names recur in AvatarAnimation under different numbers: HandsOnHips is 4 here
        // and 7 there, Cheer 8 and 97, Airplane 12 and 21. Only Idle is 0 in both, so a pose
        // number must not be handed on as an animation number.
        Idle = 0,
        ArmsUp = 1,
        Dab = 2,
        ArmsCrossedSide = 3,
        HandsOnHips = 4,
        LyingDown = 5,
        ArmsCrossed = 6,
        Casual = 7,
        Cheer = 8,
        Handstand = 9,
        AirplaneUp = 10,
        Wave = 11,
        Airplane = 12,
    };

    enum class VirtualCameraTypes : int32_t {
        // The numbers do not follow the order in which DanceMoves lists its identifiers, and some
        // names differ as well (Throw here, CameraThrow there). Going from a move to a camera
        // therefore needs an explicit mapping, not a shared position.
        DanceCreator = 0,
        AirGuitar = 1,
        BalanceBall = 2,
        BigSpike = 3,
        Dab = 4,
        HammerDance = 5,
        Windmill = 6,
        Splits = 7,
        Crane = 8,
        Celebrate = 9,
        Throw = 10,
    };

    // Coin amounts of the daily check-in.
    enum class CheckinReward : int32_t { FirstTime = 300, Base = 30, Increment = 5, IncRange = 10 };

    enum class UITimedThemeColors : int32_t {
        // Zero is the fallback name, so a field that was zero-initialised reads as Default and not
        // as one of the themed colours.
        Default = 0,
        MainColor = 1,
        AlternateColor = 2,
        MainTextColor = 3,
        SubTextColor = 4,
        JoystickRingColor = 5,
        StartPlayColor = 6,
        ButtonIconColor = 7,
    };

    enum class UITimedThemeSprites : int32_t {
        // As with the colours, zero means Default. The two enums number their entries
        // independently: 1 is TopBar here but MainColor there.
        Default = 0,
        TopBar = 1,
        NineSliceModal = 2,
        NineSliceShadow = 3,
        NineSliceButton = 4,
        MenuAvatarWall = 5,
        MenuAvatarFloor = 6,
        // The spelling "Aracde" is repeated letter for letter in the name table. Text that has to
        // match this entry must use the same spelling, and a rename has to change both places
        // together.
        MenuAracdeTile = 7,
        MenuChallengeTile = 8,
    };

    // The avatar's animator reads the number as its "AnimState" parameter, hence the gap after 31.
    enum class AvatarAnimation : int32_t {
        // The numbers are part of the contract with the animator, so an entry can be moved in this
        // list but not renumbered unless the animator's conditions change with it.
        Idle = 0,
        BackpackDance = 1,
        BigReveal3 = 2,
        KickGround = 3,
        LookAround = 4,
        DoubleJump = 5,
        FistPump = 6,
        HandsOnHips = 7,
        JumpTwirl = 8,
        PopAndLock = 9,
        RunningMan = 10,
        SingleJump = 11,
        SpinJump = 12,
        Thinking = 13,
        HandStand = 14,
        Flip = 15,
        BreakDance = 16,
        Poke = 17,
        ShootDance = 18,
        HandsToFace = 19,
        KnockedOver = 20,
        Airplane = 21,
        Phone = 22,
        Selfie = 23,
        NewLook = 24,
        BackFlip = 25,
        DoubleBackFlip = 26,
        GreetWave = 27,
        HypeUp = 28,
        SnowAngel = 29,
        Workout = 30,
        Trindle = 31,
        // Numbering resumes at 90. The values 32 to 89 belong to no enumerator, yet a cast from
        // such an integer still compiles and gives a value without a name. Range checks of the
        // form "0 to last" therefore let wrong numbers through; check against the listed members
        // instead.
        ChestBeating = 90,
        HulaDance = 91,
        ZombieWalk = 92,
        MoonJump = 93,
        SneakAround = 94,
        PirateJig = 95,
        NinjaFlips = 96,
        Cheer = 97,
    };

    // One value per league club, named by its abbreviation, in the league's order of home cities.
    // The names are the keys of the team table, the stored selected team and the goal records' slots.
    enum class Team : int32_t {
        // The clubs must fill 0 to 31 without a gap, because a random team is a number drawn below
        // TEAM_COUNT and turned into a Team. A hole in the range would let the draw produce a
        // value that is no club.
        AMB = 0,
        ASK = 1,
        BKW = 2,
        BRC = 3,
        CDR = 4,
        CRV = 5,
        DUN = 6,
        ELD = 7,
        FEN = 8,
        GLM = 9,
        HAL = 10,
        IBK = 11,
        JUN = 12,
        KES = 13,
        LRK = 14,
        MRW = 15,
        MSC = 16,
        NTH = 17,
        OKH = 18,
        PEL = 19,
        QML = 20,
        RKH = 21,
        SLT = 22,
        STH = 23,
        THW = 24,
        TRM = 25,
        UMB = 26,
        VLC = 27,
        WRF = 28,
        WYN = 29,
        YAR = 30,
        ZOR = 31,
        // One past the last club, and so equal to the number of clubs: ZOR is 31, MAX is 32, and
        // TEAM_COUNT is cast from it. A further club would take 32 and push MAX to 33. A draw that
        // included the upper bound could return MAX, which has no abbreviation.
        MAX = 32,
    };
    // Random teams are drawn from 0 up to this (exclusive).
    static constexpr int32_t TEAM_COUNT = static_cast<int32_t>(Team::MAX);

    // A club's abbreviation (exact letter case), or none; MAX is no club.
    static std::optional<Team> TeamFromAbbreviation(std::string_view abbreviation);
    // The abbreviation of a club value 0 to 31; the empty text for MAX or any other number.
    static std::string_view TeamAbbreviation(Team team);

    // Field names are plain text, not an enum, so the compiler does not catch a misspelt one. Each
    // text equals its member name, and comparing string views is sensitive to letter case: "rain"
    // does not match Rain.
    struct Fields {
        static constexpr std::string_view Normal = "Normal";
        static constexpr std::string_view Rain = "Rain";
        static constexpr std::string_view Snow = "Snow";
        static constexpr std::string_view Halloween = "Halloween";
        static constexpr std::string_view Thanksgiving = "Thanksgiving";
        static constexpr std::string_view WinterWonderland = "WinterWonderland";
        static constexpr std::string_view FutureFootball = "FutureFootball";
        static constexpr std::string_view Quintar = "Quintar";
        static constexpr std::string_view Velmorra = "Velmorra";
    };

    // Room-event names a room theme can give animations for.
    struct AvatarAnimatorEvents {
        // Events are matched as text, so sender and theme data must agree on the exact letters.
        // Going through these constants keeps a typo from silently becoming an event that no theme
        // answers.
        static constexpr std::string_view ChangeOutfit = "ChangeOutfit";
        static constexpr std::string_view PreviewChange = "PreviewChange";
        static constexpr std::string_view EasterEgg = "EasterEgg";
        static constexpr std::string_view LootboxReward = "LootboxReward";
        static constexpr std::string_view DirectPurchase = "DirectPurchase";
        static constexpr std::string_view CantAffordOutfit = "CantAffordOutfit";
        static constexpr std::string_view ChangeAvatarTheme = "ChangeAvatarTheme";
    };

    // Identifiers of the touchdown dance moves; the chosen ones are stored under "DanceMove1".."3",
    // so every move needs its own.
    struct DanceMoves {
        // The identifier text is what the preferences hold, so replacing one would leave an
        // already stored choice matching no move. Member names are free to differ from what the
        // move is called elsewhere, since they are not saved.
        static constexpr std::string_view Crane = "2bfa788c-d8bf-405b-8a01-2db1ee1d0316";
        static constexpr std::string_view CameraThrow = "07c63a0e-b891-4980-a790-82b3ee9f0761";
        static constexpr std::string_view Balance = "e57bdd40-61f0-456a-a97a-54f2c67bf4a7";
        // The "Windmill" move.
        static constexpr std::string_view Breakdance = "a156f208-f8ca-421a-91d6-8739bf43a7df";
        static constexpr std::string_view Splits = "629ab974-7e03-459b-bfdc-1c9fe60994d5";
        static constexpr std::string_view Spike = "edd960a3-2c1a-462d-b57f-9414220ad231";
        static constexpr std::string_view Celebrate = "68bfef6f-09cf-4e8d-a505-04d2ddce3faa";
        static constexpr std::string_view Hammer = "ff6f1b38-140d-44e9-8c65-ff258268dcea";
        static constexpr std::string_view Dab = "5e6189d0-04e6-4dd3-86ed-3661e4268345";
        static constexpr std::string_view Guitar = "a609f2ba-79dc-42c2-9102-80514f5e92f8";
    };

    // The weekly ids begin at 1000 and go up from there. Another kind of notification needs
    // numbers outside that range, or two notifications would share an id.
    struct LocalNotifcationId {
        // First id of the weekly notifications.
        static constexpr int32_t WeeklyChallengeBase = 1000;
    };

    // Keys of the preferences store.
    struct Keys {
        // The quoted text, not the member name, is what identifies a saved value. Renaming a
        // member is harmless to existing saves, while editing its text makes the old value
        // unreachable, as if the player had never stored it.
        static constexpr std::string_view CompletedFTUX = "__cftux";
        // A separate flag from the one above, not a newer spelling of it; setting one leaves the
        // other as it was. Since "__cftux" is a prefix of "__cftuxNew", keys have to be compared
        // whole and not by their beginning.
        static constexpr std::string_view CompletedNewFTUX = "__cftuxNew";
        static constexpr std::string_view SelectedTeam = "User_Team";
        static constexpr std::string_view SelectedGender = "User_Gender";
        static constexpr std::string_view SelectedField = "Selected_Field";
        // The stored text is "Money", which shares nothing with the member name. Search for the
        // text when you look for this value in saved data.
        static constexpr std::string_view CurrencyAmount = "Money";
        static constexpr std::string_view Owned_Outfits = "OwnedAvatarOutfits";
        static constexpr std::string_view New_Outfits = "NewAvatarOutfits";
        static constexpr std::string_view PurchasedAvatarItems = "User_PurchasedAvatarItems";
        static constexpr std::string_view PurchasedFanZoneItems = "User_PurchasedFanZoneItems";
        static constexpr std::string_view PurchasedOutfits = "User_PurchasedOutfits";
        // A short and general word, so take care that no new key for the same store reuses it.
        static constexpr std::string_view MyCards = "cards";
        static constexpr std::string_view CurrentTime = "Current_Time";
        // The stored text leaves out "Practice", as it also does for the interception score,
        // whereas the throwing and running practice scores keep it. A practice key can therefore
        // not be put together from the sport's name and a common ending.
        static constexpr std::string_view KickingPracticeHighScore = "KickingHighScore";
        static constexpr std::string_view ThrowingPracticeHighScore = "ThrowingPracticeHighScore";
        static constexpr std::string_view RunningPracticeHighScore = "RunningPracticeHighScore";
        // A different score from ThrowingPracticeHighScore: practice and challenge results for
        // throwing have separate keys, so one does not overwrite the other.
        static constexpr std::string_view ThrowingChallengeHighScore = "ThrowingChallengeHighScore";
        static constexpr std::string_view CatchingChallengeHighScore = "CatchingChallengeHighScore";
        static constexpr std::string_view SprintChallengeHighScore = "SprintChallengeHighScore";
        static constexpr std::string_view InterceptionPracticeHighScore = "InterceptionHighScore";
        static constexpr std::string_view LastLiveDataPullDate = "LastLiveDataPullDate";
        static constexpr std::string_view MyScreenshots = "MyScreenshots";
        static constexpr std::string_view SurveyPressed = "SurveyPressed";
        static constexpr std::string_view LocalAnalytics = "LocalAnalytics";
        static constexpr std::string_view FTUXGameTutorialComplete = "FTUXTutorial";
        // Distinct from the flags that TutorialShownKey names. Those use the bare value name, so
        // the challenge type gives "Running", while this key is "RunningTutorial"; setting one
        // does not set the other.
        static constexpr std::string_view RunningTutorialComplete = "RunningTutorial";
        static constexpr std::string_view ThrowingTutorialComplete = "ThrowingTutorial";
        static constexpr std::string_view KickingTutorialComplete = "KickingTutorial";
        static constexpr std::string_view PhotoboothScreenshots = "PhotoboothScreenshots";
        static constexpr std::string_view PhotoboothFinalScreenshots = "PhotoboothFinalScreenshots";
        // The text begins with "Complete", without the final d of the member name. Existing saves
        // depend on that form.
        static constexpr std::string_view CompletedDanceCreatorFTUX = "CompleteDanceCreatorFTUX";
        // Three independent slots, each for one identifier from DanceMoves. The digit is part of
        // the key, so a loop over the slots has to count from 1 to 3, not from 0.
        static constexpr std::string_view DanceMove1 = "DanceMove1";
        static constexpr std::string_view DanceMove2 = "DanceMove2";
        static constexpr std::string_view DanceMove3 = "DanceMove3";
        static constexpr std::string_view AvatarCostume = "Avatar_Costume";
        static constexpr std::string_view AvatarSkinTone = "Avatar_SkinTone";
        static constexpr std::string_view AvatarHairColor = "Avatar_HairColor";
        static constexpr std::string_view LastArcadeGamePlayed = "LAST_ARCADE";
        static constexpr std::string_view LastChallengeWeek = "LAST_CHALLENGE_WEEK";
        static constexpr std::string_view LastVIPCheckin = "LastVIPCheckin";
        static constexpr std::string_view VIPCheckinReward = "VIPCheckinReward";
        static constexpr std::string_view SelectedAvatarTheme = "SelectedAvatarTheme";
        static constexpr std::string_view FTUXAvatarTheme = "FTUXAvatarTheme";
        // Here the member name and its text are the same, and the text sits on its own line only
        // because of its length. The key is the unbroken string.
        static constexpr std::string_view PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL =
            "PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL";
        static constexpr std::string_view FIRST_TIME_VISITING_WEEKLYCHALLENGEMENU =
            "FIRST_TIME_VISITING_WEEKLYCHALLENGEMENU";
    };

    // Keys of the same store that their owners name outside the table above.
    struct OtherKeys {
        // These share one store with Keys, so a new text must be unique across both structs.
        // Grouping them separately gives no namespace of their own inside the store.
        static constexpr std::string_view ShowRateMe = "ShowRateMe";
        static constexpr std::string_view PracticesDone = "PracticesDone";
        static constexpr std::string_view MainMenuVisited = "main_menu_visited";
        static constexpr std::string_view CurrentGameIndex = "CurrentGameIndex";
        // fmt formats: {0} the week number, {1} the weekly challenge id.
        static constexpr std::string_view WeeklyChallengeScoreFormat = "WeeklyChallenge_Week{0}_{1}_Score";
        // For week 3 and the id "abc" this gives "WeeklyChallenge_Week3_abc_Visited"; the score
        // format gives the same text ending in "_Score". Only the ending keeps the two values
        // apart. The placeholders are numbered, so the week must be the first argument and the id
        // the second.
        static constexpr std::string_view WeeklyChallengeVisitedFormat = "WeeklyChallenge_Week{0}_{1}_Visited";
        static constexpr std::string_view QuinLatest = "korvo_quin_latest";
        static constexpr std::string_view QuinReward = "korvo_quin_reward";
        static constexpr std::string_view ImageCacheList = "_korvoicm";
    };

    // "WeeklyChallenge_Week{week}_{challengeId}_Score" and "..._Visited".
    static std::string WeeklyChallengeScoreKey(int32_t week, std::string_view challengeId);
    // The result is a string that owns its characters. Keep it in a std::string if it is needed
    // beyond the current statement, because a string_view bound to the returned temporary would be
    // left pointing at freed text. Pass the same week and id as for the score key, so that both
    // entries belong to one challenge.
    static std::string WeeklyChallengeVisitedKey(int32_t week, std::string_view challengeId);
    // The tutorial-shown flags are keyed by the bare value name.
    static std::string TutorialShownKey(ChallengeType type);
    // The argument's type picks the overload, and scoped enums do not convert from integers, so a
    // bare number matches neither. A cast has to name the right enum: 6 is Interception as a
    // ChallengeType but FrozenTeammateFireball as a PowerupType, and the two give different flags.
    static std::string TutorialShownKey(PowerupType power);

    // Event and screen names sent to the analytics service.
    struct AnalyticsKeys {
        // Each text in this struct starts with "Screen_" for a view or "Event_" for an action,
        // while many member names leave that prefix out. Reports keyed by these names break into
        // two series when a text changes, so treat the texts as fixed.
        static constexpr std::string_view Screen_MainMenu = "Screen_MainMenu";
        static constexpr std::string_view Screen_Settings = "Screen_Settings";
        static constexpr std::string_view Screen_Pause = "Screen_Pause";
        static constexpr std::string_view Screen_Arcade = "Screen_Arcade";
        // An example of the missing prefix: the member is Arcade_GameSelect, the name sent is
        // "Event_Arcade_GameSelect".
        static constexpr std::string_view Arcade_GameSelect = "Event_Arcade_GameSelect";
        static constexpr std::string_view Screen_Leaderboard = "Screen_Leaderboard";
        static constexpr std::string_view Screen_GameOver = "Screen_GameOver";
        static constexpr std::string_view Screen_LiveChallenge = "Screen_LiveChallenge";
        static constexpr std::string_view Screen_LiveChallenge_CallPlay = "Screen_LiveChallenge_CallPlay";
        static constexpr std::string_view RunningBackHero_Run = "Event_RunningBackHero_Run";
        static constexpr std::string_view RunningBackHero_GameOver = "Event_RunningBackHero_GameOver";
        static constexpr std::string_view PerfectPasser_Throw = "Event_PerfectPasser_Throw";
        static constexpr std::string_view PerfectPasser_GameOver = "Event_PerfectPasser_GameOver";
        static constexpr std::string_view FieldGoalChallenge_Kick = "Event_FieldGoalChallenge_Kick";
        static constexpr std::string_view FieldGoalChallenge_GameOver = "Event_FieldGoalChallenge_GameOver";
        // The text ends in "Attempt", unlike the other *_Pass members, whose texts end in "Pass".
        // A search of the analytics data for "InsaneInterception_Pass" finds nothing under this
        // constant.
        static constexpr std::string_view InsaneInterception_Pass = "Event_InsaneInterception_Attempt";
        static constexpr std::string_view InsaneInterception_GameOver = "Event_InsaneInterception_GameOver";
        static constexpr std::string_view PrecisionPassing_Pass = "Event_PrecisionPassing_Pass";
        static constexpr std::string_view PrecisionPassing_GameOver = "Event_PrecisionPassing_GameOver";
        static constexpr std::string_view BestHands_Pass = "Event_BestHands_Pass";
        static constexpr std::string_view BestHands_GameOver = "Event_BestHands_GameOver";
        static constexpr std::string_view Screen_Avatar = "Screen_Avatar";
        // The sent name says "Lootbox_Confirmation", with an underscore and the full word, so it
        // cannot be derived from the member name.
        static constexpr std::string_view Screen_LootboxConfirm = "Screen_Lootbox_Confirmation";
        static constexpr std::string_view Avatar_ChangeOutfit = "Event_Avatar_ChangeOutfit";
        static constexpr std::string_view Avatar_Purchase = "Event_Avatar_Purchase";
        static constexpr std::string_view Avatar_Lootbox = "Event_Avatar_Lootbox";
        static constexpr std::string_view Event_TeamSelect = "Event_TeamSelect";
        static constexpr std::string_view Event_TeamConfirm = "Event_TeamConfirm";
        static constexpr std::string_view Event_Avatar_EasterEgg = "Event_Avatar_EasterEgg";
        static constexpr std::string_view Event_Settings_Music = "Event_Settings_Music";
        static constexpr std::string_view Event_Settings_SFX = "Event_Settings_SFX";
        static constexpr std::string_view Event_LiveChallenge_ChallengeSelect = "Event_LiveChallenge_ChallengeSelect";
        static constexpr std::string_view Event_LiveChallenge_Throw = "Event_LiveChallenge_Throw";
        static constexpr std::string_view Event_LiveChallenge_Run = "Event_LiveChallenge_Run";
        static constexpr std::string_view Event_LiveChallenge_Kick = "Event_LiveChallenge_Kick";
        static constexpr std::string_view Event_LiveChallenge_GameOver = "Event_LiveChallenge_GameOver";
        static constexpr std::string_view Event_LiveChallenge_WeekSelect = "Event_LiveChallenge_WeekSelect";
        // Kept apart from Event_TeamSelect by the "FTUX_" part of the text, so picks under the two
        // names can be counted separately. Use the pair that fits the flow: mixing a select from
        // one with a confirm from the other spoils the ratio between them.
        static constexpr std::string_view FTUX_TeamSelect = "Event_FTUX_TeamSelect";
        static constexpr std::string_view FTUX_TeamConfirm = "Event_FTUX_TeamConfirm";
        // The one FTUX name in this group that is a screen view; its neighbours are sent as
        // events.
        static constexpr std::string_view FTUX_GenderSelect = "Screen_FTUX_GenderSelect";
        static constexpr std::string_view FTUX_SkinToneSelect = "Event_FTUX_SkinToneSelect";
        static constexpr std::string_view FTUX_SkinToneConfirm = "Event_FTUX_SkinToneConfirm";
        static constexpr std::string_view FTUX_HairToneSelect = "Event_FTUX_HairToneSelect";
        static constexpr std::string_view FTUX_HairToneConfirm = "Event_FTUX_HairToneConfirm";
        static constexpr std::string_view FTUX_Complete = "Event_FTUX_Complete";
        // The check-in members send "DailyReward" in their texts, so look for that word and not
        // for "Checkin" in the analytics data.
        static constexpr std::string_view Checkin_RewardTap = "Event_DailyReward_Tap";
        static constexpr std::string_view Checkin_ScreenView = "Screen_DailyReward";
        static constexpr std::string_view VIP_ScreenView = "Screen_VIPClub";
        static constexpr std::string_view VIP_ScreenView_Parent = "Screen_VIPClub_GetYourParent";
        static constexpr std::string_view VIP_ScreenView_Info = "Screen_VIPClub_YourInfo";
        // Differs from the name above it only by the ending "_Input", and the email pair below
        // follows the same pattern. Because one text is the beginning of the other, a filter by
        // prefix would count both.
        static constexpr std::string_view VIP_ScreenView_InfoValid = "Screen_VIPClub_YourInfo_Input";
        static constexpr std::string_view VIP_ScreenView_Email = "Screen_VIPClub_Email";
        static constexpr std::string_view VIP_ScreenView_EmailValid = "Screen_VIPClub_Email_Input";
        static constexpr std::string_view VIP_ScreenView_Upload = "Screen_VIPClub_UploadInfo";
        static constexpr std::string_view VIP_ScreenView_Collect = "Screen_VIPClub_Collect";
        // The avatar theme is called a background in the sent names, here and in the confirmation
        // below.
        static constexpr std::string_view AvatarTheme_ScreenView = "Screen_ChangeBackground";
        static constexpr std::string_view AvatarTheme_Confirmed = "Event_ConfirmBackground";
        static constexpr std::string_view Event_PostSeason_LoadGame = "Event_PostSeason_LoadGame";
        static constexpr std::string_view Event_PostSeason_Video = "Event_PostSeason_Video";
        static constexpr std::string_view Event_PostSeason_Challenge = "Event_PostSeason_Challenge";
    };

    // Weekly-game analytics names; the *_PlayedBefore members and the last two are preference keys too.
    struct AnalyticsWeeklyChallengesKeys {
        // The menu names here share the beginning "Screen_WeeklyChallengeMenu", so this one has to
        // be matched exactly; a prefix match would also take in the VisitedBefore, Schedule and
        // PostGame names.
        static constexpr std::string_view Screen_WeeklyChallengeMenu = "Screen_WeeklyChallengeMenu";
        static constexpr std::string_view Screen_WeeklyChallengeMenu_VisitedBefore =
            "Screen_WeeklyChallengeMenu_VisitedBefore";
        static constexpr std::string_view Screen_WeeklyChallengeMenu_Schedule = "Screen_WeeklyChallengeMenu_Schedule";
        static constexpr std::string_view Screen_WeeklyChallengeMenu_PostGame = "Screen_WeeklyChallengeMenu_PostGame";
        // The *_PlayedBefore texts carry neither "Event_" nor "Screen_", which tells them apart
        // from the event names around them. As they are also saved under that text, changing one
        // would make a returning player look new to the game.
        static constexpr std::string_view GhostRush_PlayedBefore = "GhostRush_PlayedBefore";
        static constexpr std::string_view GhostRush_Tackle = "Event_GhostRush_Tackle";
        static constexpr std::string_view GhostRush_PlayComplete = "Event_GhostRush_PlayComplete";
        static constexpr std::string_view GhostRush_GhostMode = "Event_GhostRush_GhostMode";
        static constexpr std::string_view GhostRush_GameOver = "Event_GhostRush_GameOver";
        static constexpr std::string_view FrozenTeammateFireball_PlayedBefore = "FrozenTeammateFireball_PlayedBefore";
        // The events of this game shorten it to "FTF", while the PlayedBefore text spells the name
        // out. The two forms do not share a common beginning.
        static constexpr std::string_view FrozenTeammateFireball_PowerEnd = "Event_FTF_PowerEnd";
        static constexpr std::string_view FrozenTeammateFireball_ClearWave = "Event_FTF_ClearWave";
        static constexpr std::string_view FrozenTeammateFireball_GameOver = "Event_FTF_GameOver";
        // Written with a capital F, whereas the enumerator name is "Snowballfight". Appending
        // "_PlayedBefore" to the enumerator name would therefore build a different key from this
        // one.
        static constexpr std::string_view SnowballFight_PlayedBefore = "SnowballFight_PlayedBefore";
        static constexpr std::string_view SnowballFight_Hit = "Event_SnowballFight_Hit";
        static constexpr std::string_view SnowballFight_PlayComplete = "Event_SnowballFight_PlayComplete";
        static constexpr std::string_view SnowballFight_GameOver = "Event_SnowballFight_GameOver";
        static constexpr std::string_view QuickPassing_PlayedBefore = "QuickPassing_PlayedBefore";
        static constexpr std::string_view QuickPassing_Pass = "Event_QuickPassing_Pass";
        static constexpr std::string_view QuickPassing_GameOver = "Event_QuickPassing_GameOver";
        static constexpr std::string_view Upright_PlayedBefore = "Upright_PlayedBefore";
        static constexpr std::string_view Upright_Miss = "Event_Upright_Miss";
        static constexpr std::string_view Upright_Catch = "Event_Upright_Catch";
        static constexpr std::string_view Upright_GameOver = "Event_Upright_GameOver";
        static constexpr std::string_view InvisibleDefense_PlayedBefore = "InvisibleDefense_PlayedBefore";
        static constexpr std::string_view InvisibleDefense_Tackled = "Event_InvisibleDefense_Tackled";
        static constexpr std::string_view InvisibleDefense_GameOver = "Event_InvisibleDefense_GameOver";
        static constexpr std::string_view FlamingFootballMayhem_PlayedBefore = "FlamingFootballMayhem_PlayedBefore";
        static constexpr std::string_view FlamingFootballMayhem_Hit = "Event_FlamingFootballMayhem_Hit";
        static constexpr std::string_view FlamingFootballMayhem_GameOver = "Event_FlamingFootballMayhem_GameOver";
        static constexpr std::string_view FlamingFootballMayhem_Coin = "Event_FlamingFootballMayhem_Coin";
        static constexpr std::string_view GiantKnockdown_PlayedBefore = "GiantKnockdown_PlayedBefore";
        static constexpr std::string_view GiantKnockdown_Hit = "Event_GiantKnockdown_Hit";
        static constexpr std::string_view GiantKnockdown_GameOver = "Event_GiantKnockdown_GameOver";
        // The texts say only "Glue", so this key too cannot be built from the enumerator name
        // TheFieldIsGlue. Use the constant.
        static constexpr std::string_view TheFieldIsGlue_PlayedBefore = "Glue_PlayedBefore";
        static constexpr std::string_view TheFieldIsGlue_Run = "Event_Glue_Run";
        static constexpr std::string_view TheFieldIsGlue_Touchdown = "Event_Glue_Touchdown";
        static constexpr std::string_view TheFieldIsGlue_Stopped = "Event_Glue_Stopped";
        static constexpr std::string_view TheFieldIsGlue_GameOver = "Event_Glue_GameOver";
        static constexpr std::string_view ConveyorBelts_PlayedBefore = "ConveyorBelts_PlayedBefore";
        static constexpr std::string_view ConveyorBelts_Tackle = "Event_ConveyorBelts_Tackle";
        static constexpr std::string_view ConveyorBelts_GameOver = "Event_ConveyorBelts_GameOver";
        static constexpr std::string_view MovingEndZones_PlayedBefore = "MovingEndZones_PlayedBefore";
        static constexpr std::string_view MovingEndZones_Tackle = "Event_MovingEndZones_Tackle";
        static constexpr std::string_view MovingEndZones_ChoosePlay = "Event_MovingEndZones_ChoosePlay";
        static constexpr std::string_view MovingEndZones_Pass = "Event_MovingEndZones_Pass";
        static constexpr std::string_view MovingEndZones_Touchdown = "Event_MovingEndZones_Touchdown";
        static constexpr std::string_view MovingEndZones_GameOver = "Event_MovingEndZones_GameOver";
        // The third exception, shortened to "RBB". For the other nine weekly games the enumerator
        // name followed by "_PlayedBefore" does equal the text, which makes a generated key look
        // right until one of these three is reached.
        static constexpr std::string_view RunningbackBodyguard_PlayedBefore = "RBB_PlayedBefore";
        static constexpr std::string_view RunningbackBodyguard_Block = "Event_RBB_Block";
        static constexpr std::string_view RunningbackBodyguard_Hit = "Event_RBB_Hit";
        static constexpr std::string_view RunningbackBodyguard_Touchdown = "Event_RBB_Touchdown";
        static constexpr std::string_view RunningbackBodyguard_GameOver = "Event_RBB_GameOver";
        // This and the next name lack the "Event_" prefix as well. Being preference keys too, they
        // must stay different from the texts in Keys and OtherKeys.
        static constexpr std::string_view Weekly_GameName = "Weekly_GameName";
        static constexpr std::string_view Weekly_FirstPlaceGamesWon = "Weekly_FirstPlaceGamesWon";
    };

    // A still pose of the avatar: taken at `time` (0..1) of the pose clip with facial `expression`
    // counted from 1.
    struct AvatarPoseData {
        // The struct is an aggregate, so entries can be written as {pose, time, expression}.
        // Changing the order of the members would silently change what such lists mean or stop
        // them compiling.
        AvatarPose pose = AvatarPose::Idle;
        // A fraction of the clip's length, not seconds: 0.25 in a clip of two seconds is the frame
        // at half a second. Retiming a clip therefore keeps the same relative point in the
        // movement.
        float time = 0.0f;
        // The default 0 lies outside the count that starts at 1, so an entry has to set this field
        // to name a real expression. Subtract 1 before using it as an index into a zero-based
        // list.
        int32_t expression = 0;
    };

    // Facial expression (counted from 1) per animation; an animation without an entry keeps the
    // face it has.
    static const std::map<AvatarAnimation, int32_t>& AvatarAnimationFacial();
    // Indexed by the skin-tone and hair-colour numbers 0 to 7; opaque.
    static constexpr std::array<std::string_view, 8> AvatarSkinColorHex{
        "#ebccc7", "#e9a696", "#d2856b", "#b67461", "#e7ab6d", "#c88841", "#75492e", "#4c322a"};
    // Two hex digits each for red, green and blue: index 2, "#cb5c0d", is 203, 92, 13. The order
    // is not from light to dark throughout, as index 6 is the darkest and index 7 a light grey.
    // Since the position is the colour's number, reordering would recolour avatars that refer to
    // it. Indexing with [] does no range check, so a number read from storage must be tested
    // against 0 to 7 first.
    static constexpr std::array<std::string_view, 8> AvatarHairColorHex{
        "#e2cb97", "#e5a446", "#cb5c0d", "#b43405", "#854901", "#441c1a", "#1e1e1e", "#e7e7e7"};
    // This table and the ones around it come back by const reference, so bind the result with
    // const auto&; plain auto would copy the whole container. The facial map needs find():
    // operator[] is not available on a const map, and at() throws for an animation without an
    // entry.
    static const std::vector<Engine::Color>& AvatarSkinColorMappings();
    static const std::vector<Engine::Color>& AvatarHairColorMappings();
    // Each entry names its own pose, and the type allows the same pose to occur again with another
    // time or expression. The position in the list is therefore not by itself an AvatarPose
    // number.
    static const std::vector<AvatarPoseData>& AvatarPoses();

    // The 5-yard analytics bucket of a yard line: 7 gives "5-9"; every negative line gives "-5--1".
    static std::string GetYardRangeCategory(int32_t yard);
};

using ChallengeType = UserDefines::ChallengeType;
using Gender = UserDefines::Gender;
using PowerupType = UserDefines::PowerupType;
using AvatarPose = UserDefines::AvatarPose;
using VirtualCameraTypes = UserDefines::VirtualCameraTypes;
using CheckinReward = UserDefines::CheckinReward;
using UITimedThemeColors = UserDefines::UITimedThemeColors;
using UITimedThemeSprites = UserDefines::UITimedThemeSprites;
using AvatarAnimation = UserDefines::AvatarAnimation;
using Team = UserDefines::Team;

} // namespace Zorvex::Project

namespace Zorvex::Tandrel {

// The specialisations must stand in the namespace of the primary template, which is why the
// project namespace is closed first. Having them in the header that declares the enums means that
// code which can see an enum also sees its table, before the template is first used with it.
template <>
struct EnumTraits<Project::UserDefines::ChallengeType> {
    using E = Project::UserDefines::ChallengeType;
    // The size is written out by hand. A new enumerator needs a row and a size of 21: an extra row
    // without the larger size does not compile, while a larger size without the row leaves an
    // empty-initialised entry at the end.
    static constexpr std::array<EnumMember<E>, 20> Members{{
        {E::Kicking, "Kicking"},
        {E::Throwing, "Throwing"},
        {E::Running, "Running"},
        {E::Drive, "Drive"},
        {E::ThrowingAccuracy, "ThrowingAccuracy"},
        {E::Catching, "Catching"},
        {E::Interception, "Interception"},
        {E::Tutorial, "Tutorial"},
        {E::GhostRush, "GhostRush"},
        {E::FrozenTeammateFireball, "FrozenTeammateFireball"},
        {E::Snowballfight, "Snowballfight"},
        {E::FlamingFootballMayhem, "FlamingFootballMayhem"},
        {E::QuickPassing, "QuickPassing"},
        {E::InvisibleDefense, "InvisibleDefense"},
        {E::Upright, "Upright"},
        {E::GiantKnockdown, "GiantKnockdown"},
        {E::TheFieldIsGlue, "TheFieldIsGlue"},
        {E::ConveyorBelts, "ConveyorBelts"},
        {E::MovingEndZones, "MovingEndZones"},
        {E::RunningbackBodyguard, "RunningbackBodyguard"},
    }};
};

template <>
struct EnumTraits<Project::UserDefines::Gender> {
    using E = Project::UserDefines::Gender;
    // Generic is a listed member, so a loop over the table yields three choices, not just Girl and
    // Boy.
    static constexpr std::array<EnumMember<E>, 3> Members{{
        {E::Generic, "Generic"},
        {E::Girl, "Girl"},
        {E::Boy, "Boy"},
    }};
};

template <>
struct EnumTraits<Project::UserDefines::PowerupType> {
    using E = Project::UserDefines::PowerupType;
    // NONE has a row like the real powers. Code that goes through the table to offer or draw a
    // power has to skip it.
    static constexpr std::array<EnumMember<E>, 8> Members{{
        {E::NONE, "NONE"},
        {E::Speed, "Speed"},
        {E::Flight, "Flight"},
        {E::Fireballs, "Fireballs"},
        {E::Invisiblity, "Invisiblity"},
        {E::Stealth, "Stealth"},
        {E::FrozenTeammateFireball, "FrozenTeammateFireball"},
        {E::InvisibleDefense, "InvisibleDefense"},
    }};
};

template <>
struct EnumTraits<Project::UserDefines::AvatarPose> {
    using E = Project::UserDefines::AvatarPose;
    // The pose is spelled "Handstand", while the animation table has "HandStand". The names of one
    // table cannot be looked up in the other without regard to case.
    static constexpr std::array<EnumMember<E>, 13> Members{{
        {E::Idle, "Idle"},
        {E::ArmsUp, "ArmsUp"},
        {E::Dab, "Dab"},
        {E::ArmsCrossedSide, "ArmsCrossedSide"},
        {E::HandsOnHips, "HandsOnHips"},
        {E::LyingDown, "LyingDown"},
        {E::ArmsCrossed, "ArmsCrossed"},
        {E::Casual, "Casual"},
        {E::Cheer, "Cheer"},
        {E::Handstand, "Handstand"},
        {E::AirplaneUp, "AirplaneUp"},
        {E::Wave, "Wave"},
        {E::Airplane, "Airplane"},
    }};
};

template <>
struct EnumTraits<Project::UserDefines::VirtualCameraTypes> {
    using E = Project::UserDefines::VirtualCameraTypes;
    // Row 0 is DanceCreator, which is not the name of a move in DanceMoves; the remaining ten rows
    // name single shots.
    static constexpr std::array<EnumMember<E>, 11> Members{{
        {E::DanceCreator, "DanceCreator"},
        {E::AirGuitar, "AirGuitar"},
        {E::BalanceBall, "BalanceBall"},
        {E::BigSpike, "BigSpike"},
        {E::Dab, "Dab"},
        {E::HammerDance, "HammerDance"},
        {E::Windmill, "Windmill"},
        {E::Splits, "Splits"},
        {E::Crane, "Crane"},
        {E::Celebrate, "Celebrate"},
        {E::Throw, "Throw"},
    }};
};

template <>
struct EnumTraits<Project::UserDefines::CheckinReward> {
    using E = Project::UserDefines::CheckinReward;
    // The numbers are amounts, so they are neither consecutive nor sorted: 300, 30, 5, 10. They
    // must also stay different from one another, because going from a number back to a name can
    // tell only distinct values apart. If Base were lowered to 10, it could no longer be told from
    // IncRange.
    static constexpr std::array<EnumMember<E>, 4> Members{{
        {E::FirstTime, "FirstTime"},
        {E::Base, "Base"},
        {E::Increment, "Increment"},
        {E::IncRange, "IncRange"},
    }};
};

template <>
struct EnumTraits<Project::UserDefines::UITimedThemeColors> {
    using E = Project::UserDefines::UITimedThemeColors;
    // The names are the bare enumerators without a theme or type prefix, and "Default" occurs in
    // the sprite table too. A name alone does not say which of the two enums it belongs to.
    static constexpr std::array<EnumMember<E>, 8> Members{{
        {E::Default, "Default"},
        {E::MainColor, "MainColor"},
        {E::AlternateColor, "AlternateColor"},
        {E::MainTextColor, "MainTextColor"},
        {E::SubTextColor, "SubTextColor"},
        {E::JoystickRingColor, "JoystickRingColor"},
        {E::StartPlayColor, "StartPlayColor"},
        {E::ButtonIconColor, "ButtonIconColor"},
    }};
};

template <>
struct EnumTraits<Project::UserDefines::UITimedThemeSprites> {
    using E = Project::UserDefines::UITimedThemeSprites;
    // Nine rows for the values 0 to 8, Default included, so a pass over the table covers eight
    // themed sprites plus the fallback.
    static constexpr std::array<EnumMember<E>, 9> Members{{
        {E::Default, "Default"},
        {E::TopBar, "TopBar"},
        {E::NineSliceModal, "NineSliceModal"},
        {E::NineSliceShadow, "NineSliceShadow"},
        {E::NineSliceButton, "NineSliceButton"},
        {E::MenuAvatarWall, "MenuAvatarWall"},
        {E::MenuAvatarFloor, "MenuAvatarFloor"},
        {E::MenuAracdeTile, "MenuAracdeTile"},
        {E::MenuChallengeTile, "MenuChallengeTile"},
    }};
};

template <>
struct EnumTraits<Project::UserDefines::AvatarAnimation> {
    using E = Project::UserDefines::AvatarAnimation;
    // Forty rows for values that reach 97: 32 from 0 to 31, then 8 from 90 to 97. The row number
    // equals the value only in the first part; ChestBeating is in row 32 counted from 0, but its
    // value is 90. Look entries up by their value, not by using it as an index.
    static constexpr std::array<EnumMember<E>, 40> Members{{
        {E::Idle, "Idle"},
        {E::BackpackDance, "BackpackDance"},
        {E::BigReveal3, "BigReveal3"},
        {E::KickGround, "KickGround"},
        {E::LookAround, "LookAround"},
        {E::DoubleJump, "DoubleJump"},
        {E::FistPump, "FistPump"},
        {E::HandsOnHips, "HandsOnHips"},
        {E::JumpTwirl, "JumpTwirl"},
        {E::PopAndLock, "PopAndLock"},
        {E::RunningMan, "RunningMan"},
        {E::SingleJump, "SingleJump"},
        {E::SpinJump, "SpinJump"},
        {E::Thinking, "Thinking"},
        {E::HandStand, "HandStand"},
        {E::Flip, "Flip"},
        {E::BreakDance, "BreakDance"},
        {E::Poke, "Poke"},
        {E::ShootDance, "ShootDance"},
        {E::HandsToFace, "HandsToFace"},
        {E::KnockedOver, "KnockedOver"},
        {E::Airplane, "Airplane"},
        {E::Phone, "Phone"},
        {E::Selfie, "Selfie"},
        {E::NewLook, "NewLook"},
        {E::BackFlip, "BackFlip"},
        {E::DoubleBackFlip, "DoubleBackFlip"},
        {E::GreetWave, "GreetWave"},
        {E::HypeUp, "HypeUp"},
        {E::SnowAngel, "SnowAngel"},
        {E::Workout, "Workout"},
        {E::Trindle, "Trindle"},
        {E::ChestBeating, "ChestBeating"},
        {E::HulaDance, "HulaDance"},
        {E::ZombieWalk, "ZombieWalk"},
        {E::MoonJump, "MoonJump"},
        {E::SneakAround, "SneakAround"},
        {E::PirateJig, "PirateJig"},
        {E::NinjaFlips, "NinjaFlips"},
        {E::Cheer, "Cheer"},
    }};
};

template <>
struct EnumTraits<Project::UserDefines::Team> {
    using E = Project::UserDefines::Team;
    // The 33 rows are the 32 clubs plus MAX, so this table knows the name "MAX" although
    // TeamFromAbbreviation does not accept it as a club. A loop meant for clubs has to stop before
    // the last row, for instance at TEAM_COUNT. Row and value agree here, because the numbers run
    // from 0 to 32 without a gap.
    static constexpr std::array<EnumMember<E>, 33> Members{{
        {E::AMB, "AMB"}, {E::ASK, "ASK"}, {E::BKW, "BKW"}, {E::BRC, "BRC"}, {E::CDR, "CDR"},
        {E::CRV, "CRV"}, {E::DUN, "DUN"}, {E::ELD, "ELD"}, {E::FEN, "FEN"}, {E::GLM, "GLM"},
        {E::HAL, "HAL"}, {E::IBK, "IBK"}, {E::JUN, "JUN"}, {E::KES, "KES"}, {E::LRK, "LRK"},
        {E::MRW, "MRW"}, {E::MSC, "MSC"}, {E::NTH, "NTH"}, {E::OKH, "OKH"}, {E::PEL, "PEL"},
        {E::QML, "QML"}, {E::RKH, "RKH"}, {E::SLT, "SLT"}, {E::STH, "STH"}, {E::THW, "THW"},
        {E::TRM, "TRM"}, {E::UMB, "UMB"}, {E::VLC, "VLC"}, {E::WRF, "WRF"}, {E::WYN, "WYN"},
        {E::YAR, "YAR"}, {E::ZOR, "ZOR"}, {E::MAX, "MAX"},
    }};
};

} // namespace Zorvex::Tandrel
