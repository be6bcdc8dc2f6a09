/*
 * Runs one set of tests against both the in-memory and the SQLite preference store, so that code
 * written for the shared interface can rely on either. Each test gets its store from Make as a
 * pointer to the base class and uses only that interface. The rules cover defaults, strict typing,
 * deletion and saving.
 */
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

using namespace Engine;

namespace {

// The behaviour both stores share, run against each.
template <class Store>
class PrefsStoreContract : public ::testing::Test {
protected:
    std::unique_ptr<PrefsStore> Make() {
        // The constructors differ, and if constexpr discards the branch that would not compile for
        // the other store. The path is fixed, so a second call in one test would open the same
        // file.
        if constexpr (std::is_same_v<Store, SqlitePrefsStore>) return std::make_unique<Store>(_dir / "prefs.db");
        else return std::make_unique<Store>();
    }

private:
    TestSupport::TempDir _dir;
};

using Stores = ::testing::Types<MemoryPrefsStore, SqlitePrefsStore>;
TYPED_TEST_SUITE(PrefsStoreContract, Stores);

TYPED_TEST(PrefsStoreContract, MissingKeysGiveTheDefaultAndAreNotCreated) {
    // The fixture is a template, so its members are reached through this->, or the compiler would
    // not look for Make in it.
    auto store = this->Make();
    EXPECT_EQ(store->GetInt("Coins", 7), 7);
    EXPECT_EQ(store->GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(store->GetString("Name", "Rookie"), "Rookie");
    EXPECT_EQ(store->GetInt("Coins"), 0);
    EXPECT_EQ(store->GetString("Name"), "");
    EXPECT_FALSE(store->HasKey("Coins"));
    EXPECT_FALSE(store->HasKey("Volume"));
    EXPECT_FALSE(store->HasKey("Name"));
}

TYPED_TEST(PrefsStoreContract, ReadingWithAnotherTypeGivesTheDefaultAndKeepsTheValue) {
    auto store = this->Make();
    store->SetInt("i", 3);
    store->SetFloat("f", 2.5f);
    // The text looks like a number on purpose: reading it as an int below must give the default
    // and not 12, since values are not converted between types.
    store->SetString("s", "12");

    EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetString("f", "d"), "d");
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);

    // The mismatched reads above must not have converted or removed anything.
    EXPECT_EQ(store->GetInt("i", 0), 3);
    EXPECT_EQ(store->GetFloat("f", 0.0f), 2.5f);
    EXPECT_EQ(store->GetString("s", ""), "12");
}

TYPED_TEST(PrefsStoreContract, SettingAnotherTypeReplacesTheValue) {
    auto store = this->Make();
    store->SetInt("k", 3);
    store->SetString("k", "three");
    // A key has one value of one type, so the new string replaces the int and does not sit beside
    // it.
    EXPECT_EQ(store->GetString("k"), "three");
    EXPECT_EQ(store->GetInt("k", -1), -1);
    store->SetInt("k", 4);
    EXPECT_EQ(store->GetInt("k"), 4);
}

TYPED_TEST(PrefsStoreContract, DeleteKeyAndDeleteAll) {
    auto store = this->Make();
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "3");

    store->DeleteKey("b");
    // Deleting a key that was never set is allowed and changes nothing.
    store->DeleteKey("never-set");
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetFloat("b", 9.0f), 9.0f);

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    store->SetInt("a", 5);
    EXPECT_EQ(store->GetInt("a"), 5);
}

TYPED_TEST(PrefsStoreContract, SaveSucceeds) {
    auto store = this->Make();
    EXPECT_FALSE(store->ReadFailed());
    // Saving with nothing set must succeed too, and so must the repeated save below with no change
    // in between.
    EXPECT_TRUE(store->Save());
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->AnySaveFailed());
}

} // namespace
