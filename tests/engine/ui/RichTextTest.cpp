/*
 * Checks how rich text markup becomes plain text plus styled runs, and how a Text component
 * measures and breaks the result into lines. The table test feeds each markup string to
 * RichText::Parse and turns every run back into a short string, so one comparison covers
 * characters and style together. The fixture tests then go through a Text on a canvas, where
 * changing the text, size or overflow setting must show in the next query without stepping the
 * scene.
 */
#include "UiFixture.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace Engine;
using UiTest::UiFixture;

namespace {

// A run written as text: its characters, then "#rrggbbaa" when coloured, "b" bold, "i" italic,
// "@size" sized; e.g. "JOB!#c7d704ff".
std::string Describe(const std::string& plain, const TextRun& run) {
    std::string s = plain.substr(run.start, run.length);
    if (run.hasColor) {
        const Color32 c = Color32::From(run.color);
        // Ten characters hold '#', eight hex digits and the terminating zero exactly; a longer
        // format would be cut short by snprintf.
        char hex[10];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
        s += hex;
    }
    if (run.bold) s += " b";
    if (run.italic) s += " i";
    // A size of 0 stands for a run without its own size, so nothing is appended; a fraction is
    // dropped by the cast.
    if (run.size > 0) s += " @" + std::to_string(static_cast<int>(run.size));
    return s;
}

struct MarkupCase {
    const char* name;
    const char* markup;
    const char* plain;
    std::vector<std::string> runs;
};

class MarkupTable : public ::testing::TestWithParam<MarkupCase> {};

} // namespace

TEST_P(MarkupTable, ParsesIntoPlainTextAndRuns) {
    std::string plain;
    std::vector<TextRun> runs;
    RichText::Parse(GetParam().markup, plain, runs);
    EXPECT_EQ(plain, GetParam().plain);
    std::vector<std::string> described;
    // End of the text covered so far. For "GREAT JOB!" the runs must start at 0 and 6 and add up
    // to 10, which rules out gaps, overlaps and a missing tail.
    size_t covered = 0;
    for (const TextRun& run : runs) {
        EXPECT_EQ(run.start, covered) << "runs cover the text in order";
        covered += run.length;
        described.push_back(Describe(plain, run));
    }
    EXPECT_EQ(covered, plain.size());
    EXPECT_EQ(described, GetParam().runs);
}

// In WrongCloseOrderStaysLiteral, </b> arrives while <i> is the innermost open tag, so it stays as
// text; </i> then closes normally. Bold is never closed, which leaves the single run "x</b>" both
// bold and italic.
INSTANTIATE_TEST_SUITE_P(
    Ui, MarkupTable,
    ::testing::Values(
        MarkupCase{"ColourTag", "GREAT <color=#C7D704ff>JOB!</color>", "GREAT JOB!", {"GREAT ", "JOB!#c7d704ff"}},
        MarkupCase{"NoMarkup", "plain words", "plain words", {"plain words"}},
        MarkupCase{"ShortHexAndName", "<color=#F00>r</color><color=yellow>y</color>", "ry",
                   {"r#ff0000ff", "y#ffff00ff"}},
        MarkupCase{"Nested", "a <color=#00ff0080>b <b>c</b></color> d", "a b c d",
                   {"a ", "b #00ff0080", "c#00ff0080 b", " d"}},
        MarkupCase{"BoldItalicSize", "<b>B</b><i>I</i><size=30>S</size>", "BIS", {"B b", "I i", "S @30"}},
        MarkupCase{"LineBreaksPass", "TWO\n<color=#ffffff>LINES</color>", "TWO\nLINES", {"TWO\n", "LINES#ffffffff"}},
        MarkupCase{"ComparisonIsNotATag", "x < y > z", "x < y > z", {"x < y > z"}},
        MarkupCase{"BadColourStaysLiteral", "<color=#zz>bad</color>", "<color=#zz>bad</color>",
                   {"<color=#zz>bad</color>"}},
        MarkupCase{"UnmatchedCloseStaysLiteral", "</b>no open", "</b>no open", {"</b>no open"}},
        MarkupCase{"WrongCloseOrderStaysLiteral", "<b><i>x</b></i>", "x</b>", {"x</b> b i"}},
        MarkupCase{"UnclosedRunsToTheEnd", "<b>open", "open", {"open b"}},
        MarkupCase{"Empty", "", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, TextKeepsMarkupAndOffersThePlainText) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto* text = MakeRect("Label", canvas.GetTransform()).AddComponent<Text>();
    text->SetText("GREAT <color=#C7D704ff>JOB!</color>");
    EXPECT_EQ(text->GetText(), "GREAT <color=#C7D704ff>JOB!</color>");
    EXPECT_EQ(text->PlainText(), "GREAT JOB!");
    ASSERT_EQ(text->Runs().size(), 2u);
    EXPECT_TRUE(text->Runs()[1].hasColor);

    // With rich text off the tags are ordinary characters, so the plain text is the whole source
    // string again.
    text->SetSupportRichText(false);
    EXPECT_EQ(text->PlainText(), text->GetText());
}

TEST_F(UiFixture, TextMeasuresLinesWithTheFixedAdvanceFont) {
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& o = MakeRect("Label", canvas.GetTransform());
    auto* text = o.AddComponent<Text>();
    text->SetFontSize(20);  // 10 units per character, lines 23 apart
    text->SetText("hello world\n<b>ok</b>");
    Rect(o).SetSizeDelta({60, 100});

    EXPECT_FLOAT_EQ(text->PreferredWidth(), 110.0f);  // the widest line, unwrapped
    EXPECT_EQ(text->LineCount(), 3);                  // "hello", "world", "ok"
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 3 * 23.0f);

    std::vector<Text::Line> lines;
    // Six characters of 10 units fit in 60, so "hello world" breaks at its space. That space
    // belongs to neither line, hence a width of 50 for "world".
    text->ComputeLines(60, lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(text->PlainText().substr(lines[0].start, lines[0].length), "hello");
    EXPECT_EQ(text->PlainText().substr(lines[1].start, lines[1].length), "world");
    EXPECT_FLOAT_EQ(lines[1].width, 50.0f);

    text->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    // Without wrapping only the newline in the text separates lines.
    EXPECT_EQ(text->LineCount(), 2);
    // A word longer than the line breaks inside it.
    text->SetHorizontalOverflow(Text::HorizontalOverflow::Wrap);
    text->SetText("abcdefghij");
    Rect(o).SetSizeDelta({45, 100});
    text->ComputeLines(45, lines);
    // Four characters of 10 units fit in 45, so ten letters split into 4, 4 and 2.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].length, 4u);
}
