/*
 * Gathers resource paths as compile-time constants, grouped in nested scopes by where they are
 * used, so callers name a constant instead of spelling a path. Nothing here loads a resource or
 * checks that one exists, so a mistyped path still compiles. Entries without a {0} are ready to
 * use; those with one must be formatted first, which GetPathForTeamAsset does for the club
 * pictures. Arrays beside some of the constants let callers walk a whole group. There is no
 * mutable state and no order of calls to respect. The enum of club pictures has its names listed
 * at the end, for lookups through EnumTraits.
 */
#pragma once

#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zorvex::Project {

// Resource paths of the packaged screens, overlays, game templates, effects, sounds and music,
// relative to the resource folder and without extension. A {0} stands for a club abbreviation.
class AssetPaths {
public:
    // Default construction is deleted because everything inside is static or a nested type. The
    // constants are static constexpr members and so implicitly inline: they need no definition in
    // a source file, and many files can include this header. Each view points at a string literal,
    // which lives as long as the program, so a caller may keep the view.
    AssetPaths() = delete;

    // Loaded by the audio manager when it starts and kept loaded.
    static constexpr std::array<std::string_view, 9> PersistentSFXAudioClips{
        "Audio/SFX/UI_Click",
        "Audio/SFX/UI_Page_Turn",
        "Audio/SFX/UI_RollOver",
        "Audio/SFX/SideTab_APPEAR",
        "Audio/SFX/SplashPage_APPEAR",
        "Audio/SFX/SplashPage_DISAPPEAR",
        "Audio/SFX/SUCCESS_Coins_APPEAR",
        "Audio/SFX/SUCCESS_Coins_LOOP",
        "Audio/SFX/Korvo_Award",
    };

    // Club pictures.
    class Team {
    public:
        // Like the outer class, this is only a scope. The public route to a club picture's path
        // returns an owning string, built afresh on each call, so unlike the constants it must be
        // kept alive while a view of it is in use.
        Team() = delete;

        // A new picture kind is added in three places: here, in the pattern table of the source
        // file, and in the Members list of EnumTraits below. The compiler does not report a
        // missing pattern; the path just comes back empty. Because the underlying type is fixed, a
        // number such as 7 can be cast to this enum and is a valid value, which then finds no
        // pattern.
        enum class Asset : int32_t {
            // The explicit numbers stay put when a name is inserted or moved. The folder is not
            // always the enumerator's name in the plural: this value leads to LargeLogos, and
            // Monochrome to MonochromeLogos.
            Logo = 0,
            SmallLogo = 1,
            Tiled = 2,
            GhostedLogo = 3,
            Monochrome = 4,
            // The two tile kinds differ only in folder: a club ABC gives
            // Teams/LiveChallengeBackgrounds/ABC here and
            // Teams/PostSeasonLiveChallengeBackgrounds/ABC for the next value.
            LiveChallengeTile = 5,
            PostSeasonLiveChallengeTile = 6,
        };

        // The pattern of `desiredAsset` with {0} replaced by `team`; the empty text for a value
        // without a pattern.
        static std::string GetPathForTeamAsset(std::string_view team, Asset desiredAsset);

    private:
        // Empty for a value without a pattern.
        static std::string_view _teamAssetPaths(Asset asset);
    };

    // The photo booth's own pictures: the start screen's backdrop and the empty cards' pictures
    // (9:16 for phones, 3:4 for tablets).
    struct PhotoboothPictures {
        static constexpr std::string_view Backdrop = "UI/Photobooth/Backdrop";
        // The caller chooses between this and the tablet picture. A 9:16 picture is about 0.56 as
        // wide as it is high and a 3:4 one is 0.75, so neither fits the other's card without
        // stretching or cropping.
        static constexpr std::string_view PlaceholderMobile = "UI/Photobooth/Placeholder_Mobile";
        static constexpr std::string_view PlaceholderTablet = "UI/Photobooth/Placeholder_Tablet";
    };

