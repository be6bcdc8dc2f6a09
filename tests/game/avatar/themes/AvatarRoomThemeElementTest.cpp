/*
 * Adds room-theme components to objects in the booted game scene and checks which picture or
 * colour the engine component beside them ends up with. A theme reaches an element in two ways: it
 * reads the current one when the scene first steps it, and later follows the manager's changes.
 * Tests therefore step once after adding elements and then call ChangeTheme, or hand event
 * arguments straight to RecievedThemeChange. The background colour is static state shared by the
 * image elements, whereas the pictures belong to each object. Sprites are compared by pointer, so
 * equality means the same loaded object.
 */
#include "tests/game/avatar/themes/ThemeFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/themes/AvatarRoomThemeImage.h"
#include "game/avatar/themes/AvatarRoomThemeModelView.h"
#include "game/avatar/themes/AvatarRoomThemeSpriteRenderer.h"

#include <gtest/gtest.h>

namespace ThemeTesting {
namespace {

// Boot() has to run before RoomPicture or any theme change, because it fills the manager pointer
// they use.
class ThemeElementTest : public ThemeFixture {
protected:
    // The Image is added first because the theme element works on the Image of its own object. The
    // type is set before the caller steps the scene, so it is in place when the element starts.
    AvatarRoomThemeImage& AddImageElement(AvatarRoomThemeImage::ImageType type, const std::string& name = "Room") {
        Engine::SceneObject& object = Scene().CreateObject<Engine::RectTransform>(name);
        object.AddComponent<Engine::Image>();
        auto* element = object.AddComponent<AvatarRoomThemeImage>();
        element->imageType = type;
        return *element;
    }

    // Gives null while nothing has been assigned. The object must carry an Image, which
    // AddImageElement sees to.
    static std::shared_ptr<Engine::Sprite> Shown(const AvatarRoomThemeImage& element) {
        return element.GetSceneObject().GetComponent<Engine::Image>()->GetSprite();
    }

