/*
 * Runs a preferences manager on an in-memory store and checks what reaches the store, when a save
 * is made and when SaveComplete is raised. Setters write to the store at once and mark the manager
 * dirty; outside a batch, Save then writes out if dirty, and a success clears the mark and raises
 * the event. The fixture keeps a raw pointer to the store it hands to the scene, so tests can read
 * stored values, write past the manager and make saves fail. The last two tests build scenes of
 * their own.
 */
#include "framework/PrefsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "framework/AppController.h"
#include "framework/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

using namespace Zorvex::Tandrel;

namespace {

enum class Theme { Stadium = 0, Beach = 1, Space = 2 };
// The narrow underlying type holds 0 to 255, which lets a test store an integer that does not fit.
enum class Small : uint8_t { A = 1, B = 2 };

class PrefsManagerTest : public ::testing::Test {
protected:
    PrefsManagerTest() {
        auto memory = std::make_unique<Engine::MemoryPrefsStore>();
        // Taken before the move, which empties the unique_ptr. The scene owns the store from then
        // on, so this pointer is good as long as the scene lives.
        store = memory.get();
        scene.SetService<Engine::PrefsStore>(std::move(memory));
        prefs.SaveComplete += [this] { ++saveCompletes; };
    }

    // Declared before the manager that is built on it, so it is also destroyed after it.
    Engine::Scene scene;
    Engine::MemoryPrefsStore* store = nullptr;
    PrefsManager prefs{scene};
    int saveCompletes = 0;
};

} // namespace

TEST_F(PrefsManagerTest, FlagsAreStoredAsZeroOrOneAndAnyNonZeroReadsTrue) {
    EXPECT_TRUE(prefs.GetBool("flag", true));
    EXPECT_FALSE(prefs.GetBool("flag", false));

    prefs.SetBool("flag", false);
    EXPECT_FALSE(prefs.GetBool("flag", true));
    // The default of -99 would show a missing key, so reading 0 proves that false was really
    // written.
    EXPECT_EQ(store->GetInt("flag", -99), 0);
    prefs.SetBool("flag", true);
    EXPECT_EQ(store->GetInt("flag", -99), 1);

    // Written straight to the store, because SetBool itself produces just 0 and 1.
    for (const int32_t stored : {2, -1, 1000}) {
        store->SetInt("direct", stored);
        EXPECT_TRUE(prefs.GetBool("direct", false)) << stored;
    }
}

TEST_F(PrefsManagerTest, GettersAnswerDefaultsWithoutCreatingKeysOrDirtying) {
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    EXPECT_FLOAT_EQ(prefs.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");
    EXPECT_EQ(prefs.GetEnum("missing", Theme::Space), Theme::Space);
    // A getter that wrote its default back would create the key and make the next Save write.
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_FALSE(prefs.IsDirty());

    prefs.SetInt("i", -3);
    prefs.SetFloat("f", 0.25f);
    prefs.SetString("s", "text");
    EXPECT_EQ(prefs.GetInt("i", 0), -3);
    EXPECT_FLOAT_EQ(prefs.GetFloat("f", 0), 0.25f);
    EXPECT_EQ(prefs.GetString("s", ""), "text");
}

TEST_F(PrefsManagerTest, EnumerationsAreStoredAsTheirIntegers) {
    prefs.SetEnum("theme", Theme::Beach);
    EXPECT_EQ(store->GetInt("theme", -1), 1);
    EXPECT_EQ(prefs.GetEnum("theme", Theme::Stadium), Theme::Beach);

    // A value naming no member still comes back as that value.
    store->SetInt("theme", 7);
    // Seven fits the enumeration's int, and the manager checks the range of the type, not the list
    // of named members.
    EXPECT_EQ(static_cast<int>(prefs.GetEnum("theme", Theme::Stadium)), 7);
}

TEST_F(PrefsManagerTest, AStoredIntegerTheEnumerationCannotHoldGivesTheDefault) {
    Engine::LogCapture log;
    // Cast without a check, 300 would wrap to 44 in a uint8_t and come back as a value nobody
    // stored.
    store->SetInt("small", 300);
    EXPECT_EQ(prefs.GetEnum("small", Small::B), Small::B);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "small"));
}

