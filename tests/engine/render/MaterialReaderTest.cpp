/*
 * Checks that materials are read from JSON, both through the resource store by path and directly
 * from bytes. The fixture writes files into a temporary directory, which a test makes the store's
 * root before loading. Bad input is treated in two ways: a missing texture is logged and the
 * material still loads, while malformed JSON gives no material and an error naming the cause. The
 * last test loads the game's own material from the store's default root.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialReader.h"
#include "engine/resources/ResourceStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class MaterialReaderTest : public ::testing::Test {
protected:
    // Creates the parent folders first, because opening a stream does not. The stream is a
    // temporary that closes at the end of the statement, so the file is complete before a load
    // reads it.
    void Write(const std::string& relative, const std::string& text) {
        const auto file = temp / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void WriteBytes(const std::string& relative, const std::vector<uint8_t>& bytes) {
        const auto file = temp / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }

    LogCapture log;
    TestSupport::TempDir temp;
    Scene scene;
    // Initialised from scene, so it must stay declared after it.
    ResourceStore& store = scene.Service<ResourceStore>();
};

} // namespace

TEST_F(MaterialReaderTest, LoadsByPathWithColoursFloatsAndTextures) {
    Texture2D ball(4, 2);
    ball.SetPixel32(0, 0, Color32(10, 20, 30));
    // The JSON names this texture without its extension, so the store has to find the .png by
    // itself.
    WriteBytes("Textures/Ball.png", ball.EncodeToPNG());
    Write("FX/xray_shader.json", R"({"shader": "FX/XRay", "renderQueue": 3000,
        "colors": {"_Color": [1, 0.5, 0], "_RimColor": [0, 0, 1, 0.25]},
        "floats": {"_RimPower": 2.5},
        "textures": {"_MainTex": "Textures/Ball", "_Mask": null}})");
    store.SetRoot(temp.Path());
    // No loader has been registered by hand at this point, and the load below must work all the
    // same.
    EXPECT_FALSE(store.HasLoader<Material>());
    const auto material = store.Load<Material>("FX/xray_shader");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->Name(), "xray_shader");
    EXPECT_EQ(material->Shader(), "FX/XRay");
    EXPECT_EQ(material->RenderQueue(), 3000);
    // The file gives three components, so alpha falls back to 1; _RimColor gives its own fourth.
    EXPECT_EQ(material->GetColor("_Color"), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(material->GetColor("_RimColor"), Color(0, 0, 1, 0.25f));
    EXPECT_FLOAT_EQ(material->GetFloat("_RimPower"), 2.5f);
    ASSERT_TRUE(material->MainTexture());
    EXPECT_EQ(material->MainTexture()->Width(), 4);
    EXPECT_EQ(material->MainTexture()->GetPixel32(0, 0), Color32(10, 20, 30));
    // A null texture still declares the property, so having a property and having a texture are
    // separate questions.
    EXPECT_TRUE(material->HasProperty("_Mask"));
    EXPECT_FALSE(material->GetTexture("_Mask"));
    // Compares the pointers: a second load must return the same object and not an equal copy.
    EXPECT_EQ(store.Load<Material>("FX/xray_shader"), material);  // cached like any asset
}

TEST_F(MaterialReaderTest, MissingTextureLeavesThePropertyEmptyAndIsLogged) {
    Write("Materials/Grass.json", R"({"shader": "Standard", "textures": {"_MainTex": "Textures/Nowhere"}})");
    store.SetRoot(temp.Path());
    const auto material = store.Load<Material>("Materials/Grass");
    ASSERT_TRUE(material);
    // The property stays even though its texture could not be found, and the warning names the
    // path to look for.
    EXPECT_TRUE(material->HasProperty(Material::MAIN_TEXTURE));
    EXPECT_FALSE(material->MainTexture());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Textures/Nowhere"));
}

// The reason is a fragment that the error must contain, so the rest of the message can be reworded
// freely.
struct BadMaterial {
    const char* json;
    const char* reason;
};

// The suite name differs from the fixture's because GoogleTest does not allow TEST and TEST_F in
// the same suite.
TEST(MaterialReader, MalformedFilesAreRefusedSayingWhy) {
    // Covers broken syntax, a wrong top-level type, a missing or empty shader, a queue that is too
    // large or not whole, and entries of the wrong type or length. Errors in an entry must name
    // its key, such as _Color.
    const BadMaterial cases[] = {
        {R"({"shader": "S", "colors": {"_Color": [1, 0)", "line 1"},
        {R"([1, 2])", "a JSON object"},
        {R"({"colors": {}})", "\"shader\""},
        {R"({"shader": ""})", "\"shader\""},
        {R"({"shader": "S", "renderQueue": 6000})", "renderQueue"},
        {R"({"shader": "S", "renderQueue": 1.5})", "renderQueue"},
        {R"({"shader": "S", "colors": {"_Color": [1, 0]}})", "_Color"},
        {R"({"shader": "S", "colors": {"_Color": [1, 0, "x"]}})", "_Color"},
        {R"({"shader": "S", "colors": [1, 0, 0]})", "\"colors\" must be an object"},
        {R"({"shader": "S", "floats": {"_Glow": "high"}})", "_Glow"},
        {R"({"shader": "S", "textures": {"_MainTex": 3}})", "_MainTex"},
    };
    for (const BadMaterial& c : cases) {
        // The reader gets only a pointer and a length into this string, so it has to live until
        // the call returns.
        const std::string text = c.json;
        std::string error;
        const auto material = MaterialReader::FromJson(
            {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, "m", {}, error);
        EXPECT_FALSE(material) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
    }
}

// The material the game ships reads as the stealth power expects: a see-through colour drawn late.
TEST(ShippedMaterials, TheXrayMaterialLoads) {
    Engine::LogCapture log;
    Engine::Scene scene;
    // The root is left as the store sets it, so this depends on the game's resources being
    // reachable from where the tests run.
    const auto material = scene.Service<Engine::ResourceStore>().Load<Engine::Material>("FX/xray_shader");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->RenderQueue(), 3000);
    EXPECT_LT(material->GetColor("_Color").a, 1.0f);
}