    // Loads through the resource cache, so while the picture is still loaded this returns the very
    // object an element shows. The id needs a record, since the result of FindTheme is
    // dereferenced.
    std::shared_ptr<Engine::Sprite> RoomPicture(AvatarThemeID id) {
        return Engine::Resources::Load<Engine::Sprite>("AvatarThemes/z_Images/" + manager->FindTheme(id)->mainBackgroundPath);
    }
};

TEST_F(ThemeElementTest, AnElementMadeAfterAChangeShowsTheCurrentRoomAsSoonAsItStarts) {
    Boot();
    EXPECT_EQ(AvatarRoomThemeImage::BackgroundColor(), Engine::Color::Clear()) << "no image element has followed yet";
    // The change is announced before either element exists, so what they show later can come only
    // from reading the current theme at their start.
    manager->ChangeTheme(AvatarThemeID::AtTheBeach);
    auto& room = AddImageElement(AvatarRoomThemeImage::ImageType::RoomBG);
    auto& tile = AddImageElement(AvatarRoomThemeImage::ImageType::Thumbnail, "Tile");
    // Adding the component assigns nothing yet; the picture arrives with the step below.
    EXPECT_EQ(Shown(room), nullptr);
    testScene->Step();
    const auto& beach = manager->FindTheme(AvatarThemeID::AtTheBeach);
    ASSERT_NE(Shown(room), nullptr);
    EXPECT_EQ(Shown(room), RoomPicture(AvatarThemeID::AtTheBeach));
    EXPECT_EQ(Shown(tile), beach->thumbnail);
    EXPECT_EQ(AvatarRoomThemeImage::BackgroundColor(), beach->avatarCamClearColor);
}

TEST_F(ThemeElementTest, EveryKindFollowsAChange) {
    Boot();
    // TileBG takes the room picture just as RoomBG does, which is why RoomPicture is the expected
    // value further down.
    auto& room = AddImageElement(AvatarRoomThemeImage::ImageType::TileBG);
    Engine::SceneObject& sprite = Scene().CreateObject("Backdrop");
    sprite.AddComponent<Engine::SpriteRenderer>();
    sprite.AddComponent<AvatarRoomThemeSpriteRenderer>()->imageType = AvatarRoomThemeSpriteRenderer::ImageType::Thumbnail;
    Engine::SceneObject& view = Scene().CreateObject<Engine::RectTransform>("ModelView");
    view.AddComponent<Engine::ObjectRenderer3D>();
    view.AddComponent<AvatarRoomThemeModelView>();
    // Starts the three elements so that they are following before the change. No step comes after
    // ChangeTheme, so each one has to update within that call.
    testScene->Step();

    manager->ChangeTheme(AvatarThemeID::Space);
    const auto& space = manager->FindTheme(AvatarThemeID::Space);
    EXPECT_EQ(Shown(room), RoomPicture(AvatarThemeID::Space));
    EXPECT_EQ(sprite.GetComponent<Engine::SpriteRenderer>()->GetSprite(), space->thumbnail);
    EXPECT_EQ(view.GetComponent<Engine::ObjectRenderer3D>()->BackgroundColor(), space->avatarCamClearColor);
    EXPECT_EQ(AvatarRoomThemeImage::BackgroundColor(), space->avatarCamClearColor);
}

// A theme without a room picture or thumbnail leaves the pictures as they are; an event carrying
// something else is ignored.
TEST_F(ThemeElementTest, WhatAThemeDoesNotNameStaysAsItIs) {
    Boot();
    auto& room = AddImageElement(AvatarRoomThemeImage::ImageType::RoomBG);
    auto& tile = AddImageElement(AvatarRoomThemeImage::ImageType::Thumbnail, "Tile");
    // Lets both elements take the current room first, so there are pictures that could wrongly be
    // replaced or cleared.
    testScene->Step();
    const auto roomBefore = Shown(room);
    const auto tileBefore = Shown(tile);
    // A record with its picture path and thumbnail left at their defaults. Only the id and the
    // clear colour are set.
    auto bare = std::make_shared<AvatarRoomTheme>();
    bare->ID = AvatarThemeID::Velmorra;
    bare->avatarCamClearColor = Engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
    const Zorvex::Vimble::Events::AvatarThemeEventArgs args(bare);
    // The handler is called directly, so the manager's current theme and the stored choice stay
    // out of this test.
    room.RecievedThemeChange(manager, &args);
    tile.RecievedThemeChange(manager, &args);
    EXPECT_EQ(Shown(room), roomBefore);
    EXPECT_EQ(Shown(tile), tileBefore);
    // The colour is taken over even when the theme names no picture.
    EXPECT_EQ(AvatarRoomThemeImage::BackgroundColor(), bare->avatarCamClearColor);

    // Three events without a usable theme follow: arguments of the base type, a null pointer, and
    // the right type holding a null theme.
    const Zorvex::Tandrel::EventArgs other;
    room.RecievedThemeChange(manager, &other);
    room.RecievedThemeChange(manager, nullptr);
    const Zorvex::Vimble::Events::AvatarThemeEventArgs empty(nullptr);
    room.RecievedThemeChange(manager, &empty);
    EXPECT_EQ(Shown(room), roomBefore);
}

// The room picture an element leaves is released only when nothing else shows it: a picture the
// scene still shows elsewhere stays the one loaded object, a picture nobody shows is let go (the
// next load reads it afresh).
class PictureReleaseTest : public ThemeElementTest, public ::testing::WithParamInterface<bool> {};

// Both variants run the same steps and differ only in whether the preview holds the sprite when
// the room leaves it.
TEST_P(PictureReleaseTest, APictureAnotherImageStillShowsIsNotReleased) {
    const bool shownElsewhere = GetParam();
    Boot();
    manager->ChangeTheme(AvatarThemeID::PirateShip);
    auto& room = AddImageElement(AvatarRoomThemeImage::ImageType::RoomBG);
    testScene->Step();
    // This reference keeps the old sprite alive, so a freshly loaded one cannot land at the same
    // address and compare equal by chance. It does not count as showing the picture: the second
    // variant expects a release although the reference is still held.
    const auto pirate = Shown(room);
    ASSERT_NE(pirate, nullptr);
    // A plain picture (the selector's preview, say) showing the same room.
    Engine::SceneObject& preview = Scene().CreateObject<Engine::RectTransform>("Preview");
    auto* previewImage = preview.AddComponent<Engine::Image>();
    if (shownElsewhere) previewImage->SetSprite(pirate);

    // Leaving the pirate room is the moment at which the element decides whether its old picture
    // may be released.
    manager->ChangeTheme(AvatarThemeID::ManCave);
    EXPECT_EQ(Shown(room), RoomPicture(AvatarThemeID::ManCave));
    // Loading again reveals the outcome: the same pointer if the picture stayed loaded, a new
    // object if it was released.
    const auto reloaded = RoomPicture(AvatarThemeID::PirateShip);
    if (shownElsewhere) {
        EXPECT_EQ(reloaded, pirate) << "the shown picture was released";
    } else {
        EXPECT_NE(reloaded, pirate) << "the picture nobody shows was kept";
    }
}

// The generator replaces the default index suffixes with readable ones, so a failure says which
// variant broke.
INSTANTIATE_TEST_SUITE_P(Release, PictureReleaseTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "ShownElsewhere" : "ShownNowhereElse"; });

// Only the theme component is destroyed. Its object and Image live on, which lets the test watch
// for a late update.
TEST_F(ThemeElementTest, ADestroyedElementNoLongerFollows) {
    Boot();
    auto& room = AddImageElement(AvatarRoomThemeImage::ImageType::RoomBG);
    testScene->Step();
    auto* image = room.GetSceneObject().GetComponent<Engine::Image>();
    Scene().Destroy(&room);
    // The destruction is carried through by this step, so the sprite is read afterwards and the
    // change comes last.
    testScene->Step();
    const auto before = image->GetSprite();
    manager->ChangeTheme(AvatarThemeID::IceHouse);
    EXPECT_EQ(image->GetSprite(), before);
}

} // namespace
} // namespace ThemeTesting
