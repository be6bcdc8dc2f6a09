/*
 * Checks that image files under the resource root become textures and sprites. Each test writes
 * pictures into the fixture's folder, loads them by a path without extension, then compares sizes,
 * pixels or names. The valid pictures come from the engine's own encoder, so the pixel checks
 * cover a round trip through encoding and decoding.
 */
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ResourceFixture.h"

#include <vector>

using namespace Engine;

namespace {

class ResourceImagesTest : public ResourceFixture {
protected:
    // A 3x2 picture with a distinct bottom-left pixel, saved through engine/image.
    std::vector<uint8_t> Png(int width = 3, int height = 2) {
        Texture2D picture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) picture.SetPixel32(x, y, Color32(10, 20, 30, 255));
        // Must follow the fill, which would otherwise paint over it. The alpha of 128 also shows
        // whether transparency survives the file.
        picture.SetPixel32(0, 0, Color32(255, 0, 0, 128));
        return picture.EncodeToPNG();
    }
};

TEST_F(ResourceImagesTest, TextureLoadsFromPng) {
    Write("UI/Icons/Ball.png", Png());
    const auto texture = Resources::Load<Texture2D>("UI/Icons/Ball");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Name(), "Ball");
    EXPECT_EQ(texture->GetPixel32(0, 0), Color32(255, 0, 0, 128));
    // The corner opposite the red pixel; the two checks together catch a picture that comes back
    // flipped.
    EXPECT_EQ(texture->GetPixel32(2, 1), Color32(10, 20, 30, 255));
}

TEST_F(ResourceImagesTest, SpriteCoversTheWholeTexture) {
    Write("UI/Icons/Ball.png", Png());
    const auto sprite = store.Load<Sprite>("UI/Icons/Ball");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "Ball");
    ASSERT_NE(sprite->Texture(), nullptr);
    EXPECT_EQ(sprite->Texture()->Width(), 3);
    EXPECT_EQ(sprite->GetRect().size(), glm::vec2(3, 2));
    EXPECT_EQ(sprite->Pivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(store.Load<Sprite>("UI/Icons/Ball"), sprite);
}

TEST_F(ResourceImagesTest, PngIsPreferredOverJpeg) {
    // The JPEG is written first and is 1 wide against the PNG's 4, so the width tells which file
    // was chosen.
    Write("UI/Icons/Ball.jpg", Texture2D(1, 1).EncodeToJPG());
    Write("UI/Icons/Ball.png", Png(4, 4));
    Write("UI/Icons/Photo.jpeg", Texture2D(5, 1).EncodeToJPG());
    EXPECT_EQ(store.Load<Texture2D>("UI/Icons/Ball")->Width(), 4);
    const auto photo = store.Load<Texture2D>("UI/Icons/Photo");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Width(), 5);
}

TEST_F(ResourceImagesTest, CorruptImageGivesNoneAndIsReported) {
    Write("UI/Icons/Broken.png", "not a png at all");
    EXPECT_EQ(store.Load<Texture2D>("UI/Icons/Broken"), nullptr);
    EXPECT_EQ(store.Load<Sprite>("UI/Icons/Broken"), nullptr);
    // One report for each requested type: the failed texture load does not silence the sprite load
    // that follows.
    EXPECT_EQ(log.Count("failed to load from"), 2);
}

TEST_F(ResourceImagesTest, LoadAllSpritesOfAFolder) {
    Write("UI/Flags/Home.png", Png());
    Write("UI/Flags/Away.jpg", Texture2D(2, 2).EncodeToJPG());
    Write("UI/Flags/notes.txt", "not a picture");
    const auto flags = store.LoadAll<Sprite>("UI/Flags");
    ASSERT_EQ(flags.size(), 2u);
    // Home was written first, so this order comes from the names and not from the writes;
    // notes.txt gives no entry.
    EXPECT_EQ(flags[0].first, "Away");
    EXPECT_EQ(flags[1].first, "Home");
    EXPECT_EQ(flags[1].second->GetRect().size(), glm::vec2(3, 2));
}

} // namespace