    // Stickers of the photo booth; the team ones are patterns with {0} the club abbreviation.
    struct PhotoboothItems {
        // Five of the generic stickers live under Avatar/thumbs, beside many of the team ones, and
        // the other ten under PhotoboothItems/Generic. The folder therefore does not tell whether
        // a sticker is generic; membership of GenericItems does.
        static constexpr std::string_view GenericAviators = "Avatar/thumbs/Glasses_Wexmor_Aviator";
        static constexpr std::string_view GenericHatWexmor = "Avatar/thumbs/Hat_Wexmor";
        static constexpr std::string_view GenericHeadphones = "Avatar/thumbs/HeadPhones";
        static constexpr std::string_view GenericTarkleHat = "Avatar/thumbs/Hat_Tarkle_02";
        static constexpr std::string_view GenericWraparoundGlasses = "Avatar/thumbs/Glasses_Wraparound";
        static constexpr std::string_view GenericBigBeard = "PhotoboothItems/Generic/Big_Beard";
        static constexpr std::string_view GenericGlassesRaybans = "PhotoboothItems/Generic/c_Glasses_Raybans";
        static constexpr std::string_view GenericGlassesStar = "PhotoboothItems/Generic/c_Glasses_Star";
        static constexpr std::string_view GenericGlassesTrucker = "PhotoboothItems/Generic/c_Glasses_Trucker";
        static constexpr std::string_view GenericHatCowboy = "PhotoboothItems/Generic/c_Hat_Cowboy";
        static constexpr std::string_view GenericEyeBlack = "PhotoboothItems/Generic/eye_black";
        static constexpr std::string_view GenericPomPom = "PhotoboothItems/Generic/Tovarin_Plenz_pom_pom";
        static constexpr std::string_view GenericOstrevan = "PhotoboothItems/Generic/Ostrevan_Trophy";
        static constexpr std::string_view GenericMustache = "PhotoboothItems/Generic/mustache";
        static constexpr std::string_view GenericThunderstick =
            "PhotoboothItems/Generic/KorvoPlenzTovarin_Avatar_Generic_KorvoPlenz_Thunderstick";
        // Lists the fifteen generic stickers in the order they are declared. None has a
        // placeholder, so an element is a finished path. The constants must stand above the array,
        // because the initializer of a static member sees only names declared before it. A new
        // sticker needs its constant, an entry here and a size of 16; with the size left at 15 the
        // extra entry does not compile.
        static constexpr std::array<std::string_view, 15> GenericItems{
            GenericAviators,
            GenericHatWexmor,
            GenericHeadphones,
            GenericTarkleHat,
            GenericWraparoundGlasses,
            GenericBigBeard,
            GenericGlassesRaybans,
            GenericGlassesStar,
            GenericGlassesTrucker,
            GenericHatCowboy,
            GenericEyeBlack,
            GenericPomPom,
            GenericOstrevan,
            GenericMustache,
            GenericThunderstick,
        };
        // The caller formats the team patterns itself, since GetPathForTeamAsset takes a
        // Team::Asset and cannot reach them. For a club ABC this one becomes
        // Avatar/thumbs/ABC_Bucket_Hat. Used unformatted, the path would still hold the characters
        // {0} and name no club's picture.
        static constexpr std::string_view TeamBucketHat = "Avatar/thumbs/{0}_Bucket_Hat";
        static constexpr std::string_view TeamFlag = "Avatar/thumbs/{0}_Flag";
        static constexpr std::string_view TeamFinger = "Avatar/thumbs/{0}_Fngr";
        static constexpr std::string_view TeamFoamHead = "Avatar/thumbs/{0}_FoamHead";
        static constexpr std::string_view TeamHat = "Avatar/thumbs/{0}_Hat";
        // Short endings here begin longer ones: _Hel also starts _Hel_Fut and _Helmet_V02, and
        // _Hat starts _Hat_02. Compare whole paths when working back from a path to a sticker, as
        // a prefix match could take one item for another.
        static constexpr std::string_view TeamHelmet = "Avatar/thumbs/{0}_Hel";
        static constexpr std::string_view TeamHelmetFuture = "Avatar/thumbs/{0}_Hel_Fut";
        // In the three wall items the abbreviation sits inside the file name, after AFZ_, so ABC
        // gives FanZone/WallItems/AFZ_ABC_Wall_Flag. Putting the club in front of a fixed ending,
        // which would do for the avatar items, does not work here.
        static constexpr std::string_view TeamWallFlag = "FanZone/WallItems/AFZ_{0}_Wall_Flag";
        static constexpr std::string_view TeamWallFootball = "FanZone/WallItems/AFZ_{0}_Wall_football_with_logo";
        static constexpr std::string_view TeamWallLogo = "FanZone/WallItems/AFZ_{0}_Wall_Logo";
        static constexpr std::string_view TeamHat02 = "Avatar/thumbs/{0}_Hat_02";
        static constexpr std::string_view TeamWig = "Avatar/thumbs/{0}_Wig";
        static constexpr std::string_view TeamCatHat = "Avatar/thumbs/{0}_CatHat";
        static constexpr std::string_view TeamHelV2 = "Avatar/thumbs/{0}_Helmet_V02";
        static constexpr std::string_view TeamEagleHat = "Avatar/thumbs/{0}_EagleHat";
        static constexpr std::string_view TeamHardHat = "Avatar/thumbs/{0}_HardHat";
        // Holds patterns, not paths, so a loop over it formats each element with the club first,
        // unlike a loop over GenericItems. Change the size together with the list: if an entry is
        // removed and 16 is left, the code still compiles, but element 15 becomes an empty view
        // and formats to an empty path.
        static constexpr std::array<std::string_view, 16> TeamItems{
            TeamBucketHat,
            TeamFlag,
            TeamFinger,
            TeamFoamHead,
            TeamHat,
            TeamHelmet,
            TeamHelmetFuture,
            TeamWallFlag,
            TeamWallFootball,
            TeamWallLogo,
            TeamHat02,
            TeamWig,
            TeamCatHat,
            TeamHelV2,
            TeamEagleHat,
            TeamHardHat,
        };
    };

