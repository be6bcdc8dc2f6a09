/*
 * Checks the small value types that requests are built from: field values, image data, signing
 * headers, forms and the request itself. Most tests build one value and compare what it reports,
 * while the form test compares the multipart body byte for byte. The last test follows a request
 * from setting its headers to handing it to a recording sender, which answers through a callback
 * and keeps the request for inspection.
 */
#include "framework/net/Headers.h"
#include "framework/net/MimeTypes.h"
#include "framework/net/OAuthHeaderData.h"
#include "framework/net/RecordingWebRequestSender.h"
#include "framework/net/RequestFieldValue.h"
#include "framework/net/RequestImageData.h"
#include "framework/net/WebForm.h"
#include "framework/net/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/image/Texture2D.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Zorvex::Tandrel::Net;

TEST(RequestFieldValue, IsMadeFromNumbersTruthValuesAndTexts) {
    struct Case {
        RequestFieldValue value;
        RequestFieldValueType type;
        std::string text;
    };
    // A string literal converts to bool more readily than to std::string, so the "plain" row would
    // catch a literal that ended up as a truth value. The fractions 2.5 and -0.125 are exact in
    // binary, which keeps rounding out of the expected texts. A value made from nothing counts as
    // the number 0.
    const std::vector<Case> cases = {
        {RequestFieldValue(3), RequestFieldValueType::Number, "3"},
        {RequestFieldValue(2.5f), RequestFieldValueType::Number, "2.5"},
        {RequestFieldValue(-0.125), RequestFieldValueType::Number, "-0.125"},
        {RequestFieldValue(true), RequestFieldValueType::Boolean, "True"},
        {RequestFieldValue(false), RequestFieldValueType::Boolean, "False"},
        {RequestFieldValue("plain"), RequestFieldValueType::String, "plain"},
        {RequestFieldValue(std::string("owned")), RequestFieldValueType::String, "owned"},
        {RequestFieldValue(std::numeric_limits<double>::infinity()), RequestFieldValueType::Number, "Infinity"},
        {RequestFieldValue(), RequestFieldValueType::Number, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.Type(), c.type) << c.text;
        EXPECT_EQ(c.value.ToString(), c.text);
    }
}

TEST(RequestImageData, EncodesThePictureAsItsType) {
    auto texture = std::make_shared<Engine::Texture2D>(4, 3, "crest");
    // With only a texture given, the kind is PNG and the quality 100.
    const RequestImageData png(texture);
    EXPECT_EQ(png.Type(), RequestImageData::RequestImageDataType::PNG);
    EXPECT_EQ(png.Quality(), 100);
    EXPECT_EQ(png.Name(), "crest");
    EXPECT_EQ(png.ContentType(), MimeTypes::IMAGE_PNG);
    // Starts at 1 by 1, so a width of 4 afterwards can only have come from the encoded bytes.
    Engine::Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(png.ToByteArray()));
    EXPECT_EQ(decoded.Width(), 4);

    // A quality of -20 is raised to 0.
    const RequestImageData jpeg(texture, RequestImageData::RequestImageDataType::JPEG, -20);
    EXPECT_EQ(jpeg.Quality(), 0);
    EXPECT_EQ(jpeg.ContentType(), MimeTypes::IMAGE_JPEG);
    EXPECT_EQ(jpeg.GetFileName(), "Image.jpeg");
    EXPECT_FALSE(jpeg.ToByteArray().empty());

    // The number 9 names no known kind. It must yield an empty type, file name and byte array
    // instead of falling back to PNG or JPEG.
    const RequestImageData other(texture, static_cast<RequestImageData::RequestImageDataType>(9), 50);
    EXPECT_EQ(other.ContentType(), "");
    EXPECT_EQ(other.GetFileName(), "");
    EXPECT_TRUE(other.ToByteArray().empty());
}

TEST(OAuthHeaderData, TellsItsHeaderAndContents) {
    EXPECT_EQ(OAuthHeaderData("Authorization", "OAuth x").ToString(), "Header: Authorization, Contents: OAuth x");
    EXPECT_TRUE(OAuthHeaderData().IsEmpty());
    // An empty header still prints both labels.
    EXPECT_EQ(OAuthHeaderData().ToString(), "Header: , Contents: ");
}

