/*
 * Checks how RequestHelper turns a list of named fields into a JSON text or a web form. JSON
 * results are compared as whole strings, so field order, spacing and line breaks are part of what
 * is fixed here. Both builders answer an optional, and the tests expect it to be empty when a
 * field or attachment cannot be carried. Attachments go in as the second argument of CreateForm
 * and are read back through the form's BinaryFields.
 */
#include "framework/net/RequestBinaryData.h"
#include "framework/net/RequestHelper.h"
#include "framework/net/RequestImageData.h"

#include "engine/core/Log.h"
#include "engine/image/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Zorvex::Tandrel::Net;
using namespace Zorvex::Tandrel::Net::Internal;

TEST(RequestHelper, WritesAJsonBodyFieldByField) {
    EXPECT_EQ(RequestHelper::CreateJSON({}), "{\n}\n");
    EXPECT_EQ(RequestHelper::CreateJSON({{"score", 42}}), "{\n\"score\": 42}\n");
    // The field with the empty name vanishes together with its separator, so four fields give
    // three lines.
    EXPECT_EQ(RequestHelper::CreateJSON({{"name", "Rook"}, {"", "skipped"}, {"yards", 12.5}, {"won", true}}),
              "{\n\"name\": \"Rook\",\n\"yards\": 12.5,\n\"won\": true}\n");
    const auto three = RequestHelper::CreateJSON({{"a", 1}, {"b", false}, {"c", "x"}});
    ASSERT_TRUE(three.has_value());
    // None of the names or values holds a comma, so the count is that of the separators: two
    // between three fields.
    EXPECT_EQ(std::count(three->begin(), three->end(), ','), 2);
}

TEST(RequestHelper, EscapesNamesAndTextsAsJsonStrings) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"two\nlines\ttab", "\"two\\nlines\\ttab\""},
        {std::string("bell\x01", 5), "\"bell\\u0001\""},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
    };
    for (const auto& [text, escaped] : cases) {
        SCOPED_TRACE(escaped);
        EXPECT_EQ(RequestHelper::CreateJSON({{"k", text}}), "{\n\"k\": " + escaped + "}\n");
        EXPECT_EQ(RequestHelper::CreateJSON({{text, 1}}), "{\n" + escaped + ": 1}\n");
    }
}

TEST(RequestHelper, RefusesWhatJsonCannotCarry) {
    Engine::LogCapture log;
    // The minus infinity row puts a good field first: one bad field must refuse the whole body,
    // not just be left out.
    const std::vector<std::pair<const char*, RequestFields>> cases = {
        {"not a number", {{"n", std::numeric_limits<double>::quiet_NaN()}}},
        {"infinity", {{"n", std::numeric_limits<double>::infinity()}}},
        {"minus infinity", {{"ok", 1}, {"n", -std::numeric_limits<double>::infinity()}}},
        {"a name given twice", {{"n", 1}, {"n", 2}}},
        {"a text that is not UTF-8", {{"n", "\xFF\xFE"}}},
        {"a name that is not UTF-8", {{"\xC3", 1}}},
    };
    for (const auto& [why, fields] : cases) EXPECT_EQ(RequestHelper::CreateJSON(fields), std::nullopt) << why;
    // Six refusals have to add up to six warnings.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), static_cast<int>(cases.size()));
}

TEST(RequestHelper, NumbersUseADotWhateverTheLocale) {
    // A whole number such as -2.0 loses its fraction, and 1e21 is written with an exponent.
    EXPECT_EQ(RequestHelper::CreateJSON({{"x", 0.1}, {"y", -2.0}, {"z", 1e21}}), "{\n\"x\": 0.1,\n\"y\": -2,\n\"z\": 1e+21}\n");
}

TEST(RequestHelper, FormFieldsDropTheFractionTowardZero) {
    // The -0.5 row must give "0" without a minus sign. The last number can still hold its half as
    // a double, and its whole part has to come out in full digits, not with an exponent.
    const std::vector<std::pair<double, std::string>> cases = {
        {2.9, "2"}, {-2.9, "-2"}, {0.5, "0"}, {-0.5, "0"}, {7, "7"}, {1e15 + 0.5, "1000000000000000"}};
    for (const auto& [number, text] : cases) {
        const auto form = RequestHelper::CreateForm({{"n", number}});
        ASSERT_TRUE(form.has_value());
        EXPECT_EQ(form->Fields().at(0).value, text) << number;
    }
    // Truth values are capitalised here, unlike in the JSON body, and the nameless field is
    // dropped, which leaves three.
    const auto form = RequestHelper::CreateForm({{"on", true}, {"off", false}, {"team", "Rooks & Co"}, {"", 1}});
    ASSERT_TRUE(form.has_value());
    ASSERT_EQ(form->Fields().size(), 3u);
    EXPECT_EQ(form->Fields()[0].value, "True");
    EXPECT_EQ(form->Fields()[1].value, "False");
    EXPECT_EQ(form->Fields()[2].value, "Rooks & Co");
    EXPECT_FALSE(form->IsMultipart());
    const auto data = form->Data();
    // The ampersand inside the team name becomes %26, otherwise it would read as the start of
    // another field.
    EXPECT_EQ(std::string(data.begin(), data.end()), "on=True&off=False&team=Rooks%20%26%20Co");

    Engine::LogCapture log;
    EXPECT_EQ(RequestHelper::CreateForm({{"n", std::nan("")}}), std::nullopt);
}

TEST(RequestHelper, AttachmentsKeepTheirNamesAndTypes) {
    auto texture = std::make_shared<Engine::Texture2D>(2, 2, "badge");
    const RequestImageData png(texture);
    const RequestImageData jpeg(texture, RequestImageData::RequestImageDataType::JPEG, 80);
    const RequestBinaryData raw({1, 2, 3}, "");
    const RequestBinaryData typed({4, 5}, "application/pdf");
    const auto form = RequestHelper::CreateForm({}, {{"png", png}, {"jpeg", jpeg}, {"raw", raw}, {"typed", typed}});
    ASSERT_TRUE(form.has_value());
    const auto& parts = form->BinaryFields();
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].fileName, "Image.png");
    EXPECT_EQ(parts[0].contentType, "image/png");
    EXPECT_EQ(parts[0].bytes, png.ToByteArray());
    EXPECT_EQ(parts[1].fileName, "Image.jpeg");
    EXPECT_EQ(parts[1].contentType, "image/jpeg");
    // An empty content type brings in both defaults, for name and type. The typed attachment below
    // keeps its type and gets an empty file name instead.
    EXPECT_EQ(parts[2].fileName, WebForm::DEFAULT_FILE_NAME);
    EXPECT_EQ(parts[2].contentType, WebForm::DEFAULT_CONTENT_TYPE);
    EXPECT_EQ(parts[2].bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(parts[3].fileName, "");
    EXPECT_EQ(parts[3].contentType, "application/pdf");
    EXPECT_TRUE(form->IsMultipart());
}

TEST(RequestHelper, APictureThatGivesNoBytesOrABrokenTypeRefusesTheForm) {
    Engine::LogCapture log;
    // Without a texture there are no bytes to attach, and the form is refused instead of carrying
    // an empty part.
    const RequestImageData nothing(nullptr);
    EXPECT_EQ(RequestHelper::CreateForm({}, {{"pic", nothing}}), std::nullopt);
    // The line break would end the part's Content-Type line and begin another header.
    const RequestBinaryData injected({1}, "text/plain\r\nX-Evil: 1");
    EXPECT_EQ(RequestHelper::CreateForm({}, {{"file", injected}}), std::nullopt);
}