    // Three folders carry most of this group: UI/Screens, UI/Overlays and UI/Items. The canvas
    // lies directly under UI, and the pictures of the nested Fields lie under FieldSelection, so a
    // path cannot be built from one folder and the constant's name.
    struct UI {
        static constexpr std::string_view TransitionOverlay = "UI/Overlays/TransitionOverlay";
        static constexpr std::string_view UICanvas = "UI/UICanvas";
        static constexpr std::string_view BackgroundView = "UI/Screens/BackgroundView";
        static constexpr std::string_view PortraitBackgroundScreen = "UI/Screens/PortraitBackgroundScreen";
        static constexpr std::string_view MainMenuScreen = "UI/Screens/MainMenuScreen";
        static constexpr std::string_view AvatarScreen = "UI/Screens/AvatarScreen";
        static constexpr std::string_view ArcadeScreen = "UI/Screens/ArcadeScreen";
        static constexpr std::string_view ChallengesScreen = "UI/Screens/ChallengesScreen";
        static constexpr std::string_view QaScreen = "UI/Screens/QaScreen";
        // The home screen's photo-booth tile, made by the photo booth.
        static constexpr std::string_view PhotoModeTile = "UI/Items/PhotoModeTile";
        static constexpr std::string_view PhotoboothScreen = "UI/Screens/PhotoboothScreen";
        static constexpr std::string_view WeeklyChallengeScreen = "UI/Screens/WeeklyChallengeScreen";
        static constexpr std::string_view PostWeeklyChallengeScreen = "UI/Screens/PostWeeklyChallengeScreen";
        // The constant says Challenge and the resource says Challenges. Spelling the path after
        // the constant would name a different resource.
        static constexpr std::string_view PostSeasonChallengeScreen = "UI/Screens/PostSeasonChallengesScreen";
        static constexpr std::string_view PhotoboothCameraSelectScreen = "UI/Screens/PhotoboothCameraSelectScreen";
        static constexpr std::string_view PhotoboothCompleteScreen = "UI/Screens/PhotoboothCompleteScreen";
        static constexpr std::string_view PhotoboothStickerScreen = "UI/Screens/PhotoboothStickerScreen";
        static constexpr std::string_view PlayNowScreen = "UI/Screens/PlayNowScreen";
        static constexpr std::string_view GameOverScreen = "UI/Screens/GameOverScreen";
        static constexpr std::string_view LeaderboardScreen = "UI/Screens/LeaderboardScreen";
        static constexpr std::string_view MenuOverlay = "UI/Overlays/MenuOverlay";
        static constexpr std::string_view RateMeOverlay = "UI/Overlays/RateMeOverlay";
        static constexpr std::string_view RequestPermissionOverlay = "UI/Overlays/RequestPermissionOverlay";
        static constexpr std::string_view LoadingOverlay = "UI/Overlays/LoadingOverlay";
        // The resource has its own name here too, CheckForSaveOverlay, and AvatarThemeOverlay
        // below likewise leads to AvatarThemeSelectorOverlay. Renaming a constant has no effect on
        // what is loaded, while editing the quoted text requires the resource to be renamed with
        // it.
        static constexpr std::string_view CheckSavePhotoOverlay = "UI/Overlays/CheckForSaveOverlay";
        static constexpr std::string_view LootBoxOverlay = "UI/Overlays/LootBoxOverlay";
        static constexpr std::string_view InsufficientCoinsOverlay = "UI/Overlays/InsufficientCoinsOverlay";
        static constexpr std::string_view SettingsOverlay = "UI/Overlays/SettingsOverlay";
        static constexpr std::string_view FTUXGenericOverlay = "UI/Overlays/FTUXGenericOverlay";
        static constexpr std::string_view VIPCheckinOverlay = "UI/Overlays/VIPCheckinOverlay";
        static constexpr std::string_view AvatarThemeOverlay = "UI/Overlays/AvatarThemeSelectorOverlay";
        static constexpr std::string_view AvatarScreenshotOverlay = "UI/Overlays/AvatarScreenshotOverlay";
        static constexpr std::string_view DevDebugOverlay = "UI/Overlays/DevDebugOverlay";
        // The my-room strip's costume thumbnail (one AvatarSelectorSingle).
        struct AvatarPages {
            // The path has no placeholder, so it is the same whichever costume the thumbnail
            // shows; the costume has to be set after the item is made.
            static constexpr std::string_view CostumeButton = "UI/Items/AvatarCostumeButton";
            // The empty 3D stage object the thumbnail's purchase puff is drawn around.
            static constexpr std::string_view PuffAnchor = "UI/Items/AvatarPuffAnchor";
        };
        // The avatar pieces menu screens hold, made by the avatar folder (a screen without them
        // shows no avatar): a leaderboard row's portrait, and the post-weekly screen's animated one.
        struct AvatarWidgets {
            static constexpr std::string_view LeaderboardAvatar = "UI/Items/LeaderboardAvatar";
            static constexpr std::string_view PostWeeklyAvatar = "UI/Items/PostWeeklyAvatar";
        };
        // These two screens have a scope of their own, but their resources share UI/Screens with
        // the others, and FTUXGenericOverlay is declared in the outer UI scope. Look in both
        // scopes when changing the FTUX views.
        struct FTUX {
            static constexpr std::string_view FTUXTeamSelectionScreen = "UI/Screens/FTUXTeamSelectionScreen";
            static constexpr std::string_view FTUXGenderSelectionScreen = "UI/Screens/FTUXGenderSelectionScreen";
        };
        // The two inner scopes hold the same seven names in the same order, so a caller that knows
        // the field can take its icon from Icons and its larger picture set from Images. Nothing
        // ties the two together at compile time: a new field needs an entry in each, added by
        // hand.
        struct Fields {
            struct Icons {
                static constexpr std::string_view Normal = "FieldSelection/Icon_Normal";
                static constexpr std::string_view Halloween = "FieldSelection/Icon_Halloween";
                static constexpr std::string_view Thanksgiving = "FieldSelection/Icon_Thanksgiving";
                // The resource is shortened to Future, both here and in Images, and
                // WinterWonderland is shortened to Winter in the same way.
                static constexpr std::string_view FutureFootball = "FieldSelection/Icon_Future";
                static constexpr std::string_view WinterWonderland = "FieldSelection/Icon_Winter";
                static constexpr std::string_view Quintar = "FieldSelection/Icon_Quintar";
                static constexpr std::string_view Velmorra = "FieldSelection/Icon_Velmorra";
            };
            struct Images {
                // The normal field is called Generic in this set but Normal in the icon set. The
                // _v1 ending is plain text in the resource's name, so a picture stored under
                // another ending needs a change here.
                static constexpr std::string_view Normal = "FieldSelection/Korvo_Field_Generic_Icon_v1";
                static constexpr std::string_view Halloween = "FieldSelection/Korvo_Field_Halloween_Icon_v1";
                static constexpr std::string_view Thanksgiving = "FieldSelection/Korvo_Field_Thanksgiving_Icon_v1";
                static constexpr std::string_view FutureFootball = "FieldSelection/Korvo_Field_Future_Icon_v1";
                static constexpr std::string_view WinterWonderland = "FieldSelection/Korvo_Field_Winter_Icon_v1";
                static constexpr std::string_view Quintar = "FieldSelection/Korvo_Field_Quintar_Icon_v1";
                static constexpr std::string_view Velmorra = "FieldSelection/Korvo_Field_Velmorra_Icon_v1";
            };
        };
    };
    struct SetPieces {
        static constexpr std::string_view StandardJumbotron = "SetPieces/Jumbotron_Standard";
        // The resource is named FlyBy_Standard, not after the constant. The jets' sound is an
        // entry of its own, Sounds::JetFlyby below, whose path lies under Audio/SFX and not under
        // SetPieces.
        static constexpr std::string_view StandardJetFormation = "SetPieces/FlyBy_Standard";
        // The stadium screen's VIP room: the suite, the player's avatar and his fans.
        static constexpr std::string_view JumbotronVIPRoom = "SetPieces/JumbotronVIPRoom";
        // What the stadium's set pieces play.
        struct Sounds {
            static constexpr std::string_view JetFlyby = "Audio/SFX/jet_flyby_fast";
        };
    };
    // What the avatar plays on each screen that shows it (screen animation data assets).
    struct ScreenAnimations {
        // These name data assets, not the screens themselves, and some of the names, such as
        // StadiumRoom, match no entry in UI. There is no default among the six, so a new screen
        // that shows the avatar needs its own line here or has to pick one of these.
        static constexpr std::string_view MyRoom = "ScreenAnimations/MyRoom";
        static constexpr std::string_view CostumePage = "ScreenAnimations/CostumePage";
        static constexpr std::string_view PostWeekly = "ScreenAnimations/PostWeekly";
        static constexpr std::string_view RoomTile = "ScreenAnimations/RoomTile";
        static constexpr std::string_view StadiumRoom = "ScreenAnimations/StadiumRoom";
        static constexpr std::string_view FirstRun = "ScreenAnimations/FirstRun";
    };
    struct Data {
        // As the extension is left out, the path does not show the format of the data; the code
        // that loads it has to know which type to ask for.
        static constexpr std::string_view InternalTeamData = "Data/internal_team_data";
    };
    // The avatar figure: its container, the costume models' folder, its animator and face atlas.
    struct AvatarModel {
        static constexpr std::string_view AvatarCustom = "3D/Avatars/AvatarCustom";
        // The same argument fills both places, because {0} means argument zero wherever it occurs:
        // X gives 3D/Avatars/X/X, a model named after its own folder. One argument is enough, and
        // a model whose file name differs from its folder cannot be reached through this pattern.
        static constexpr std::string_view CostumeFormat = "3D/Avatars/{0}/{0}";
        // This is the avatar's animator only. The players on the field have another one,
        // Game::Players::AnimatorController, in a different top folder, so the two paths are not
        // interchangeable.
        static constexpr std::string_view AvatarController = "3D/Animators/AvatarController";
        // 16 faces, 4 columns by 4 rows, the first row at the top.
        static constexpr std::string_view ExpressionAtlas = "3D/Avatars/Textures/AvatarExpressions";
    };
    // The skill tutorials' pictures (from the generator).
    struct Tutorials {
        static constexpr std::string_view ThumbIcon = "UI/Sprites/Tutorial_Thumb";
        static constexpr std::string_view WatchBackground = "UI/Sprites/Tutorial_WatchBackground";
        static constexpr std::string_view TryBackground = "UI/Sprites/Tutorial_TryBackground";
        static constexpr std::string_view EyePicture = "UI/Sprites/Tutorial_Eye";
        static constexpr std::string_view StickPicture = "UI/Sprites/Tutorial_Stick";
        static constexpr std::string_view DodgePicture = "UI/Sprites/Tutorial_Dodge";
        static constexpr std::string_view PullBackPicture = "UI/Sprites/Tutorial_PullBack";
        static constexpr std::string_view TapPicture = "UI/Sprites/Tutorial_Tap";
        // All eight tutorial pictures in declaration order, for callers that treat the set as a
        // whole. Reach a particular picture through its constant and not by index, since an index
        // shifts when the list is edited.
        static constexpr std::array<std::string_view, 8> Pictures{ThumbIcon,    WatchBackground, TryBackground, EyePicture,
                                                                  StickPicture, DodgePicture,    PullBackPicture, TapPicture};
    };
    // The in-game HUD's pictures.
    struct Hud {
        // The joystick comes as two pictures, so the stick can be drawn at an offset while the
        // base stays in place.
        static constexpr std::string_view JoystickBase = "UI/Sprites/Hud_Joystick_Base";
        static constexpr std::string_view JoystickStick = "UI/Sprites/Hud_Joystick_Stick";
        static constexpr std::string_view Chevron = "UI/Sprites/Hud_Chevron";
        static constexpr std::string_view Arrow = "UI/Sprites/Hud_Arrow";
        // The countdown's word and digits are pictures and not text, so a count from more than
        // three would need new entries. They are separate from PowerFixtures::CountdownDigits,
        // which runs to five and uses other resources.
        static constexpr std::string_view CountdownGo = "UI/Sprites/Countdown_Go";
        static constexpr std::string_view Countdown1 = "UI/Sprites/Countdown_1";
        static constexpr std::string_view Countdown2 = "UI/Sprites/Countdown_2";
        static constexpr std::string_view Countdown3 = "UI/Sprites/Countdown_3";
        static constexpr std::string_view TimesUp = "UI/Sprites/Stamp_TimesUp";
        static constexpr std::string_view GameOver = "UI/Sprites/Stamp_GameOver";
    };
    // The menus' pictures from the generator: white plates and buttons the templates tint, white
    // icons, coins, the home tiles' and the arcade games' pictures, and the loading curtain.
    struct Interface {
        // White artwork takes a multiplying tint exactly: a tint of (0.2, 0.5, 1.0) over white
        // gives that colour, while over a grey of 0.5 it gives (0.1, 0.25, 0.5). A replacement for
        // a tinted plate or button has to stay white for the templates' colours to come out as
        // chosen.
        static constexpr std::string_view Button = "UI/Sprites/Button";
        static constexpr std::string_view ButtonRound = "UI/Sprites/Button_Round";
        // The button as it looks when it has nothing to give now (the daily check-in, used today).
        static constexpr std::string_view ButtonDim = "UI/Sprites/Button_Dim";
        static constexpr std::string_view Panel = "UI/Sprites/Panel";
        static constexpr std::string_view PanelDark = "UI/Sprites/Panel_Dark";
        static constexpr std::string_view IconBack = "UI/Sprites/Icon_Back";
        static constexpr std::string_view IconClose = "UI/Sprites/Icon_Close";
        static constexpr std::string_view IconSettings = "UI/Sprites/Icon_Settings";
        static constexpr std::string_view IconMenu = "UI/Sprites/Icon_Menu";
        static constexpr std::string_view IconPlay = "UI/Sprites/Icon_Play";
        static constexpr std::string_view IconLock = "UI/Sprites/Icon_Lock";
        static constexpr std::string_view IconStar = "UI/Sprites/Icon_Star";
        static constexpr std::string_view IconTrophy = "UI/Sprites/Icon_Trophy";
        static constexpr std::string_view IconCheck = "UI/Sprites/Icon_Check";
        static constexpr std::string_view IconBall = "UI/Sprites/Icon_Ball";
        static constexpr std::string_view IconBolt = "UI/Sprites/Icon_Bolt";
        static constexpr std::string_view IconMusic = "UI/Sprites/Icon_Music";
        static constexpr std::string_view IconSound = "UI/Sprites/Icon_Sound";
        static constexpr std::string_view IconCamera = "UI/Sprites/Icon_Camera";
        static constexpr std::string_view IconGift = "UI/Sprites/Icon_Gift";
        static constexpr std::string_view IconTeam = "UI/Sprites/Icon_Team";
        static constexpr std::string_view Coin = "UI/Sprites/Coin";
        static constexpr std::string_view CoinStack = "UI/Sprites/Coin_Stack";
        // The curtain is made of three pictures. With the left and right parts separate they can
        // move apart, and the logo is a picture of its own, not split between them.
        static constexpr std::string_view CurtainLeft = "UI/Sprites/Curtain_Left";
        static constexpr std::string_view CurtainRight = "UI/Sprites/Curtain_Right";
        static constexpr std::string_view CurtainLogo = "UI/Sprites/Curtain_Logo";
        static constexpr std::string_view TileMyRoom = "UI/Sprites/Tile_MyRoom";
        static constexpr std::string_view TilePlayNow = "UI/Sprites/Tile_PlayNow";
        // This is only the tile's picture. The tile itself is UI::PhotoModeTile under UI/Items, so
        // the two similar names lead to different kinds of resource.
        static constexpr std::string_view TilePhotoMode = "UI/Sprites/Tile_PhotoMode";
        static constexpr std::string_view TileWeekly = "UI/Sprites/Tile_Weekly";
        // One picture per arcade game, by the game's ChallengeType value (Kicking 0 to Interception 6).
        static constexpr std::array<std::string_view, 7> Games{
            "UI/Sprites/Game_FieldGoal",       "UI/Sprites/Game_PerfectPasser", "UI/Sprites/Game_RunningHero",
            "UI/Sprites/Game_Drive",           "UI/Sprites/Game_PrecisionPasser", "UI/Sprites/Game_BestHands",
            "UI/Sprites/Game_InsaneIntercepts"};
        // Every picture above but the games'.
        static constexpr std::array<std::string_view, 30> Pictures{
            Button,      ButtonRound, ButtonDim, Panel,       PanelDark,     IconBack,   IconClose, IconSettings, IconMenu,
            IconPlay,    IconLock,    IconStar,    IconTrophy,    IconCheck,  IconBall,  IconBolt,     IconMusic,
            IconSound,   IconCamera,  IconGift,    IconTeam,      Coin,       CoinStack, CurtainLeft,  CurtainRight,
            CurtainLogo, TileMyRoom,  TilePlayNow, TilePhotoMode, TileWeekly};
    };
    // Most scopes here belong to one game and name its StartingFormation, but they are unrelated
    // types with no common base or table. Choosing by game at run time therefore takes a switch or
    // a map in the caller. Code that treats the games alike must also allow for differences: Drive
    // has no formation, and MovingEndZones has two.
    struct Game {
        // The field props and the game cameras' set pieces.
        struct Props {
            static constexpr std::string_view Ball = "Games/Ball";
            // Scope and folder differ here: the bullseye is listed among the props but stored in
            // the ThrowingAccuracy folder. ThrowingAcc::ThrowTarget is another resource in that
            // same folder.
            static constexpr std::string_view BullseyeTarget = "Games/ThrowingAccuracy/BullseyeTarget";
            static constexpr std::string_view LandingTarget = "Games/Catching/LandingTarget";
            static constexpr std::string_view VirtualCameras = "Games/Cameras/VirtualCameras";
            // Not to be confused with TargetArrow below, which is a picture under UI/Sprites. This
            // one is a separate resource in the Catching folder and is left out of Pictures.
            static constexpr std::string_view LandingTargetArrow = "Games/Catching/LandingTargetArrow";
            // Pictures (from the generator).
            static constexpr std::string_view LandingTargetMarker = "Games/Catching/LandingTargetMarker";
            static constexpr std::string_view TargetArrow = "UI/Sprites/Target_Arrow";
            // The five props declared before the two pictures are left out, so code walking this
            // list meets pictures and nothing else. A new picture needs its constant above, an
            // entry here and a larger size.
            static constexpr std::array<std::string_view, 2> Pictures{LandingTargetMarker, TargetArrow};
        };
        struct General {
            static constexpr std::string_view PlayNowOverlay = "Games/PlayNow/PlayNowOverlay";
            static constexpr std::string_view Field = "Games/Field";
            static constexpr std::string_view FieldUprights = "Games/Field_Uprights";
            // This and the tutorial overlay are listed with the games but stored in UI/Overlays,
            // whereas PlayNowOverlay above is stored under Games/PlayNow.
            static constexpr std::string_view PauseOverlay = "UI/Overlays/GamePauseOverlay";
            static constexpr std::string_view TutorialOverlay = "UI/Overlays/TutorialOverlay";
        };
        struct Players {
            static constexpr std::string_view Player = "Games/Player";
            static constexpr std::string_view AnimatorController = "Animators/Player";
        };
        // The fireball, frozen-teammate fireball and snowball effects come in pairs, a projectile
        // and an explosion, each a resource of its own. Another thrown effect of that kind needs
        // both entries.
        struct SuperPowers {
            static constexpr std::string_view StealthFX = "FX/StealthFX";
            // The one entry in this scope that is not under FX, so a check or tool that expects
            // that folder for the whole group would miss it.
            static constexpr std::string_view FlyingBarriers = "Games/SuperPowers/FieldBarrierSystem";
            static constexpr std::string_view FlightFX = "FX/FlightTrail";
            static constexpr std::string_view FireBallFX = "FX/FireballProjectile";
            static constexpr std::string_view FireExplosionFX = "FX/FireballExplosion";
            static constexpr std::string_view FreezeSource = "FX/FreezeIndicator";
            static constexpr std::string_view TeleportFX = "FX/TeleportFX";
            static constexpr std::string_view SpeedFX = "FX/SpeedTrail";
            static constexpr std::string_view FrozenTeammateFireballFX = "FX/FrozenTeammateFireballProjectile";
            static constexpr std::string_view FrozenTeammateFireballExplosionFX = "FX/FrozenTeammateFireballExplosion";
            static constexpr std::string_view SnowballFX = "FX/SnowballProjectile";
            static constexpr std::string_view SnowballExplosionFX = "FX/SnowballExplosion";
            static constexpr std::string_view Blizzard = "FX/BlizzardParticles";
        };
        // The power games' own fixtures.
        struct PowerGames {
            static constexpr std::string_view IceObstacle = "FX/IceObstacle";
        };
        // Each of the four powers has three entries, for the pressed, normal and disabled button;
        // normal is spelled Enabled in the resource names. The generic pair in PowerFixtures
        // covers the button before or without these icons.
        struct SuperPowersIcons {
            static constexpr std::string_view FireIconPressed = "UI/Sprites/Fire_Icon_Enabled";
            static constexpr std::string_view FireIconNormal = "UI/Sprites/Fire_Icon_Enabled";
            static constexpr std::string_view FireIconDisabled = "UI/Sprites/Fire_Icon_Disabled";
            // Only fire and speed have a fill picture. Stealth and invisible defense have none, so
            // code that draws a fill must allow for a power without one.
            static constexpr std::string_view FireFillSprite = "UI/Sprites/Fire_Fill";
            static constexpr std::string_view StealthIconPressed = "UI/Sprites/Stealth_Icon_Pressed";
            static constexpr std::string_view StealthIconNormal = "UI/Sprites/Stealth_Icon_Enabled";
            static constexpr std::string_view StealthIconDisabled = "UI/Sprites/Stealth_Icon_Disabled";
            static constexpr std::string_view SpeedIconPressed = "UI/Sprites/Speed_Icon_Pressed";
            static constexpr std::string_view SpeedIconNormal = "UI/Sprites/Speed_Icon_Enabled";
            static constexpr std::string_view SpeedIconDisabled = "UI/Sprites/Speed_Icon_Disabled";
            static constexpr std::string_view SpeedFillSprite = "UI/Sprites/Speed_Fill";
            static constexpr std::string_view InvisibleDefenseIconPressed = "UI/Sprites/Invisible_Defense_Icon_Pressed";
            static constexpr std::string_view InvisibleDefenseIconNormal = "UI/Sprites/Invisible_Defense_Icon_Enabled";
            static constexpr std::string_view InvisibleDefenseIconDisabled =
                "UI/Sprites/Invisible_Defense_Icon_Disabled";
        };
        // Kicking, Throwing and Running each have a tutorial formation and a tutorial view beside
        // the starting formation. The tutorial's line-up is a separate resource, so a change to
        // the game's formation has to be considered for both.
        struct Kicking {
            static constexpr std::string_view StartingFormation = "Games/Kicking/KickingFormation";
            static constexpr std::string_view EndZoneIndicator = "Games/Kicking/EndZoneIndicator";
            static constexpr std::string_view TutorialFormation = "Games/Kicking/KickingTutorialFormation";
            // The constant says View while the resource ends in Screen, here and in Throwing and
            // Running alike.
            static constexpr std::string_view TutorialView = "Games/Kicking/KickingTutorialScreen";
        };
        struct Throwing {
            static constexpr std::string_view StartingFormation = "Games/Throwing/ThrowingFormation";
            static constexpr std::string_view ThrowTarget = "Games/Throwing/ThrowTarget";
            static constexpr std::string_view TutorialFormation = "Games/Throwing/ThrowingTutorialFormation";
            static constexpr std::string_view TutorialView = "Games/Throwing/ThrowingTutorialScreen";
        };
        struct Running {
            static constexpr std::string_view StartingFormation = "Games/Running/RunningFormation";
            static constexpr std::string_view TutorialFormation = "Games/Running/RunningTutorialFormation";
            static constexpr std::string_view TutorialView = "Games/Running/RunningTutorialScreen";
        };
        struct Catching {
            // The landing target, its arrow and its marker are stored in this game's folder too,
            // but their constants are in Props.
            static constexpr std::string_view StartingFormation = "Games/Catching/CatchingFormation";
        };
        struct ThrowingAcc {
            static constexpr std::string_view StartingFormation = "Games/ThrowingAccuracy/ThrowingAccuracyFormation";
            // Has the same constant name as Throwing::ThrowTarget but names a different resource.
            // Both are string views, so taking the one from the wrong scope still compiles.
            static constexpr std::string_view ThrowTarget = "Games/ThrowingAccuracy/ThrowingAccuracyTarget";
        };
        // Has no formation entry. Its play selector and tutorial overlay are stored in
        // UI/Overlays, and only the game view lies in the game's own folder.
        struct Drive {
            static constexpr std::string_view PlaySelector = "UI/Overlays/DrivePlaySelectionOverlay";
            static constexpr std::string_view GameView = "Games/Drive/DriveGameScreen";
            // A different resource from General::TutorialOverlay: this one is
            // GenericTutorialOverlay and that one TutorialOverlay, both in the same folder.
            static constexpr std::string_view GenTutView = "UI/Overlays/GenericTutorialOverlay";
        };
        struct Interception {
            static constexpr std::string_view StartingFormation = "Games/Interception/InterceptionFormation";
        };
        struct GhostRush {
            static constexpr std::string_view StartingFormation = "Games/GhostRush/GhostRushFormation";
            static constexpr std::string_view Particles = "Games/GhostRush/BoostedParticles";
        };
        // This game's resources are split between two scopes: the formation, the frozen teammate
        // and the power-up are here, while the projectile and explosion are in SuperPowers, under
        // constants that begin with FrozenTeammateFireball.
        struct FrozenTeammateFireball {
            static constexpr std::string_view StartingFormation =
                "Games/FrozenTeammateFireball/FrozenTeammateFireballFormation";
            static constexpr std::string_view FrozenTeammate = "Games/FrozenTeammateFireball/FrozenTeammate";
            static constexpr std::string_view PowerUp = "Games/FrozenTeammateFireball/PowerUp";
        };
        // Only the formation is here; the snowball's projectile and explosion are in SuperPowers.
        struct SnowballFight {
            static constexpr std::string_view StartingFormation = "Games/SnowballFight/SnowballFightFormation";
        };
        struct Upright {
            static constexpr std::string_view StartingFormation = "Games/Upright/UprightFormation";
            static constexpr std::string_view UprightOverlay = "Games/Upright/UprightOverlay";
        };
        struct InvisibleDefense {
            static constexpr std::string_view StartingFormation = "Games/InvisibleDefense/InvisibleDefenseFormation";
            static constexpr std::string_view RadarSphere = "Games/InvisibleDefense/RadarSphere";
            // The invisible look takes three materials, for jersey, helmet and skin. They are
            // separate resources, so all three have to be applied; a part that is left out keeps
            // its ordinary look.
            static constexpr std::string_view InvisibleJerseyMaterial =
                "Games/InvisibleDefense/InvisibleJerseyMaterial";
            static constexpr std::string_view InvisibleHelmetMaterial =
                "Games/InvisibleDefense/InvisibleHelmetMaterial";
            static constexpr std::string_view InvisibleSkinMaterial = "Games/InvisibleDefense/InvisibleSkinMaterial";
            static constexpr std::string_view RadarEffect = "Games/InvisibleDefense/RadarEffect";
            static constexpr std::string_view RadarRing = "Games/InvisibleDefense/RadarRing";  // generated
        };
        struct QuickPassing {
            static constexpr std::string_view StartingFormation = "Games/QuickPassing/QuickPassingFormation";
        };
        // The game's sounds are in a scope of the same name under Audio::WeeklyChallenges, so work
        // on this game usually touches both places.
        struct FlamingFootballMayhem {
            static constexpr std::string_view StartingFormation =
                "Games/FlamingFootballMayhem/FlamingFootballMayhemFormation";
            // This is the thing to be collected. The sound of collecting it is CoinPickedUp in the
            // audio scope, a similar name for another kind of resource.
            static constexpr std::string_view CoinPickup = "Games/FlamingFootballMayhem/CoinPickup";
            static constexpr std::string_view FlamingFootball = "Games/FlamingFootballMayhem/FlamingFootballController";
            static constexpr std::string_view FlamingFootballInvincibilityFrames =
                "Games/FlamingFootballMayhem/InvicibilityFramesMat";
        };
        struct GiantKnockdown {
            static constexpr std::string_view StartingFormation = "Games/GiantKnockdown/GiantKnockdownFormation";
            static constexpr std::string_view GiantKnockdownIndicator = "Games/GiantKnockdown/GiantKnockdownIndicator";
            static constexpr std::string_view GiantKnockdownOverlay = "Games/GiantKnockdown/GiantKnockdownOverlay";
            static constexpr std::string_view Giant = "Games/GiantKnockdown/Giant";
            static constexpr std::string_view GiantKnockdownBurst = "Games/GiantKnockdown/GiantKnockdownBurst";
            static constexpr std::string_view GiantKnockdownHitMaterial =
                "Games/GiantKnockdown/GiantKnockdownHitMaterial";
        };
        struct TheFieldIsGlue {
            static constexpr std::string_view StartingFormation = "Games/TheFieldIsGlue/TheFieldIsGlueFormation";
            // The overlay's name drops the leading The, while the folder and the formation keep
            // it.
            static constexpr std::string_view FieldIsGlueOverlay = "Games/TheFieldIsGlue/FieldIsGlueOverlay";
        };
        struct ConveyorBelts {
            static constexpr std::string_view StartingFormation = "Games/ConveyorBelts/ConveyorBeltsFormation";
            // One path serves however many chunks are laid out; their number and order are not
            // part of these constants.
            static constexpr std::string_view ConveyorBeltChunk = "Games/ConveyorBelts/ConveyorBeltChunk";
        };
        // The one game here with two starting formations, so a caller must know whether the play
        // is a run or a throw before it can choose. There is no plain StartingFormation for shared
        // code to fall back on. The formations' resource names say MovingEndZone in the singular,
        // while the folder has the plural.
        struct MovingEndZones {
            static constexpr std::string_view RunningStartingFormation =
                "Games/MovingEndZones/MovingEndZoneRunningFormation";
            static constexpr std::string_view ThrowingStartingFormation =
                "Games/MovingEndZones/MovingEndZoneThrowingFormation";
            static constexpr std::string_view MovingEndZonesLogic = "Games/MovingEndZones/MovingEndZonesLogic";
        };
        struct RunningbackBodyguard {
            static constexpr std::string_view StartingFormation =
                "Games/RunningbackBodyguard/RunningbackBodyguardFormation";
            // The game's own overlay, not General::TutorialOverlay. Its resource name shortens the
            // game to RBB, while the folder spells it out.
            static constexpr std::string_view TutorialOverlay = "Games/RunningbackBodyguard/RBBTutorialOverlay";
        };
    };
    struct Audio {
        // Unlike its neighbours this is not a sound, so it does not belong in a list of clips such
        // as PersistentSFXAudioClips.
        static constexpr std::string_view AudioMixer = "Audio/AudioMixer";
        // Nine of the paths in this scope are also typed out in PersistentSFXAudioClips: UI_Click,
        // UI_PageTurn, UI_RollOver, TabAppear, both SplashPage entries, both CoinPayout entries
        // and BadgeUnlockReward. The two places are not linked. If a path is changed here only,
        // the clip in the persistent list is still the old one, and the clip asked for is not
        // among those kept loaded.
        static constexpr std::string_view UI_Click = "Audio/SFX/UI_Click";
        static constexpr std::string_view UI_PageTurn = "Audio/SFX/UI_Page_Turn";
        static constexpr std::string_view UI_RollOver = "Audio/SFX/UI_RollOver";
        // This clip and ViewDisappear are not in the persistent list, although the entries just
        // before and after them are, so playing one cannot count on that list having loaded it.
        static constexpr std::string_view ViewAppear = "Audio/SFX/ViewAppear";
        static constexpr std::string_view ViewDisappear = "Audio/SFX/ViewDisappear";
        static constexpr std::string_view TabAppear = "Audio/SFX/SideTab_APPEAR";
        static constexpr std::string_view SplashPageAppear = "Audio/SFX/SplashPage_APPEAR";
        static constexpr std::string_view SplashPageDisappear = "Audio/SFX/SplashPage_DISAPPEAR";
        static constexpr std::string_view CoinPayoutStart = "Audio/SFX/SUCCESS_Coins_APPEAR";
        static constexpr std::string_view CoinPayoutLoop = "Audio/SFX/SUCCESS_Coins_LOOP";
        static constexpr std::string_view BadgeUnlockReward = "Audio/SFX/Korvo_Award";
        static constexpr std::string_view LootboxReveal = "Audio/SFX/Lootbox_Reveal";
        static constexpr std::string_view Entering_Photo_Booth = "Audio/SFX/Entering_Photo_Booth";
        static constexpr std::string_view Flipping_Thru_Photos = "Audio/SFX/Flipping_Thru_Photos";
        static constexpr std::string_view FTUX_Generic_Button_Click = "Audio/SFX/FTUX_Generic_Button_Click";
        static constexpr std::string_view FTUX_Generic_Click = "Audio/SFX/FTUX_Generic_Click";
        static constexpr std::string_view Great_Job = "Audio/SFX/Great_Job";
        static constexpr std::string_view Interception_Green_Success = "Audio/SFX/Interception_Green_Success";
        static constexpr std::string_view Interception_Red_Missed = "Audio/SFX/Interception_Red_Missed";
        static constexpr std::string_view Into_Game_Transition = "Audio/SFX/Into_Game_Transition";
        static constexpr std::string_view Lootbox_TappingToBuy = "Audio/SFX/Lootbox_TappingToBuy";
        static constexpr std::string_view More_Live_Challenges = "Audio/SFX/More_Live_Challenges";
        static constexpr std::string_view Player_Breakdances = "Audio/SFX/Player_Breakdances";
        static constexpr std::string_view Player_Catch_01 = "Audio/SFX/Player_Catch_01";
        static constexpr std::string_view Player_Does_HammerTime = "Audio/SFX/Player_Does_HammerTime";
        static constexpr std::string_view Player_Tackled_01 = "Audio/SFX/Player_Tackled_01";
        static constexpr std::string_view Player_Tackled_02 = "Audio/SFX/Player_Tackled_02";
        static constexpr std::string_view Player_Throws_Ball_After_TD = "Audio/SFX/Player_Throws_Ball_After_TD";
        static constexpr std::string_view Schedule_Tab_Close = "Audio/SFX/Schedule_Tab_Close";
        static constexpr std::string_view Schedule_Tab_Open = "Audio/SFX/Schedule_Tab_Open";
        static constexpr std::string_view Taking_Picture = "Audio/SFX/Taking_Picture";
        // Repeats the name of Game::SuperPowers, but that scope holds effects and this one sounds.
        // Inside Audio the plain name means this one, so write the outer scope to reach the other.
        // The flight power's loop is not here but in PowerFixtures.
        struct SuperPowers {
            static constexpr std::string_view SpeedStartSFX = "Audio/SFX/SuperPowers/SpeedRocket_Start";
            static constexpr std::string_view SpeedEndSFX = "Audio/SFX/SuperPowers/SpeedRocket_End";
            // There is one clip for the shot and two for the impact, on a player or on an ice
            // block, so the impact sound can be chosen only once it is known what was struck.
            static constexpr std::string_view DiceMissleShootSFX = "Audio/SFX/SuperPowers/DiceMissileShoot";
            static constexpr std::string_view DiceMisslePlayerImpactSFX =
                "Audio/SFX/SuperPowers/DiceMissile_Impact_Player";
            static constexpr std::string_view DiceMissleBlockImpactSFX =
                "Audio/SFX/SuperPowers/DiceMissile_Impact_IceBlock";
            // Invisibility has a loop and no start or end clip, whereas speed has a start and an
            // end and no loop. The two powers therefore need different handling where their sounds
            // are played and stopped.
            static constexpr std::string_view InvisibileSFXLoop = "Audio/SFX/SuperPowers/Invisible_LOOP";
        };
        struct Games {
            struct General {
                // The standard and excited crowd clips are loops by their resource names; the
                // other four crowd clips carry no such mark. A loop goes on until it is stopped,
                // so changing from standard to excited means ending the first as well as starting
                // the second.
                static constexpr std::string_view AmbientCrowdStandardLoop = "Audio/SFX/AMB_Crowd_Standard_LOOP";
                static constexpr std::string_view AmbientCrowdExcitedLoop = "Audio/SFX/AMB_Crowd_Excited_LOOP";
                static constexpr std::string_view AmbientCrowdFail = "Audio/SFX/AMB_Crowd_FAIL";
                static constexpr std::string_view AmbientCrowdMiss = "Audio/SFX/AMB_Crowd_MISS";
                static constexpr std::string_view AmbientCrowdSuccess = "Audio/SFX/AMB_Crowd_SUCCESS";
                static constexpr std::string_view AmbientCrowdScore = "Audio/SFX/AMB_Crowd_SCORE";
                static constexpr std::string_view WhistleEndOfPlay = "Audio/SFX/Whistle_End_Play";
            };
            // Within Games this name hides AssetPaths::UI, so plain UI here means these sounds and
            // not the screens. Write AssetPaths::UI for the screens.
            struct UI {
                static constexpr std::string_view ButtonClick = "Audio/SFX/UI_ButtonClick_Generic";
                // The options window and the result text have an appear and a disappear sound,
                // while the play selection has only this one, so there is no entry for its
                // closing.
                static constexpr std::string_view PlaySelectionAppear = "Audio/SFX/Game_Select_APPEAR";
                static constexpr std::string_view PlayOptionsWindowAppear = "Audio/SFX/Play_Options_Window_APPEAR";
                static constexpr std::string_view PlayOptionsWindowDisappear =
                    "Audio/SFX/Play_Options_Window_DISAPPEAR";
                static constexpr std::string_view PlayResultFail = "Audio/SFX/Result_FAIL";
                static constexpr std::string_view PlayResultSuccess = "Audio/SFX/Result_SUCCESS";
                static constexpr std::string_view PlayResultTextAppear = "Audio/SFX/Result_Text_APPEAR";
                static constexpr std::string_view PlayResultTextDisappear = "Audio/SFX/Result_Text_DISAPPEAR";
                static constexpr std::string_view ScreenWipe = "Audio/SFX/ScreenWipe";
            };
            struct Ball {
                static constexpr std::string_view BallKicked = "Audio/SFX/Ball_Kick";
                static constexpr std::string_view BallKickSnap = "Audio/SFX/Ball_KickSnap";
                static constexpr std::string_view BallHut = "Audio/SFX/Ball_Hut";
                static constexpr std::string_view BallSnap = "Audio/SFX/Ball_Snap";
                static constexpr std::string_view BallThrow = "Audio/SFX/Ball_Throw";
                static constexpr std::string_view BallCatch = "Audio/SFX/Ball_Catch";
                // The bounce leads to the resource Ball_Miss. The crowd's reaction to a miss is a
                // different clip, AmbientCrowdMiss.
                static constexpr std::string_view BallBounce = "Audio/SFX/Ball_Miss";
                // Leads to Player_Tackle, without a final d or number. Player_Tackled_01 and
                // Player_Tackled_02 in the outer scope are separate clips.
                static constexpr std::string_view PlayerTackled = "Audio/SFX/Player_Tackle";
            };
            // The one group of sounds stored under Audio/Music; the effects are under Audio/SFX.
            // The landing page's loop is listed here as well, although it sits inside the Games
            // scope.
            struct Music {
                static constexpr std::string_view Loop1 = "Audio/Music/Dec18_Game_LOOP_1";
                static constexpr std::string_view Loop2 = "Audio/Music/Dec18_Game_LOOP_1";
                static constexpr std::string_view Loop3 = "Audio/Music/Dec18_Game_LOOP_1";
                static constexpr std::string_view Loop4 = "Audio/Music/Dec18_Game_LOOP_1";
                static constexpr std::string_view LandingPageLoop = "Audio/Music/MUS_LandingPage_LOOP";
            };
        };
        // Sounds are nested by game, and the inner name matches the game's scope in Game, so the
        // same name finds both. FlamingFootballMayhem is the only weekly game with an entry.
        struct WeeklyChallenges {
            struct FlamingFootballMayhem {
                static constexpr std::string_view FireBallEntry =
                    "Audio/SFX/WeeklyChallenges/FlamingFootballMayhem/FireBallEntry";
                // There are two impact clips, so that hits in a row need not sound alike; which
                // one plays is up to the caller.
                static constexpr std::string_view Impact1 = "Audio/SFX/WeeklyChallenges/FlamingFootballMayhem/Impact1";
                static constexpr std::string_view Impact2 = "Audio/SFX/WeeklyChallenges/FlamingFootballMayhem/Impact2";
                static constexpr std::string_view CoinPickedUp =
                    "Audio/SFX/WeeklyChallenges/FlamingFootballMayhem/CoinPickedUp";
            };
        };
    };
    // The flight power's and the field barriers' own sounds and the power button's digits.
    struct PowerFixtures {
        // Stored in the same folder as the clips of Audio::SuperPowers but declared here, so look
        // in both scopes when changing the powers' sounds.
        static constexpr std::string_view FlightSFXLoop = "Audio/SFX/SuperPowers/Flight_LOOP";
        // The power button's face before (or without) a power's own icons.
        static constexpr std::string_view GenericIconEnabled = "UI/Sprites/Power_Icon_Enabled";
        // The generic face has no pressed picture, so a button without its own icons has to show
        // one of these two while it is held.
        static constexpr std::string_view GenericIconDisabled = "UI/Sprites/Power_Icon_Disabled";
        // Digit n is at index n - 1: with 5 left the picture is element 4, and with 1 left it is
        // element 0. Zero and numbers above 5 have no picture, and operator[] does not check its
        // index, so the caller must keep it within 0 to 4. If 2.3 seconds are left and the count
        // is rounded up, the digit is 3 and the index 2.
        static constexpr std::array<std::string_view, 5> CountdownDigits{
            "UI/Sprites/PowerCountdown_1", "UI/Sprites/PowerCountdown_2", "UI/Sprites/PowerCountdown_3",
            "UI/Sprites/PowerCountdown_4", "UI/Sprites/PowerCountdown_5"};
    };
};

} // namespace Zorvex::Project

