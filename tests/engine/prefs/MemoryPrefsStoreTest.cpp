/*
 * Checks the in-memory preference store that other tests can use to count saves and to make them
 * fail on demand. A failed save still counts, and the failure flag stays set after later saves
 * succeed.
 */
#include "engine/prefs/MemoryPrefsStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(MemoryPrefsStore, CountsSavesAndKeepsValues) {
    MemoryPrefsStore store;
    EXPECT_EQ(store.SaveCount(), 0);
    store.SetInt("Best", 40);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.SaveCount(), 2);
    EXPECT_EQ(store.GetInt("Best"), 40);
}

TEST(MemoryPrefsStore, FailingSaveReturnsFalseLogsAndCounts) {
    LogCapture log;
    MemoryPrefsStore store;
    EXPECT_FALSE(store.AnySaveFailed());
    store.SetSaveFails(true);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.SaveCount(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(store.AnySaveFailed());

    store.SetSaveFails(false);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.SaveCount(), 2);
    EXPECT_TRUE(store.AnySaveFailed());  // for the whole session
}
