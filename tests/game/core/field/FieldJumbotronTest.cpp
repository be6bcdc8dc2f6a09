/*
 * Tests the stadium screen's timing and queueing: intro, outro, how-to-play pictures and the VIP
 * room behind the avatar content. The fixture stays in the menus, spawns a field and makes its
 * requests mostly through that field, then reads the result from the screen's parts. Time passes
 * only when a test steps frames, so durations are checked by stopping just before and just after
 * the expected moment. Completion callbacks are counted, which shows both that they came and that
 * they came once.
 */
#include "engine/image/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/field/Field.h"
#include "game/core/field/screen/FieldJumbotron.h"
#include "game/core/field/screen/JumbotronAvatarContent.h"
#include "game/core/field/screen/JumbotronOverlay.h"
#include "game/core/field/screen/JumbotronStaticContent.h"
#include "game/core/field/screen/JumbotronVIPRoom.h"
#include "game/avatar/animation/PlayAvatarAnimation.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/spawners/AvatarSpawner.h"
#include "game/data/constants/AssetConstants.h"
#include "tests/game/core/field/FieldFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace FieldTesting;

namespace {

constexpr int FRAMES_PER_SECOND = 60;

class FieldJumbotronTest : public FieldFixture {
protected:
    void SetUp() override {
        BootToMenu();
        SpawnField();
        field->SetTeams(Club(0), Club(1));
        field->SetField();
        Scene().Step();
        screen = field->jumbotron();
        ASSERT_NE(screen, nullptr);
    }

    // Adding a half rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one: 5.9 s gives 354 frames and 0.2 s gives 12.
    void Seconds(float seconds) { testScene->Step(static_cast<int>(seconds * FRAMES_PER_SECOND + 0.5f)); }

    // A failed ASSERT leaves only this helper; the calling test carries on. The same goes for
    // TapSkip.
    void ShowHowToPlay() {
        field->ShowJumbotronImageSequence(AssetConstants::Tutorial::RunningImages, JumbotronOverlayState::Tutorial, 0);
        ASSERT_TRUE(screen->IsTutorialVisible());
    }

    // What the player's tap on the how-to-play overlay's skip button does.
    void TapSkip() {
        // One test taps again after the overlay has gone, so the button has to be found then as
        // well.
        Engine::SceneObject* tutorial = screen->Overlay()->TutorialContent();
        auto* skip = tutorial->GetComponentInChildren<Engine::Button>(true);
        ASSERT_NE(skip, nullptr);
        skip->OnClick().Invoke();
    }