TEST(WebForm, WritesMultipartPartsWithABoundaryFoundInNoPart) {
    WebForm form;
    form.AddField("title", "tandrel-form-boundary-0");  // the first candidate boundary appears in the data
    // The name is written between quotes in the part's header, so its own quote has to become %22.
    form.AddField("quote\"d", "v");
    form.AddBinaryData("file", {'a', 'b'}, "x.bin", "application/x-test");
    // The header is asked for before the body, and both must agree on the boundary. Candidate 0
    // occurs in the title's value, so both use candidate 1.
    const auto header = form.ContentTypeHeader();
    EXPECT_EQ(header, "multipart/form-data; boundary=\"tandrel-form-boundary-1\"");
    // Parts follow the order of adding, with the binary one last. Each boundary line begins with
    // two hyphens, and the closing one also ends with two.
    const auto data = form.Data();
    EXPECT_EQ(std::string(data.begin(), data.end()),
              "--tandrel-form-boundary-1\r\n"
              "Content-Disposition: form-data; name=\"title\"\r\n"
              "Content-Type: text/plain; charset=\"UTF-8\"\r\n\r\n"
              "tandrel-form-boundary-0\r\n"
              "--tandrel-form-boundary-1\r\n"
              "Content-Disposition: form-data; name=\"quote%22d\"\r\n"
              "Content-Type: text/plain; charset=\"UTF-8\"\r\n\r\n"
              "v\r\n"
              "--tandrel-form-boundary-1\r\n"
              "Content-Disposition: form-data; name=\"file\"; filename=\"x.bin\"\r\n"
              "Content-Type: application/x-test\r\n\r\n"
              "ab\r\n"
              "--tandrel-form-boundary-1--\r\n");
}

TEST(WebRequest, CarriesASignedHeaderButRefusesAFailedSigning) {
    Engine::LogCapture log;
    WebRequest request("POST", "https://api.example.org/scores");
    // An empty signing result is refused and leaves no Authorization header behind.
    EXPECT_FALSE(request.SetHeader(OAuthHeaderData()));
    EXPECT_EQ(request.FindHeader("Authorization"), std::nullopt);
    EXPECT_TRUE(request.SetHeader(OAuthHeaderData("Authorization", "OAuth oauth_signature=\"SigZ9\"")));
    // Header names are found whatever their case.
    EXPECT_EQ(request.FindHeader("authorization"), "OAuth oauth_signature=\"SigZ9\"");
    // A line break in the value would start a second header, and a header without a name cannot be
    // sent.
    EXPECT_FALSE(request.SetHeader("X-Bad", "a\r\nInjected: 1"));
    EXPECT_FALSE(request.SetHeader("", "x"));
    request.SetAccept(AcceptType::ApplicationJson);
    // Setting the body also sets the content type, which is checked below without having been set
    // by hand.
    request.SetJson("{\n}\n");
    EXPECT_EQ(request.FindHeader(Headers::ACCEPT_TYPE), MimeTypes::APPLICATION_JSON);
    EXPECT_EQ(request.FindHeader(Headers::CONTENT_TYPE), MimeTypes::APPLICATION_JSON);

    RecordingWebRequestSender sender;
    int answers = 0;
    // The callback writes to a local by reference, and the count is read right after Send, so the
    // recording sender has to answer before it returns.
    sender.Send(request, [&](const WebResponse& response) {
        EXPECT_TRUE(response.IsSuccess());
        ++answers;
    });
    EXPECT_EQ(answers, 1);
    ASSERT_EQ(sender.Requests().size(), 1u);
    EXPECT_EQ(sender.Requests()[0].Url(), "https://api.example.org/scores");
    // Neither the signature nor the refused header's value may turn up in the captured log.
    EXPECT_EQ(log.Count("SigZ9"), 0);
    EXPECT_EQ(log.Count("Injected"), 0);
}