TEST_F(PrefsManagerTest, NonEnumerationTypesAreRefusedByTheEnumOperations) {
    Engine::LogCapture log;
    // The call compiles for an int and is refused at run time with a warning, before the store is
    // touched.
    prefs.SetEnum("number", 5);
    EXPECT_FALSE(store->HasKey("number"));
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "number"));

    store->SetInt("number", 9);
    // The stored 9 is passed over and the default comes back, so reading is refused just as
    // writing is.
    EXPECT_EQ(prefs.GetEnum("number", 5), 5);

    static_assert(PrefsManager::CheckIfEnum<Theme>());
    static_assert(!PrefsManager::CheckIfEnum<int>());
}

TEST_F(PrefsManagerTest, SaveWritesOnlyWhenDirtyAndThenRaisesSaveComplete) {
    prefs.Save();
    EXPECT_EQ(store->SaveCount(), 0);
    EXPECT_EQ(saveCompletes, 0);

    prefs.SetInt("score", 10);
    EXPECT_TRUE(prefs.IsDirty());
    prefs.Save();
    EXPECT_EQ(store->SaveCount(), 1);
    EXPECT_EQ(saveCompletes, 1);
    EXPECT_FALSE(prefs.IsDirty());

    // The first save cleared the dirty mark, so this one neither writes nor raises the event.
    prefs.Save();
    EXPECT_EQ(store->SaveCount(), 1);
    EXPECT_EQ(saveCompletes, 1);
}

TEST_F(PrefsManagerTest, ABatchHoldsItsSavesBackAndMakesOneAtItsEnd) {
    {
        PrefsManager::SaveBatch outer(prefs);
        prefs.SetInt("Money", 50);
        prefs.Save();
        {
            PrefsManager::SaveBatch inner(prefs);
            prefs.SetString("OwnedAvatarOutfits", "10:12");
            // Asked for in the inner batch, this save passes to the outer one when the inner scope
            // closes.
            prefs.Save();
        }
        EXPECT_EQ(store->SaveCount(), 0) << "the outer batch is still open";
        EXPECT_TRUE(prefs.IsDirty());
    }
    // Two saves were asked for at two depths, and the end of the outer scope made one write and
    // raised one event.
    EXPECT_EQ(store->SaveCount(), 1);
    EXPECT_EQ(saveCompletes, 1);
    EXPECT_FALSE(prefs.IsDirty());

    // A batch in which no save was asked for writes nothing.
    { PrefsManager::SaveBatch idle(prefs); }
    {
        PrefsManager::SaveBatch unsaved(prefs);
        prefs.SetInt("Money", 60);
    }
    // The last batch left the manager dirty, but nobody called Save in it, so its end wrote
    // nothing and the count is still 1.
    EXPECT_EQ(store->SaveCount(), 1);
}

TEST_F(PrefsManagerTest, RemoveAnswersWhetherTheKeyWasThere) {
    EXPECT_FALSE(prefs.Remove("missing"));
    EXPECT_FALSE(prefs.IsDirty());

    store->SetInt("present", 1);
    EXPECT_TRUE(prefs.Remove("present"));
    EXPECT_FALSE(store->HasKey("present"));
    EXPECT_TRUE(prefs.IsDirty());
}

TEST_F(PrefsManagerTest, ClearDeletesEveryKeyOfTheSharedStore) {
    store->SetInt("direct", 1);
    prefs.SetString("managed", "x");
    // Clears the dirty mark first, so that the mark seen at the end can come from Clear alone.
    prefs.Save();
    prefs.Clear();
    // This key was never set through the manager and is deleted all the same, so Clear reaches
    // other users of the store too.
    EXPECT_FALSE(store->HasKey("direct"));
    EXPECT_FALSE(store->HasKey("managed"));
    EXPECT_TRUE(prefs.IsDirty());
}

