/*
 * Checks a page of outfit thumbnails from filling its slots to loading, re-posing, unloading and
 * cancelling, along with the pixel copy and the colour parsing behind it. Most tests build a page
 * in the shared strip from catalogue outfits, run its load routine frame by frame against the
 * shared renderer, then look at the thumbnails, the textures and the render count. A page has to
 * be loaded before its thumbnails have textures, so tests of the unloaded state look first and
 * load afterwards. The page size is static and shared by all pages, so it is set before a page is
 * built and put back after each fixture test.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/routine/Routines.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RectTransform.h"
#include "engine/resources/Resources.h"
#include "framework/PrefsManager.h"
#include "game/avatar/CostumeManager.h"
#include "game/avatar/animation/PlayAvatarAnimation.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/data/database/DataManager.h"
#include "game/avatar/pages/AvatarPage.h"
#include "game/avatar/pages/AvatarSelectorSingle.h"
#include "game/avatar/pages/ThumbnailAvatar.h"
#include "game/avatar/pages/templates/AvatarPagesTemplates.h"
#include "game/data/constants/AssetPaths.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace ShellTesting;
using Zorvex::Project::AvatarPage;
using Zorvex::Project::AvatarPagesTemplates;
using Zorvex::Project::AvatarSelectorSingle;
using Zorvex::Project::ThumbnailAvatar;
using Zorvex::Vimble::AvatarOutfitData;

namespace {

// Routines are started on a component, so this empty one on the strip gives the page loads an
// owner, and a named load can be stopped through it.
struct Host final : Engine::Component {};

// The game booted to the home screen, a strip, the real thumbnail template and one shared
// thumbnail renderer, as the my-room screen has them.
class AvatarPageTest : public ShellFixture {
protected:
    void SetUp() override {
        // Templates and first-run flags go in before Build, so that the boot finds them and
        // settles on the menus instead of the first run.
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
        // Set before any page is made: a page takes its number of thumbnails from this value, and
        // the slot numbers in the tests count on five.
        AvatarPage::SetAvatarsPerPage(5);
        strip = &Scene().CreateObject<Engine::RectTransform>("Strip");
        host = strip->AddComponent<Host>();
        Engine::SceneObject* copy = Scene().Instantiate(root->GetAsset<Engine::Template>(AssetPaths::UI::AvatarPages::CostumeButton));
        ASSERT_NE(copy, nullptr);
        // The template itself stays hidden; pages make their own copies of it under the strip.
        copy->SetActive(false);
        thumbnailTemplate = copy->GetComponent<AvatarSelectorSingle>();
        Engine::SceneObject& eye = Scene().CreateObject<Engine::RectTransform>("ButtonAvatar");
        renderer = eye.AddComponent<Engine::ObjectRenderer3D>();
        // Small and not square, so a thumbnail of the wrong size or with its sides swapped is
        // noticed.
        renderer->SetRenderSize(48, 64);
        testScene->Step();  // the renderer's own redraw after the resize
        catalogue = CostumeManager::Instance().GetAvatarOutfits();
        ASSERT_GE(catalogue.size(), 6u);
    }
    // The page size is static and outlives the fixture, so without this a size of 5, or of 1 from
    // the page-size test, would leak into later tests.
    void TearDown() override { AvatarPage::SetAvatarsPerPage(AvatarPage::DEFAULT_AVATARS_PER_PAGE); }

    // Builds a page and fills its first slots with consecutive catalogue outfits starting at
    // `from`. AddItemToPage answers false while a slot is free, so `outfits` may not exceed the
    // page size; the slots left over stay empty. The caller owns the page, while its thumbnails
    // lie in the strip.
    std::unique_ptr<AvatarPage> MakePage(size_t outfits, size_t from = 0) {
        auto page = std::make_unique<AvatarPage>(strip->GetTransform(), *thumbnailTemplate);
        std::optional<AvatarOutfitData> removed;
        for (size_t i = 0; i < outfits; ++i) EXPECT_FALSE(page->AddItemToPage(catalogue[from + i], removed));
        return page;
    }

    // Runs the page's load to its end; answers the frames it took and checks one render a frame at most.
    int Load(AvatarPage& page) {
        int frames = 0;
        bool loaded = false;
        // Subscribed before the routine starts, because a page that is already loaded answers
        // inside StartRoutine, before any frame is stepped.
        page.OnPageLoaded += [&](AvatarPage&) { loaded = true; };
        (void)Engine::StartRoutine(*host, page.LoadingEnumerator(nullptr, renderer));
        // The cap of 60 frames turns a load that never finishes into a failed check instead of an
        // endless loop.
        while (!loaded && frames < 60) {
            // Counted afresh each frame, so two renders in one frame fail even when the total
            // comes out right.
            const int before = renderer->RenderCount();
            testScene->Step();
            ++frames;
            EXPECT_LE(renderer->RenderCount() - before, 1) << "frame " << frames;
        }
        EXPECT_TRUE(loaded);
        return frames;
    }

    // These point at objects the scene holds and are filled in by SetUp; the catalogue is the
    // fixture's own list, and tests refer to outfits by their index in it rather than by ID.
    Engine::SceneObject* strip = nullptr;
    Host* host = nullptr;
    AvatarSelectorSingle* thumbnailTemplate = nullptr;
    Engine::ObjectRenderer3D* renderer = nullptr;
    std::vector<AvatarOutfitData> catalogue;
};

TEST_F(AvatarPageTest, APageRendersOneOutfitAtATimeAndHidesItsEmptySlots) {
    // This page is loaded only at the end; until then its five thumbnails show that a second page
    // shares the strip, giving ten children before anything is rendered.
    auto full = MakePage(5);
    auto last = MakePage(2, 5);
    ASSERT_EQ(strip->GetTransform().ChildCount(), 10) << "both pages' thumbnails lie in the strip";

    int earlier = 0;
    last->OnPageLoaded += [&](AvatarPage&) { ++earlier; };
    const int rendersBefore = renderer->RenderCount();
    const int frames = Load(*last);
    EXPECT_EQ(earlier, 1);
    // Two outfits take four or five frames, and the full page of five below takes ten: about two
    // frames an outfit, so the work is spread out rather than done in one go.
    EXPECT_GE(frames, 4);
    EXPECT_LE(frames, 5);
    EXPECT_EQ(renderer->RenderCount() - rendersBefore, 2) << "one render per outfit";
    EXPECT_TRUE(last->Loaded());
    EXPECT_FALSE(last->Loading());
    ASSERT_EQ(last->Textures().size(), 2u);
    const std::vector<AvatarSelectorSingle*> buttons = last->AvatarButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        // With two outfits in five slots, thumbnails 0 and 1 stay visible and 2 to 4 are switched
        // off.
        EXPECT_EQ(buttons[i]->GetSceneObject().IsActiveSelf(), i < 2);
        if (i < 2) {
            EXPECT_EQ(buttons[i]->GetTexture(), last->Textures()[i]);
            EXPECT_EQ(buttons[i]->CostumeID(), catalogue[5 + i].ID);
        }
    }

    // A loaded page answers at once, to the new subscribers only: the earlier ones were dropped.
    int later = 0;
    // No frame is stepped after the routine starts, so `later` reaches 1 only if the answer comes
    // at once. `earlier` staying at 1 shows that the first load cleared its subscribers.
    last->OnPageLoaded += [&](AvatarPage&) { ++later; };
    (void)Engine::StartRoutine(*host, last->LoadingEnumerator(nullptr, renderer));
    EXPECT_EQ(later, 1);
    EXPECT_EQ(earlier, 1);
    EXPECT_EQ(Load(*full), 10);
}

TEST_F(AvatarPageTest, AThumbnailBuiltInsideAScreensTemplateIsCopiedToo) {
    // As a screen's template holds it: built in place, no template of its own.
    Engine::SceneObject& built = AvatarPagesTemplates::BuildCostumeButton(Scene());
    // The source is inactive, yet the copies have to come out active and parented to the strip; a
    // plain copy would inherit the hidden state.
    built.SetActive(false);
    AvatarPage page(strip->GetTransform(), *built.GetComponent<AvatarSelectorSingle>());
    for (AvatarSelectorSingle* button : page.AvatarButtons()) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->GetSceneObject().IsActiveSelf());
        EXPECT_EQ(button->GetTransform().Parent(), &strip->GetTransform());
    }
}

TEST_F(AvatarPageTest, TheSharedAvatarWearsEachOutfitInTheStoredLookOnTheRenderersLayer) {
    Engine::SceneObject& eye = Scene().CreateObject<Engine::RectTransform>("RealButtonAvatar");
    // Kept inactive while it is put together, so the template, layer and size are all in place
    // when it is switched on; the target is asked for only after that.
    eye.SetActive(false);
    auto* real = eye.AddComponent<Engine::ObjectRenderer3D>();
    real->SetTargetTemplate(Engine::Resources::LoadTemplate(AvatarCustom::TemplatePath));
    real->SetRenderLayer(7);
    real->SetRenderSize(32, 32);
    eye.AddComponent<PlayAvatarAnimation>();
    eye.SetActive(true);
    ASSERT_NE(real->Target(), nullptr);
    AvatarCustom* avatar = real->Target()->GetComponent<AvatarCustom>();
    ASSERT_NE(avatar, nullptr);
    // The look is stored before the load, which reads it: a gender that picks the costume's
    // suffix, a valid skin tone, and a hair colour that cannot be parsed.
    root->DataManager()->SetAvatarGender(UserDefines::Gender::Girl);
    root->PrefsManager()->SetString(UserDefines::Keys::AvatarSkinTone, "#102030FF");
    root->PrefsManager()->SetString(UserDefines::Keys::AvatarHairColor, "not a colour");
    const Engine::Color hairBefore = avatar->HairColor();

    auto page = MakePage(2, 3);
    page->AvatarButtons()[1]->selected = true;
    bool loaded = false;
    page->OnPageLoaded += [&](AvatarPage&) { loaded = true; };
    (void)Engine::StartRoutine(*host, page->LoadingEnumerator(avatar, real));
    ASSERT_TRUE(testScene->RunUntil([&] { return loaded; }, 30, "the page to load"));

    // Slots 0 and 1 hold outfits 3 and 4. The one avatar is dressed for each in turn and is left
    // wearing the second, while each thumbnail keeps its own costume name.
    EXPECT_EQ(avatar->Costume(), catalogue[4].Template + "_Girl");
    EXPECT_EQ(page->AvatarButtons()[0]->Costume(), catalogue[3].Template + "_Girl");
    // Compared as 8-bit colours, since the stored text has only 8 bits a channel and float values
    // need not match exactly.
    EXPECT_EQ(Engine::Color32::From(avatar->SkinTone()), Engine::Color32(0x10, 0x20, 0x30, 0xff));
    EXPECT_EQ(avatar->HairColor(), hairBefore) << "an unreadable colour leaves the avatar's";
    Engine::Transform* costume = avatar->GetTransform().Find("Costume");
    ASSERT_NE(costume, nullptr);
    EXPECT_EQ(costume->GetSceneObject().Layer(), 7) << "drawn by the thumbnail renderer's camera";
}

TEST_F(AvatarPageTest, UnloadingOrCancellingAPageDestroysItsTextures) {
    auto page = MakePage(3);
    Load(*page);
    // Weak pointers watch the textures without owning them; shared ones here would keep the
    // pictures alive and hide a leak.
    std::vector<std::weak_ptr<Engine::Texture2D>> textures(page->Textures().begin(), page->Textures().end());
    ASSERT_EQ(textures.size(), 3u);
    int unloaded = 0;
    page->OnPageUnloaded += [&] { ++unloaded; };

    page->UnloadPage();
    EXPECT_EQ(unloaded, 1);
    EXPECT_FALSE(page->Loaded());
    EXPECT_TRUE(page->Textures().empty());
    for (const auto& texture : textures) EXPECT_TRUE(texture.expired()) << "nothing else keeps a picture alive";
    for (AvatarSelectorSingle* button : page->AvatarButtons()) {
        EXPECT_EQ(button->GetTexture(), nullptr);
        EXPECT_FALSE(button->IsLoaded());
    }

    // Cancelled halfway: the pictures made so far go too, and the next load starts over.
    (void)Engine::StartRoutine(*host, page->LoadingEnumerator(nullptr, renderer), "load");
    // Three outfits need more than two frames, so the load is caught with at least one picture
    // made and more to come.
    testScene->Step(2);
    ASSERT_TRUE(page->Loading());
    ASSERT_FALSE(page->Textures().empty());
    std::weak_ptr<Engine::Texture2D> halfway = page->Textures().front();
    // The routine is stopped by name before the page is cancelled, so nothing is left running to
    // add pictures to a page that has just dropped its own.
    Engine::StopRoutine(*host, "load");
    page->CancelLoad();
    EXPECT_TRUE(halfway.expired());
    EXPECT_FALSE(page->Loading());
    Load(*page);
    // Exactly three, so the pictures from the cancelled load were not kept and counted on top of
    // the new ones.
    EXPECT_EQ(page->Textures().size(), 3u);
}

TEST_F(AvatarPageTest, AThumbnailIsExactlyTheRenderedPicture) {
    auto page = MakePage(1);
    Load(*page);
    const std::shared_ptr<Engine::Texture2D> picture = page->AvatarButtons()[0]->GetTexture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 48);
    EXPECT_EQ(picture->Height(), 64);
    EXPECT_NE(picture, renderer->LastRender()) << "a copy of its own, not the renderer's picture";
}

TEST(AvatarPageCopyTest, OnlyTheSpritesRectangleIsReadBack) {
    // Every pixel of the render is different, so a read from the wrong place or of the wrong width shows.
    auto render = std::make_shared<Engine::Texture2D>(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) render->SetPixel32(x, y, Engine::Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255));
    // The rectangle starts at (2, 1) and is 4 by 3, so thumbnail pixel (0, 0) must be render pixel
    // (2, 1), and the far corner (3, 2) must be (5, 3).
    const auto sprite = Engine::Sprite::Create(render, Engine::Rect(2, 1, 4, 3));
    ASSERT_NE(sprite, nullptr);

    Engine::Texture2D thumbnail(4, 3);
    ASSERT_TRUE(AvatarPage::CopyRenderedPicture(*sprite, thumbnail));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(thumbnail.GetPixel32(x, y), Engine::Color32(static_cast<uint8_t>(x + 2), static_cast<uint8_t>(y + 1), 7, 255))
                << x << ", " << y;

    // One pixel too narrow but high enough, so the width alone has to be reason to refuse.
    Engine::Texture2D tooSmall(3, 3);
    EXPECT_FALSE(AvatarPage::CopyRenderedPicture(*sprite, tooSmall));
    EXPECT_EQ(tooSmall.GetPixel32(0, 0), Engine::Color32(0, 0, 0, 0)) << "a refused copy writes nothing";
}

TEST_F(AvatarPageTest, OutfitsFillThePageSlotBySlotAndAFullPageHandsOneBack) {
    auto page = MakePage(4);
    std::optional<AvatarOutfitData> removed;
    EXPECT_FALSE(page->AddItemToPage(catalogue[4], removed));
    EXPECT_FALSE(removed.has_value());
    EXPECT_EQ(page->NumberOfAvatars(), 5);

    // On a full page the new outfit takes the last slot and the one it displaces is handed back: 0
    // 1 2 3 4 becomes 0 1 2 3 5, and 4 comes out.
    EXPECT_TRUE(page->AddItemToPage(catalogue[5], removed));
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(removed->ID, catalogue[4].ID);
    EXPECT_EQ(page->Outfit(4)->ID, catalogue[5].ID);
    EXPECT_EQ(page->NumberOfAvatars(), 5);

    // Adding at the front shifts the outfits one slot along and pushes the last one out: 0 1 2 3 5
    // becomes 0 0 1 2 3, and 5 comes out. Outfit 0 now appears twice, so duplicates are not
    // rejected.
    EXPECT_TRUE(page->AddItemToFrontOfPage(catalogue[0], removed));
    EXPECT_EQ(removed->ID, catalogue[5].ID);
    EXPECT_EQ(page->Outfit(0)->ID, catalogue[0].ID);
    EXPECT_EQ(page->Outfit(1)->ID, catalogue[0].ID);
    int index = 0;
    EXPECT_TRUE(page->ContainsOutfits(catalogue[3], index));
    // Outfit 3 moved from slot 3 to slot 4 with the shift. A failed search sets the index to -1
    // rather than leaving the old value.
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(page->ContainsOutfits(catalogue[5], index));
    EXPECT_EQ(index, -1);
}

TEST_F(AvatarPageTest, AThumbnailIsFoundByItsOutfitBeforeAndAfterItsPageLoads) {
    auto page = MakePage(3);
    const std::vector<AvatarSelectorSingle*> buttons = page->AvatarButtons();
    EXPECT_EQ(page->GetSelector(catalogue[2]), buttons[2]) << "through the slots while unloaded";
    EXPECT_EQ(page->GetSelector(catalogue[4]), nullptr) << "empty slots match nothing";
    Load(*page);
    EXPECT_EQ(page->GetSelector(catalogue[1]), buttons[1]);
}

TEST_F(AvatarPageTest, RePosingAThumbnailDrawsIntoItsOwnTextureAndNothingWhileUnloaded) {
    auto page = MakePage(2);
    AvatarSelectorSingle* button = page->AvatarButtons()[1];
    int renders = renderer->RenderCount();
    (void)Engine::StartRoutine(*host, AvatarPage::SetAvatarPose(UserDefines::AvatarPose::ArmsUp, button, nullptr, renderer));
    testScene->Step(3);
    EXPECT_EQ(renderer->RenderCount(), renders) << "its page is not loaded";

    Load(*page);
    const std::shared_ptr<Engine::Texture2D> texture = button->GetTexture();
    // The count is taken again because the load has rendered both outfits since the first reading.
    renders = renderer->RenderCount();
    (void)Engine::StartRoutine(*host, AvatarPage::SetAvatarPose(UserDefines::AvatarPose::ArmsUp, button, nullptr, renderer));
    testScene->Step(3);
    EXPECT_EQ(renderer->RenderCount(), renders + 1);
    EXPECT_EQ(button->GetTexture(), texture) << "the texture is reused, not replaced";
    EXPECT_EQ(page->Textures().size(), 2u);
}

TEST_F(AvatarPageTest, ANewOwnedOutfitLosesItsMarkOnTheFirstTapOnly) {
    CostumeManager& costumes = CostumeManager::Instance();
    costumes.AddAvatarOutfitToOwned(catalogue[1].ID);
    costumes.AddOutfitToNew(catalogue[1].ID);
    // Outfit 4 is not on the page, which holds 0 to 2; it is there to show that a tap removes only
    // the tapped outfit from the list.
    costumes.AddOutfitToNew(catalogue[4].ID);
    auto page = MakePage(3);
    Load(*page);
    const std::vector<AvatarSelectorSingle*> buttons = page->AvatarButtons();
    EXPECT_FALSE(buttons[0]->Owned());
    EXPECT_FALSE(buttons[0]->TemplateParts().newIcon->IsActiveSelf());
    AvatarSelectorSingle* fresh = buttons[1];
    ASSERT_TRUE(fresh->Owned());
    ASSERT_TRUE(fresh->TemplateParts().newIcon->IsActiveSelf());

    fresh->CostumeSelectedVisuals();
    EXPECT_FALSE(fresh->TemplateParts().newIcon->IsActiveSelf());
    EXPECT_EQ(costumes.GetNewOutfits(), std::vector<int32_t>{catalogue[4].ID});
    // Marked new again behind its back: a second tap has no mark to take away, so the list stays.
    costumes.AddOutfitToNew(catalogue[1].ID);
    fresh->CostumeSelectedVisuals();
    // The re-added outfit goes to the end of the list, giving 4 then 1; had the second tap cleared
    // it again, only 4 would remain.
    EXPECT_EQ(costumes.GetNewOutfits(), (std::vector<int32_t>{catalogue[4].ID, catalogue[1].ID}));
}

TEST_F(AvatarPageTest, ThePageSizeNeverFallsBelowOne) {
    AvatarPage::SetAvatarsPerPage(0);
    EXPECT_EQ(AvatarPage::AvatarsPerPage(), 1);
    AvatarPage::SetAvatarsPerPage(-3);
    EXPECT_EQ(AvatarPage::AvatarsPerPage(), 1);
    auto page = MakePage(1);
    EXPECT_EQ(page->AvatarButtons().size(), 1u);
    std::optional<AvatarOutfitData> removed;
    // The page has a single slot, already filled, so the next outfit must displace the first and
    // the call answers true.
    EXPECT_TRUE(page->AddItemToPage(catalogue[1], removed));
}

TEST(ThumbnailAvatarColourTest, StoredColoursAndTheTableDefaults) {
    // Each entry has its own red value, so a default taken from the wrong index cannot pass for
    // the right one.
    const std::vector<Engine::Color> table{{0, 0, 0, 1}, {0.1f, 0, 0, 1}, {0.2f, 0, 0, 1}, {0.3f, 0, 0, 1},
                                           {0.4f, 0, 0, 1}, {0.5f, 0, 0, 1}, {0.6f, 0, 0, 1}, {0.7f, 0, 0, 1}};
    struct Case {
        const char* stored;
        const char* costume;
        // No colour here means the text must be refused.
        std::optional<Engine::Color32> colour;
    };
    // Hex digits may be in either case, and six digits get full alpha while eight carry their own,
    // as 80 does in #12345680. Three digits, a missing hash sign or a letter beyond f give no
    // colour at all.
    const Case cases[] = {
        {"", "Generic_Boy", Engine::Color32::From(table[6])},
        {"", "Generic_Girl", Engine::Color32::From(table[2])},
        {"", "Ninja_Boy", Engine::Color32::From(table[2])},
        {"#FAA27EFF", "Generic_Boy", Engine::Color32(0xfa, 0xa2, 0x7e, 0xff)},
        {"#faa27e", "Ninja_Girl", Engine::Color32(0xfa, 0xa2, 0x7e, 0xff)},
        {"#12345680", "Ninja_Girl", Engine::Color32(0x12, 0x34, 0x56, 0x80)},
        {"#fff", "Ninja_Girl", std::nullopt},
        {"faa27eff", "Ninja_Girl", std::nullopt},
        {"#gga27e", "Ninja_Girl", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " " + c.costume);
        const std::optional<Engine::Color> colour = ThumbnailAvatar::StoredColour(c.stored, c.costume, table);
        // Fatal on purpose: it ends the test before the comparison below could read an expected
        // colour that is not there.
        ASSERT_EQ(colour.has_value(), c.colour.has_value());
        if (colour) {
            EXPECT_EQ(Engine::Color32::From(*colour), *c.colour);
        }
    }
}

} // namespace
