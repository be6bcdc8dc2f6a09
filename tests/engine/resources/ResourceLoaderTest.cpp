/*
 * Exercises loaders that are registered from outside the store for a type it does not know. Tests
 * register a function for `Clip`, write small files and load them, using call counters to tell a
 * cached result from a fresh load. The contents are arbitrary bytes, because the loader copies
 * only the path, name, file and byte count out of its context. Refused registrations run as a
 * table against one test body.
 */
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "tests/engine/resources/ResourceFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// A stand-in for a type a later module adds, such as an audio clip.
struct Clip {
    std::string path;
    std::string name;
    std::filesystem::path file;
    size_t size = 0;
};

// The returned loader keeps a reference to `calls`, so the counter must live as long as loads can
// still reach that loader.
ResourceStore::Loader<Clip> CountingClipLoader(int& calls) {
    return [&calls](const LoadContext& context) {
        ++calls;
        return std::make_shared<Clip>(Clip{context.path, std::string(context.Name()), context.file, context.bytes.size()});
    };
}

using ResourceLoaderTest = ResourceFixture;

TEST_F(ResourceLoaderTest, RegisteredTypeLoadsFromItsExtensionsAndIsCached) {
    int calls = 0;
    ASSERT_TRUE(Resources::RegisterLoader<Clip>({".wav", ".ogg"}, CountingClipLoader(calls), "AudioClip"));
    Write("Audio/SFX/UI_Click.ogg", "ogg!");
    Write("Audio/SFX/UI_Click.wav", "RIFF....");
    const auto clip = Resources::Load<Clip>("Audio/SFX/UI_Click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->path, "Audio/SFX/UI_Click");
    EXPECT_EQ(clip->name, "UI_Click");
    // The .wav file wins because its extension is listed first at registration, although the .ogg
    // file was written first. The size agrees: "RIFF...." has 8 bytes and "ogg!" only 4.
    EXPECT_EQ(clip->file, root / "Audio/SFX/UI_Click.wav");
    EXPECT_EQ(clip->size, 8u);
    EXPECT_EQ(Resources::Load<Clip>("Audio/SFX/UI_Click"), clip);
    EXPECT_EQ(calls, 1);

    EXPECT_EQ(Resources::Load<Clip>("Audio/SFX/Nope"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Resource not found: Audio/SFX/Nope (AudioClip)"));
    // Two files share the name UI_Click, yet they count as one asset.
    EXPECT_EQ(store.LoadAll<Clip>("Audio/SFX").size(), 1u);
}

TEST_F(ResourceLoaderTest, ReplacingALoaderDropsItsCachedAssets) {
    int first = 0, second = 0;
    EXPECT_TRUE(store.RegisterLoader<Clip>({".wav"}, CountingClipLoader(first)));
    Write("Audio/a.wav", "a");
    Write("Audio/t.txt", "t");
    const auto text = store.Load<TextAsset>("Audio/t");
    // Fills the cache through the first loader; without this load there would be nothing for the
    // replacement to drop.
    ASSERT_NE(store.Load<Clip>("Audio/a"), nullptr);
    EXPECT_TRUE(store.RegisterLoader<Clip>({".wav"}, CountingClipLoader(second)));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "replaced"));
    ASSERT_NE(store.Load<Clip>("Audio/a"), nullptr);
    EXPECT_EQ(first, 1);
    // A count of 0 here would mean the second load was answered from the old loader's cache.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(store.Load<TextAsset>("Audio/t"), text);  // other types untouched
}

TEST_F(ResourceLoaderTest, FailingLoaderIsReportedAndNotCached) {
    int calls = 0;
    EXPECT_TRUE(store.RegisterLoader<Clip>({".wav"}, [&calls](const LoadContext&) -> std::shared_ptr<Clip> {
        // One loader covers both ways to fail: the first call returns null and the second throws.
        if (++calls == 1) return nullptr;
        throw std::runtime_error("bad header");
    }));
    Write("Audio/broken.wav", "junk");
    EXPECT_EQ(store.Load<Clip>("Audio/broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource Audio/broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "failed to load from " + (root / "Audio/broken.wav").string()));
    EXPECT_EQ(store.Load<Clip>("Audio/broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad header"));
    // The second request reached the loader again, so the null from the first was not kept as a
    // result.
    EXPECT_EQ(calls, 2);
}

TEST_F(ResourceLoaderTest, TypeWithoutALoaderIsAnError) {
    Write("Audio/a.wav", "a");
    EXPECT_EQ(store.Load<Clip>("Audio/a"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No resource loader for"));
    EXPECT_TRUE(log.Contains("Clip"));
}

// A row of the refusal table: what to register, and a piece of the error message it must produce.
struct BadRegistration {
    std::vector<std::string> extensions;
    bool withFunction;
    std::string reason;
    friend void PrintTo(const BadRegistration& b, std::ostream* os) { *os << b.reason; }
};

class RefusedLoaderTest : public ResourceFixture, public ::testing::WithParamInterface<BadRegistration> {};

TEST_P(RefusedLoaderTest, IsNotRegistered) {
    int calls = 0;
    const auto& bad = GetParam();
    // Without a function, the null becomes an empty loader, which is what the "has no function"
    // row needs.
    EXPECT_FALSE(store.RegisterLoader<Clip>(bad.extensions, bad.withFunction ? CountingClipLoader(calls) : nullptr));
    EXPECT_TRUE(log.Contains(LogLevel::Error, bad.reason));
    EXPECT_FALSE(store.HasLoader<Clip>());
}

// Each row breaks one rule. In the {".wav", "."} row the first extension is valid, so the test
// shows that one bad entry refuses the whole registration.
INSTANTIATE_TEST_SUITE_P(Table, RefusedLoaderTest,
                         ::testing::Values(BadRegistration{{".wav"}, false, "has no function"},
                                           BadRegistration{{}, true, "has no extensions"},
                                           BadRegistration{{"wav"}, true, "bad extension \"wav\""},
                                           BadRegistration{{".wav", "."}, true, "bad extension \".\""},
                                           BadRegistration{{"./x"}, true, "bad extension"}));

} // namespace