TEST_F(PrefsManagerTest, AFailedWriteStaysDirtyRaisesNothingAndIsLogged) {
    Engine::LogCapture log;
    store->SetSaveFails(true);
    prefs.SetInt("coins", 150);
    prefs.Save();
    // The store counts attempts, so a failed write counts as well.
    EXPECT_EQ(store->SaveCount(), 1);
    EXPECT_TRUE(prefs.IsDirty());
    EXPECT_EQ(saveCompletes, 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PrefsManager"));
    // The same failure again, as every coin of a rain saves, is not a fresh error.
    prefs.SetInt("coins", 151);
    prefs.Save();
    EXPECT_EQ(log.Count("PrefsManager: the preferences could not be written"), 1);

    store->SetSaveFails(false);
    prefs.Save();
    // Two failed attempts and one that worked make three, while SaveComplete was raised for the
    // last alone.
    EXPECT_EQ(store->SaveCount(), 3);
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(saveCompletes, 1);

    store->SetSaveFails(true);
    prefs.SetInt("coins", 152);
    prefs.Save();
    EXPECT_EQ(log.Count("PrefsManager: the preferences could not be written"), 2) << "a failure after a save that worked is news";
}

TEST_F(PrefsManagerTest, DirectWritesDoNotDirtyUnlessReported) {
    store->SetInt("Music.muted", 1);
    EXPECT_FALSE(prefs.IsDirty());
    prefs.Save();
    EXPECT_EQ(store->SaveCount(), 0);

    // Code that writes to the store directly has to call this, or the next Save finds nothing to
    // do.
    prefs.MarkDirty();
    prefs.Save();
    EXPECT_EQ(store->SaveCount(), 1);
    EXPECT_EQ(saveCompletes, 1);
}

TEST_F(PrefsManagerTest, DisposeSavesWhenDirtyOnce) {
    prefs.SetBool("done", true);
    prefs.Dispose();
    prefs.Dispose();
    // Disposing made the save by itself, and the second call added neither a write nor an event.
    EXPECT_EQ(store->SaveCount(), 1);
    EXPECT_EQ(saveCompletes, 1);
    EXPECT_TRUE(prefs.IsDisposed());
}

TEST_F(PrefsManagerTest, DisposeOfACleanManagerWritesNothing) {
    prefs.Dispose();
    EXPECT_EQ(store->SaveCount(), 0);
}

TEST(PrefsManagerWithoutStore, UsingItIsMisuse) {
    Engine::Scene scene;
    PrefsManager prefs;  // the active scene's store: none installed
    // The missing store is reported on first use, not on construction, and reading throws just as
    // writing does.
    EXPECT_THROW(prefs.SetInt("a", 1), InvalidOperationError);
    EXPECT_THROW(prefs.GetInt("a", 1), InvalidOperationError);
    // A manager with nothing to save must be disposable even without a store.
    EXPECT_NO_THROW(prefs.Dispose());
}

TEST(PrefsManagerInAppRoot, UsesTheScenesStoreAndSavesWhenTheRootIsDestroyed) {
    Engine::Scene scene;
    auto memory = std::make_unique<Engine::MemoryPrefsStore>();
    Engine::MemoryPrefsStore* store = memory.get();
    scene.SetService<Engine::PrefsStore>(std::move(memory));

    AppController& root = *AppController::Instance();
    PrefsManager* prefs = root.RegisterManager<PrefsManager>();
    ASSERT_NE(prefs, nullptr);
    prefs->SetInt("Money", 150);
    // RegisterManager was given no scene, so the value arriving here shows that the manager found
    // this scene's store.
    EXPECT_EQ(store->GetInt("Money", 0), 150);

    scene.Destroy(&root.GetSceneObject());
    scene.Step();
    // Nothing here calls Save: the write comes from tearing down the root that holds the dirty
    // manager.
    EXPECT_EQ(store->SaveCount(), 1);
}
