/*
 * Checks the accepted spellings of an identifier, the one spelling it is written in, and the form
 * of newly made ones.
 */
#include "game/data/records/Guid.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Zorvex::Project::Guid;

TEST(Guid, ReadsTheHyphenatedAndThePlainFormInEitherCaseAndWritesLowerCaseHyphenated) {
    const char* canonical = "e149bd09-0df5-4245-84b0-6badfa7576c5";
    for (const char* text : {"e149bd09-0df5-4245-84b0-6badfa7576c5", "E149BD09-0DF5-4245-84B0-6BADFA7576C5",
                             "{e149bd09-0df5-4245-84b0-6badfa7576c5}", "e149bd090df5424584b06badfa7576c5"}) {
        const auto guid = Guid::TryParse(text);
        ASSERT_TRUE(guid) << text;
        EXPECT_EQ(guid->ToString(), canonical);
    }
    // The near misses include one digit too few, an underscore for a hyphen, a hyphen one place
    // late, a letter beyond f and a brace left open.
    for (const char* text : {"", "e149bd09-0df5-4245-84b0-6badfa7576c", "e149bd09-0df5-4245-84b0_6badfa7576c5",
                             "e149bd090-df5-4245-84b0-6badfa7576c5", "g149bd09-0df5-4245-84b0-6badfa7576c5",
                             "{e149bd09-0df5-4245-84b0-6badfa7576c5"})
        EXPECT_EQ(Guid::TryParse(text), std::nullopt) << text;
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid::Empty().IsEmpty());
}

TEST(Guid, NewOnesAreVersionFourAndDiffer) {
    Engine::Random random(42);
    const Guid a = Guid::NewGuid(random);
    const Guid b = Guid::NewGuid(random);
    EXPECT_NE(a, b);
    // After 8 digits, a hyphen, 4 digits and another hyphen, index 14 is the version digit. Index
    // 19 opens the next group, where the variant allows 8, 9, a or b.
    EXPECT_EQ(a.ToString()[14], '4');
    EXPECT_NE(std::string("89ab").find(a.ToString()[19]), std::string::npos);
    EXPECT_EQ(Guid::TryParse(a.ToString()), a);
}
