/*
 * Checks that enumeration members registered through EnumTraits are listed in value order and
 * parsed from text. Fruit is the sample type, with its members listed out of order so that sorting
 * shows. The parsing table covers names, numbers and comma lists, in strict and case-ignoring
 * mode.
 */
#include "framework/utils/EnumUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Declared out of value order on purpose.
enum class Fruit { Plum = 4, Apple = 1, Pear = 2 };

} // namespace

// The specialisation has to come before the first use of EnumUtils with Fruit, or the primary
// template would be chosen instead.
template <>
struct Zorvex::Tandrel::EnumTraits<Fruit> {
    static constexpr std::array<EnumMember<Fruit>, 3> Members{
        {{Fruit::Plum, "Plum"}, {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}}};
};

using namespace Zorvex::Tandrel;

TEST(EnumUtils, ValuesAndNamesAreSortedByValue) {
    EXPECT_EQ(EnumUtils::GetValues<Fruit>(), (std::vector<Fruit>{Fruit::Apple, Fruit::Pear, Fruit::Plum}));
    EXPECT_EQ(EnumUtils::GetValuesAsStrings<Fruit>(), (std::vector<std::string>{"Apple", "Pear", "Plum"}));
    // Being a static_assert, this also requires the count to be a constant expression.
    static_assert(EnumUtils::GetCount<Fruit>() == 3);
}

TEST(EnumUtils, TryParseAcceptsLooseTextOnlyWhenIgnoringCase) {
    struct Case {
        const char* text;
        bool ignoreCase;
        bool ok;
        int value;
    };
    // Names in a list are combined as bits: "apple, plum" is 1 | 4 = 5. Numbers, lists and
    // surrounding blanks pass only when case is ignored, and an empty list item fails the whole
    // text.
    const std::vector<Case> cases = {
        {"Pear", false, true, 2},
        {"Pear", true, true, 2},
        {"pEAR", true, true, 2},
        {"pear", false, false, 0},
        {"2", true, true, 2},
        {"2", false, false, 0},
        {"+4", true, true, 4},
        {"7", true, true, 7},       // a number need not name a member
        {"-1", true, true, -1},
        {"99999999999", true, false, 0},
        {"3x", true, false, 0},
        {"apple, plum", true, true, 5},
        {"Apple,Plum", false, false, 0},
        {"Apple,,Pear", true, false, 0},
        {"Apple,", true, false, 0},
        {"  Pear ", true, true, 2},
        {"  Pear ", false, false, 0},
        {"Banana", true, false, 0},
        {"", true, false, 0},
        {"", false, false, 0},
    };
    for (const auto& c : cases) {
        // Starting from Plum, which is 4, shows that a failed parse writes 0 instead of leaving
        // the old value.
        Fruit value = Fruit::Plum;
        EXPECT_EQ(EnumUtils::TryParse(c.text, c.ignoreCase, value), c.ok) << '"' << c.text << "\" " << c.ignoreCase;
        EXPECT_EQ(static_cast<int>(value), c.value) << '"' << c.text << "\" " << c.ignoreCase;
    }
}

TEST(EnumUtils, TryParseOfATypeThatIsNotAnEnumerationFails) {
    int value = 9;
    EXPECT_FALSE(EnumUtils::TryParse("3", true, value));
    EXPECT_EQ(value, 0);
}