namespace Zorvex::Tandrel {

// The specialization stands in the same header as the enum, because it must be declared before the
// first use of EnumTraits for that type. It sits in Zorvex::Tandrel since a specialization has to
// be declared in its template's namespace or one enclosing it; the name Project is found through
// the outer Zorvex.
template <>
struct EnumTraits<Project::AssetPaths::Team::Asset> {
    using E = Project::AssetPaths::Team::Asset;
    // Seven pairs in the order of the values 0 to 6, so position and value agree: GhostedLogo is 3
    // and is element 3. The texts repeat the enumerators' spelling by hand, so renaming one leaves
    // the old text here without a compile error. An enumerator added without a pair is one that
    // code walking this list will not meet. The doubled braces are for std::array and the plain
    // array inside it.
    static constexpr std::array<EnumMember<E>, 7> Members{{
        {E::Logo, "Logo"},
        {E::SmallLogo, "SmallLogo"},
        {E::Tiled, "Tiled"},
        {E::GhostedLogo, "GhostedLogo"},
        {E::Monochrome, "Monochrome"},
        {E::LiveChallengeTile, "LiveChallengeTile"},
        {E::PostSeasonLiveChallengeTile, "PostSeasonLiveChallengeTile"},
    }};
};

} // namespace Zorvex::Tandrel
