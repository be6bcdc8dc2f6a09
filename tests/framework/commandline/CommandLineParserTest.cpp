/*
 * Exercises a parser that is first told its options, then given a list of arguments, and then
 * holds each result in its own copy of the option. Parse answers whether the required options are
 * valid, and ErrorMessage lists what went wrong. Tests therefore declare, parse and look up again
 * through FindOption. A parser is good for one list, since options already found are not read
 * again.
 */
#include "framework/commandline/CommandLineParser.h"
#include "framework/utils/EnumUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace Zorvex::Tandrel::CommandLine;

namespace {

using Args = std::vector<std::string>;

class CommandLineParserTest : public ::testing::Test {
protected:
    CommandLineParserTest() {
        // The last argument makes `count` required; `verbose` leaves it out and is optional, so
        // only `count` can make Parse fail in these tests.
        parser.AddOption(CommandLineOption(CommandLineOptionType::Integer, "count", "how many", true));
        parser.AddOption(CommandLineOption(CommandLineOptionType::Flag, "verbose", "talk more"));
    }

    // Dereferences the lookup unchecked, so call it only with names that have been declared.
    const CommandLineOption& Option(const char* name) const { return *parser.FindOption(name); }

    CommandLineParser parser;
};

} // namespace

TEST_F(CommandLineParserTest, ReadsOptionsWrittenWithAnyNumberOfDashes) {
    EXPECT_TRUE(parser.Parse(Args{"--count", "5", "-verbose"}));
    EXPECT_TRUE(Option("count").IsValid());
    EXPECT_TRUE(Option("count").WasFound());
    EXPECT_EQ(Option("count").IntValue(), 5);
    EXPECT_TRUE(Option("verbose").IsValid());
    EXPECT_EQ(parser.ErrorMessage(), "");
}

TEST_F(CommandLineParserTest, AnOptionIsNeverTakenAsTheValueOfTheOneBefore) {
    // "-verbose" names an option, so `count` is left without a value: found but not valid. The
    // word is not swallowed either, and `verbose` is still read.
    EXPECT_FALSE(parser.Parse(Args{"-count", "-verbose"}));
    EXPECT_TRUE(Option("count").WasFound());
    EXPECT_FALSE(Option("count").IsValid());
    EXPECT_TRUE(Option("verbose").IsValid());
    EXPECT_EQ(parser.ErrorMessage(), "Invalid or missing options:\n- 'count': how many\n");
}

TEST_F(CommandLineParserTest, OnlyTheFirstMentionOfAnOptionIsRead) {
    // Names match without dashes too. The second "count" and its "2" are passed over and do not
    // make the parse fail.
    EXPECT_TRUE(parser.Parse(Args{"count", "1", "count", "2"}));
    EXPECT_EQ(Option("count").IntValue(), 1);
}

TEST_F(CommandLineParserTest, AValueOptionAtTheEndIsInvalid) {
    EXPECT_FALSE(parser.Parse(Args{"verbose", "count"}));
    EXPECT_TRUE(Option("count").WasFound());
    EXPECT_FALSE(Option("count").IsValid());
}

TEST_F(CommandLineParserTest, AnEmptyListStillReportsMissingRequiredOptions) {
    EXPECT_FALSE(parser.Parse(Args{}));
    // Options not given are listed whether required or not.
    EXPECT_EQ(parser.ErrorMessage(), "Invalid or missing options:\n- 'count': how many\n- 'verbose': talk more\n");

    CommandLineParser optionalOnly;
    optionalOnly.AddOption(CommandLineOption(CommandLineOptionType::Flag, "verbose"));
    // Nothing required is missing, so the parse succeeds and the message stays empty; absent
    // optional options are listed only alongside a failure.
    EXPECT_TRUE(optionalOnly.Parse(Args{}));
    EXPECT_EQ(optionalOnly.ErrorMessage(), "");
}

TEST_F(CommandLineParserTest, ASecondParseLeavesFoundOptionsAlone) {
    ASSERT_TRUE(parser.Parse(Args{"count", "5"}));
    // The second call succeeds because `count` is still valid from the first, not because "9" was
    // read. Use a new parser for a new list.
    EXPECT_TRUE(parser.Parse(Args{"count", "9"}));
    EXPECT_EQ(Option("count").IntValue(), 5);
}

TEST_F(CommandLineParserTest, DeclaresEachNameOnceInOrder) {
    // Refused although the type differs: the name alone decides. An empty name and one that starts
    // with dashes are refused below; dashes belong to the command line, not to the declared name.
    EXPECT_FALSE(parser.AddOption(CommandLineOption(CommandLineOptionType::String, "count")));
    EXPECT_FALSE(parser.AddOption(CommandLineOption(CommandLineOptionType::String, "")));
    EXPECT_FALSE(parser.AddOption(CommandLineOption(CommandLineOptionType::String, "--name")));
    EXPECT_TRUE(parser.AddOption(CommandLineOption(CommandLineOptionType::String, "name")));
    ASSERT_EQ(parser.Options().size(), 3u);
    EXPECT_EQ(parser.Options()[0].Name(), "count");
    // Still Integer, so the refused String declaration did not replace the first one.
    EXPECT_EQ(parser.Options()[0].OptionType(), CommandLineOptionType::Integer);
    EXPECT_EQ(parser.Options()[2].Name(), "name");
}