    FieldJumbotron* screen = nullptr;
};

TEST_F(FieldJumbotronTest, TheOutroFinishesAfterSixSecondsAndEachCompletionIsCalledOnce) {
    int intro = 0;
    int outro = 0;
    field->StartIntro([&intro] { ++intro; });
    EXPECT_EQ(screen->Overlay()->CurrentState(), JumbotronOverlayState::TeamIcon);
    // The intro lasts 4 s, so it has just finished here and the outro starts on a screen with
    // nothing pending.
    Seconds(4.1f);
    ASSERT_EQ(intro, 1);

    field->StartOutro(true, [&outro] { ++outro; });
    EXPECT_EQ(screen->CurrentContentType(), JumbotronContentType::Avatar);
    EXPECT_EQ(screen->Overlay()->CurrentState(), JumbotronOverlayState::GreatJob);
    EXPECT_EQ(screen->VIPRoom()->LastEvent(), "OutroPositive");
    Seconds(5.9f);
    EXPECT_EQ(outro, 0);
    Seconds(0.2f);
    EXPECT_EQ(outro, 1);
    EXPECT_EQ(intro, 1) << "the intro's subscriber was dropped when the intro finished";
    EXPECT_EQ(screen->CurrentContentType(), JumbotronContentType::Static);
    // Brings the total to 13.1 s, past a second full outro length, so a timer that repeated would
    // show up as a second call.
    Seconds(7.0f);
    EXPECT_EQ(outro, 1);
}

TEST_F(FieldJumbotronTest, AnOutroWithAStartDelayShowsAfterItAndFinishesSixSecondsLater) {
    int intro = 0;
    int outro = 0;
    field->StartIntro([&intro] { ++intro; });
    Seconds(1.0f);
    // The intro starts at 0 s and this call comes at 1 s, so the outro is due at 3 s and its end
    // at 9 s. The checks below fall at 2.9, 3.1, 8.9 and 9.1 s, with the intro's own end at 4 s
    // passing in between.
    field->StartOutro(true, [&outro] { ++outro; }, 2.0f);
    EXPECT_EQ(screen->Overlay()->CurrentState(), JumbotronOverlayState::TeamIcon) << "the intro stays up meanwhile";
    Seconds(1.9f);
    EXPECT_NE(screen->VIPRoom()->LastEvent(), "OutroPositive");
    Seconds(0.2f);
    EXPECT_EQ(screen->Overlay()->CurrentState(), JumbotronOverlayState::GreatJob);
    EXPECT_EQ(screen->VIPRoom()->LastEvent(), "OutroPositive");
    Seconds(5.8f);
    EXPECT_EQ(outro, 0) << "the intro's end, passed meanwhile, did not end the outro";
    Seconds(0.2f);
    EXPECT_EQ(outro, 1);
}

TEST_F(FieldJumbotronTest, AnOutroShownOverAnUnfinishedIntroEndsOnItsOwnTime) {
    int finished = 0;
    field->StartIntro();
    Seconds(2.0f);
    // Requested at 2 s, so it must end at 8 s. The checks come at 5 s, after the intro would have
    // ended, and at 8.1 s.
    field->StartOutro(false, [&finished] { ++finished; });
    Seconds(3.0f);
    EXPECT_EQ(finished, 0) << "the intro's 4 s must not end the outro";
    Seconds(3.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(screen->VIPRoom()->LastEvent(), "OutroNegative");
}

TEST_F(FieldJumbotronTest, RequestsWaitBehindTheHowToPlayOverlayAndRunInOrderAfterTheSkip) {
    ShowHowToPlay();
    std::vector<std::string> order;
    screen->OnTutorialFinished += [&order] { order.push_back("logic intro"); };
    field->ShowJumbotronImage(AssetConstants::Tutorial::KickingImages[0], JumbotronOverlayState::Hidden, 0);
    field->ShowJumbotronAvatar("Intro", JumbotronOverlayState::TeamIcon, 4);
    EXPECT_EQ(screen->QueuedRequestCount(), 3);
    // A frame is run to show that the requests wait for the skip and not merely for the next
    // update.
    Scene().Step();
    EXPECT_EQ(screen->CurrentContentType(), JumbotronContentType::Image);
    EXPECT_EQ(screen->Overlay()->CurrentState(), JumbotronOverlayState::Tutorial);
    EXPECT_NE(screen->VIPRoom()->LastEvent(), "Intro");

    // No frame is stepped between the tap and the checks, so the whole queue has to run inside the
    // click itself. The picture request runs first and is replaced at once by the avatar, which is
    // why only the avatar is seen.
    TapSkip();
    EXPECT_FALSE(screen->IsTutorialVisible());
    EXPECT_EQ(order, std::vector<std::string>{"logic intro"});
    EXPECT_EQ(screen->CurrentContentType(), JumbotronContentType::Avatar) << "the later request ran last";
    EXPECT_EQ(screen->Overlay()->CurrentState(), JumbotronOverlayState::TeamIcon);
    EXPECT_EQ(screen->VIPRoom()->LastEvent(), "Intro");
    EXPECT_EQ(screen->QueuedRequestCount(), 0);
    TapSkip();
    EXPECT_EQ(order.size(), 1u) << "tutorial-finished is one-shot";
}

TEST_F(FieldJumbotronTest, TheOutroDoesNotWaitBehindHowToPlayPicturesNoOneSkipped) {
    ShowHowToPlay();
    int logicIntro = 0;
    screen->OnTutorialFinished += [&logicIntro] { ++logicIntro; };
    // Waits behind the pictures like any other request, and is then dropped along with the
    // subscriber when the outro takes over the screen.
    field->StartIntro();
    int finished = 0;

    field->StartOutro(false, [&finished] { ++finished; });
    EXPECT_FALSE(screen->IsTutorialVisible());
    EXPECT_EQ(screen->Overlay()->CurrentState(), JumbotronOverlayState::TryAgain);
    Seconds(6.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(logicIntro, 0) << "what waited behind the pictures is dropped, not replayed at the end of the game";
    EXPECT_EQ(screen->VIPRoom()->LastEvent(), "OutroNegative");
}

TEST_F(FieldJumbotronTest, AScreenWithoutAnAvatarPanelStillFinishesItsOutro) {
    // The avatar part is left unset on purpose: the six seconds must run on the screen's own clock
    // and not depend on an avatar animation ending.
    FieldJumbotron::Parts parts;
    parts.staticContent = screen->StaticContent();
    parts.imageContent = screen->ImageContent();
    parts.videoContent = screen->VideoContent();
    parts.overlay = screen->Overlay();
    parts.eyeFocalPoint = screen->eyeFocalPoint();
    screen->SetParts(parts);
    int finished = 0;
    field->StartOutro(true, [&finished] { ++finished; });
    Seconds(5.9f);
    EXPECT_EQ(finished, 0);
    Seconds(0.2f);
    EXPECT_EQ(finished, 1);
}

struct SequenceCase {
    std::vector<std::string> paths;
};

TEST_F(FieldJumbotronTest, APictureSequenceShowsEveryPictureInTurn) {
    const auto& three = AssetConstants::Tutorial::FrozenTeammateFireballImages;
    const auto& two = AssetConstants::Tutorial::RunningImages;
    // The panel has two images to fade between. Two pictures fit them exactly, while three force
    // an image to be given a new picture during the run.
    const SequenceCase cases[] = {
        {{std::string(two[0]), std::string(two[1])}},
        {{std::string(three[0]), std::string(three[1]), std::string(three[2])}},
    };
    JumbotronStaticContent* panel = screen->ImageContent();
    for (const SequenceCase& c : cases) {
        field->ShowJumbotronImageSequence(c.paths, JumbotronOverlayState::Hidden, 0);
        std::vector<std::shared_ptr<Engine::Sprite>> pictures;
        // The checks compare sprite pointers, which works because loading a path again yields the
        // sprite the panel already holds.
        for (const std::string& path : c.paths) pictures.push_back(Engine::Resources::Load<Engine::Sprite>(path));
        ASSERT_TRUE(pictures.front());
        EXPECT_EQ(panel->Background()->GetSprite(), pictures.front());

        // Whichever picture image is fully up, frame by frame, in the order they come up.
        std::vector<Engine::Sprite*> shown;
        for (int frame = 0; frame < 60 * 8; ++frame) {
            // In the middle of a fade neither image passes 0.999, so nothing is recorded.
            // Comparing with the last entry turns the many frames a picture stays up into a single
            // entry.
            for (Engine::Image* image : {panel->FirstImage(), panel->SecondImage()})
                if (image->GetColor().a > 0.999f && (shown.empty() || shown.back() != image->GetSprite().get()))
                    shown.push_back(image->GetSprite().get());
            Scene().Step();
        }
        std::set<Engine::Sprite*> distinct(shown.begin(), shown.end());
        EXPECT_EQ(distinct.size(), c.paths.size()) << c.paths.size() << " pictures";
        // One entry more than there are pictures, to see the sequence wrap: two pictures must give
        // first, second, first, which is what the index modulo the count expects below.
        ASSERT_GE(shown.size(), c.paths.size() + 1);
        for (size_t i = 0; i < c.paths.size() + 1; ++i)
            EXPECT_EQ(shown[i], pictures[i % pictures.size()].get()) << "picture " << i << " of " << c.paths.size();
    }
}

// The intro shows the VIP room: the player's avatar in the costume he chose, among fans of his team.
TEST_F(FieldJumbotronTest, TheVIPRoomShowsThePlayerInHisCostumeAmongFans) {
    // The preference and the team are set before the intro starts, because the room is dressed
    // from them when it is shown.
    Prefs().SetString(std::string(JumbotronVIPRoom::COSTUME_KEY), "Fan2_Girl");
    screen->SetTeam(Club(3));
    field->StartIntro([] {});
    Scene().Step();
    JumbotronVIPRoom* room = screen->VIPRoom();
    ASSERT_TRUE(room->GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(room->Team(), Club(3));
    AvatarSpawner* player = room->PlayerSpawner();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->GetAvatarCustom(), nullptr);
    EXPECT_EQ(player->GetAvatarCustom()->Costume(), "Fan2_Girl");
    ASSERT_EQ(room->FanSpawners().size(), 4u);
    for (const auto& fan : room->FanSpawners()) {
        ASSERT_TRUE(fan);
        EXPECT_NE(fan->GetAvatarCustom(), nullptr) << fan->GetSceneObject().Name();
    }
    ASSERT_NE(room->AnimationPlayer(), nullptr);
    EXPECT_EQ(room->AnimationPlayer()->BoundAvatar(), player->GetAvatarCustom()) << "the intro plays on the player's avatar";
    EXPECT_EQ(room->LastEvent(), "Intro");

    // The outro's room is drawn anew, dressed the same way.
    Seconds(4.5f);
    field->StartOutro(true);
    Scene().Step();
    ASSERT_NE(room->PlayerSpawner(), nullptr);
    ASSERT_NE(room->PlayerSpawner()->GetAvatarCustom(), nullptr);
    EXPECT_EQ(room->PlayerSpawner()->GetAvatarCustom()->Costume(), "Fan2_Girl");
    EXPECT_EQ(room->AnimationPlayer()->BoundAvatar(), room->PlayerSpawner()->GetAvatarCustom());
    // An event without an animation is only reported in the log, so the checks above would pass
    // without it.
    EXPECT_FALSE(testScene->Log().Contains("No event animation with name 'OutroPositive'"));
}

TEST_F(FieldJumbotronTest, AnUnknownTeamKeepsTheScreenAsItWas) {
    JumbotronStaticContent* resting = screen->StaticContent();
    // Captured before the call and not written as a fixed value, so the test holds whichever team
    // SetUp has put on the screen.
    const Engine::Color before = resting->Background()->GetColor();
    screen->SetTeam("NOPE");
    EXPECT_EQ(resting->Background()->GetColor(), before);
    EXPECT_TRUE(testScene->Log().Contains("Jumbotron: Team Data not found for ID=NOPE"));
}

} // namespace
