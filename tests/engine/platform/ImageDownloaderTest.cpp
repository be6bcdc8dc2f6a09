/*
 * Checks image downloads, from the request to a decoded texture or to none. The desktop downloader
 * passes each address to a sender along with a reply function, and the sender's bytes, given to
 * that reply later, finish the download. The fixture's sender only stores addresses and replies,
 * so a test decides when and with what each one is answered. The scripted downloader skips the
 * bytes and answers waiting downloads by address.
 */
#include "engine/platform/DesktopImageDownloader.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/ScriptedImageDownloader.h"

#include "engine/core/Log.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

TEST(DesktopImageDownloader, WithoutASenderAnswersNoneAndAsksNobody) {
    TestSupport::TestScene scene;
    IImageDownloader& downloader = PlatformService<IImageDownloader>(scene.GetScene());
    ASSERT_NE(dynamic_cast<DesktopImageDownloader*>(&downloader), nullptr);
    const auto download = downloader.Download("https://example.invalid/a.png");
    // Done at once and without a texture, so code that waits for IsDone does not wait forever when
    // no sender is set.
    EXPECT_TRUE(download->IsDone());
    EXPECT_EQ(download->Texture(), nullptr);
}

class SenderTest : public ::testing::Test {
protected:
    SenderTest() {
        // Replies are kept in request order, so replies[n] belongs to the n-th Download call of
        // the test.
        downloader.SetSender([this](const std::string& url, DesktopImageDownloader::Reply reply) {
            sent.push_back(url);
            replies.push_back(std::move(reply));
        });
    }

    LogCapture log;
    DesktopImageDownloader downloader;
    std::vector<std::string> sent;
    std::vector<DesktopImageDownloader::Reply> replies;
};

TEST_F(SenderTest, TheSendersBytesBecomeTheTexture) {
    Texture2D picture(4, 2);
    // The last column and row of the 4 by 2 picture, so a swapped or flipped axis would lose the
    // blue value checked below.
    picture.SetPixel32(3, 1, {0, 0, 250, 255});
    const auto download = downloader.Download("https://example.invalid/a.png");
    ASSERT_EQ(sent, std::vector<std::string>{"https://example.invalid/a.png"});
    EXPECT_FALSE(download->IsDone());

    replies[0](picture.EncodeToPNG());
    ASSERT_TRUE(download->IsDone());
    ASSERT_NE(download->Texture(), nullptr);
    EXPECT_EQ(download->Texture()->Width(), 4);
    EXPECT_EQ(download->Texture()->GetPixel32(3, 1).b, 250);
}

TEST_F(SenderTest, FailedUndecodableCancelledAndDroppedDownloadsHaveNoTexture) {
    const auto failed = downloader.Download("https://example.invalid/failed");
    const auto garbage = downloader.Download("https://example.invalid/garbage");
    const auto cancelled = downloader.Download("https://example.invalid/cancelled");
    // The returned handle is discarded at once, yet the sender still holds a reply for it.
    downloader.Download("https://example.invalid/dropped");  // nobody keeps it
    ASSERT_EQ(replies.size(), 4u);
    cancelled->Cancel();

    const std::vector<uint8_t> picture = Texture2D(2, 2).EncodeToPNG();
    replies[0](std::nullopt);
    replies[1](std::vector<uint8_t>{1, 2, 3});
    // These are valid PNG bytes, so the missing texture can only come from the cancellation.
    replies[2](picture);
    replies[3](picture);  // must not touch a freed download
    // The dropped download is absent because no handle to it is left to ask.
    for (const auto& download : {failed, garbage, cancelled}) {
        EXPECT_TRUE(download->IsDone()) << download->Url();
        EXPECT_EQ(download->Texture(), nullptr) << download->Url();
    }
    EXPECT_TRUE(cancelled->IsCancelled());
}

TEST(DesktopImageDownloader, AnEmptyAddressIsNeverSent) {
    DesktopImageDownloader downloader;
    int sent = 0;
    downloader.SetSender([&](const std::string&, DesktopImageDownloader::Reply) { ++sent; });
    // The download comes back already finished instead of waiting for a reply that nobody will
    // give.
    EXPECT_TRUE(downloader.Download("")->IsDone());
    EXPECT_EQ(sent, 0);
}

TEST(ScriptedImageDownloader, AnswersWaitingDownloadsOfAnAddress) {
    ScriptedImageDownloader downloader;
    const auto first = downloader.Download("a");
    const auto second = downloader.Download("a");
    const auto other = downloader.Download("b");
    EXPECT_EQ(downloader.Requested(), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_FALSE(first->IsDone());

    second->Cancel();
    // Respond returns how many downloads it answered. Two asked for "a", but the second is
    // cancelled, so the count is 1.
    EXPECT_EQ(downloader.Respond("a", Texture2D(5, 5)), 1);
    ASSERT_NE(first->Texture(), nullptr);
    EXPECT_EQ(first->Texture()->Width(), 5);
    EXPECT_EQ(second->Texture(), nullptr);
    EXPECT_EQ(downloader.Respond("a", Texture2D(5, 5)), 0) << "answered once";

    // A failure counts as an answer too: the download finishes, only without a texture.
    EXPECT_EQ(downloader.Respond("b", std::nullopt), 1);
    EXPECT_TRUE(other->IsDone());
    EXPECT_EQ(other->Texture(), nullptr);
}

} // namespace