TEST_F(CommandLineParserTest, IsArgumentAnOptionStripsLeadingDashesOnly) {
    for (const char* text : {"count", "-count", "--count", "---verbose"}) EXPECT_TRUE(parser.IsArgumentAnOption(text)) << text;
    // "-" is empty once its dash is gone, a dash at the end is part of the name, and case counts.
    for (const char* text : {"", "-", "cnt", "count-", "COUNT"}) EXPECT_FALSE(parser.IsArgumentAnOption(text)) << text;
}

TEST(CommandLineParser, ValuesAreReadByTheirOptionsType) {
    struct Case {
        CommandLineOptionType type;
        Args args;
        bool valid;
        std::string shown;  // the value as ToString writes it
    };
    // File and Directory values are shown as absolute paths. The test creates nothing at this path
    // and both types accept it, so being valid says nothing about what is on disk.
    const std::string here = std::filesystem::absolute("levels/one.txt").string();
    // An invalid value shows the empty value of its type: 0, False or no text. 99999999999 is
    // refused because it is beyond the 32-bit limit of 2147483647. Booleans accept the words in
    // either case but not "1". The String "--x" fails because x is the option itself, and a Flag
    // is valid without any value.
    const std::vector<Case> cases = {
        {CommandLineOptionType::Integer, {"x", "-12"}, true, "-12"},
        {CommandLineOptionType::Integer, {"x", "+7"}, true, "7"},
        {CommandLineOptionType::Integer, {"x", "1.5"}, false, "0"},
        {CommandLineOptionType::Integer, {"x", "99999999999"}, false, "0"},
        {CommandLineOptionType::Integer, {"x", "seven"}, false, "0"},
        {CommandLineOptionType::Boolean, {"x", "TRUE"}, true, "True"},
        {CommandLineOptionType::Boolean, {"x", "false"}, true, "False"},
        {CommandLineOptionType::Boolean, {"x", "1"}, false, "False"},
        {CommandLineOptionType::Float, {"x", "2.5"}, true, "2.5"},
        {CommandLineOptionType::Float, {"x", "-1e3"}, true, "-1000"},
        {CommandLineOptionType::Float, {"x", "fast"}, false, "0"},
        {CommandLineOptionType::String, {"x", "hello world"}, true, "hello world"},
        {CommandLineOptionType::String, {"x", "--x"}, false, ""},
        {CommandLineOptionType::String, {"x"}, false, ""},
        {CommandLineOptionType::File, {"x", "levels/one.txt"}, true, here},
        {CommandLineOptionType::Directory, {"x", "levels/one.txt"}, true, here},
        {CommandLineOptionType::Directory, {"x", ""}, false, ""},
        {CommandLineOptionType::Flag, {"x"}, true, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        // A new parser for each case, because options found in one parse are not read again in the
        // next.
        CommandLineParser parser;
        // Required, so that an invalid value also makes Parse fail and `valid` can stand for both
        // answers.
        parser.AddOption(CommandLineOption(c.type, "x", "", true));
        EXPECT_EQ(parser.Parse(c.args), c.valid) << "case " << i;
        const CommandLineOption& option = *parser.FindOption("x");
        EXPECT_EQ(option.IsValid(), c.valid) << "case " << i;
        const std::string expected = "Name: x, Type: " + std::string(*Zorvex::Tandrel::EnumUtils::GetName(c.type)) +
                                     ", Valid: " + (c.valid ? "True" : "False") + ", Value: " + c.shown;
        EXPECT_EQ(option.ToString(), expected) << "case " << i;
    }
}

TEST(CommandLineParser, ReadersRefuseEmptyTextAndOptionNames) {
    CommandLineParser parser;
    // An option named "7" turns "-7" from a number into an option name, which the readers must
    // refuse.
    parser.AddOption(CommandLineOption(CommandLineOptionType::Flag, "7"));
    int32_t number = 3;
    EXPECT_FALSE(parser.GetInt("-7", number));
    // A refused read overwrites the caller's 3 with 0, so a default placed there beforehand is
    // lost.
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(parser.GetInt("", number));
    // Spaces around the digits are allowed.
    EXPECT_TRUE(parser.GetInt(" 8 ", number));
    EXPECT_EQ(number, 8);

    std::optional<std::filesystem::path> path = std::filesystem::path("kept");
    EXPECT_FALSE(parser.GetInfo("--7", path));
    // As with the number, failure clears what the caller had in the variable.
    EXPECT_FALSE(path.has_value());
}
