/*
 * Covers templates, which are builder functions registered under a resource path and instantiated
 * into a scene without a file on disk. Tests register builders that differ only in the name of
 * their root object, then instantiate what the store returns and read that name to learn which
 * builder was in force. The scoped tests rely on block ends: leaving a block destroys the variant,
 * and the next lookup shows what was put back.
 */
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ScopedTemplate.h"
#include "tests/engine/resources/ResourceFixture.h"

#include <string>

using namespace Engine;

namespace {

// A builder making a root named `name` with one child, so a test can tell variants apart.
Template::Builder Named(std::string name) {
    // Captures the name by value, because the builder is kept in the store and runs long after
    // this call has returned.
    return [name](Scene& s) -> SceneObject& {
        auto& root = s.CreateObject(name);
        s.CreateObject("Child", &root.GetTransform());
        return root;
    };
}

std::string BuiltName(Scene& scene, const TemplatePtr& source) {
    // Instantiating may give null, for instance when a lookup found nothing; the placeholder then
    // makes the comparison fail readably instead of crashing.
    SceneObject* made = scene.Instantiate(source);
    return made ? made->Name() : "<nothing>";
}

using ResourceTemplatesTest = ResourceFixture;

TEST_F(ResourceTemplatesTest, RegisteredTemplateLoadsAndInstantiatesWithoutAFile) {
    ASSERT_TRUE(store.RegisterTemplate("UI/Screens/MainMenuScreen", Named("MainMenu")));
    const TemplatePtr source = store.Load<Template>("UI/Screens/MainMenuScreen");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->path, "UI/Screens/MainMenuScreen");
    // Both ways of loading must return the same handle, not two equal templates.
    EXPECT_EQ(store.LoadTemplate("UI/Screens/MainMenuScreen"), source);
    SceneObject* made = scene.Instantiate(source);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->TemplatePath(), "UI/Screens/MainMenuScreen");
    EXPECT_NE(made->GetTransform().Find("Child"), nullptr);
}

TEST_F(ResourceTemplatesTest, StaticCallsUseTheActiveScene) {
    ASSERT_TRUE(Resources::RegisterTemplate("Games/Field", Named("Field")));
    EXPECT_EQ(&Resources::Store(), &store);
    EXPECT_EQ(BuiltName(scene, Resources::Load<Template>("Games/Field")), "Field");

    Scene other;  // newest scene is the active one, with a store of its own
    EXPECT_NE(&Resources::Store(), &store);
    // The new scene's store has no such registration, so templates are not shared between scenes.
    EXPECT_EQ(Resources::Load<Template>("Games/Field"), nullptr);
    // The static calls follow the active scene at the time of each call, so the first registration
    // is visible again.
    scene.MakeActive();
    EXPECT_NE(Resources::Load<Template>("Games/Field"), nullptr);
}

TEST_F(ResourceTemplatesTest, RegisteringAgainReplacesAndSaysSo) {
    EXPECT_TRUE(store.RegisterTemplate("UI/Popup", Named("First")));
    const TemplatePtr first = store.LoadTemplate("UI/Popup");
    // Checked before the second registration, since the message must come only from an actual
    // replacement.
    EXPECT_FALSE(log.Contains("replaced"));
    EXPECT_TRUE(store.RegisterTemplate("UI/Popup", Named("Second")));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Template \"UI/Popup\" replaced"));
    EXPECT_EQ(BuiltName(scene, store.LoadTemplate("UI/Popup")), "Second");
    EXPECT_EQ(BuiltName(scene, first), "First");  // a handle already taken keeps its builder
}

TEST_F(ResourceTemplatesTest, ScopedVariantIsRestoredWhenDropped) {
    EXPECT_TRUE(store.RegisterTemplate("UI/Popup", Named("Real")));
    {
        // No store is passed here, unlike the nested one; the variant still shows up in `store`
        // because the fixture's scene is the active one.
        ScopedTemplate variant("UI/Popup", Named("Variant"));
        ASSERT_TRUE(variant.IsRegistered());
        EXPECT_EQ(BuiltName(scene, store.LoadTemplate("UI/Popup")), "Variant");
        {
            ScopedTemplate nested(store, "UI/Popup", Named("Nested"));
            EXPECT_EQ(BuiltName(scene, store.LoadTemplate("UI/Popup")), "Nested");
        }
        // The nested variant restored what it had found, which was the outer variant and not the
        // original.
        EXPECT_EQ(BuiltName(scene, store.LoadTemplate("UI/Popup")), "Variant");
    }
    EXPECT_EQ(BuiltName(scene, store.LoadTemplate("UI/Popup")), "Real");
}

TEST_F(ResourceTemplatesTest, ScopedTemplateWithNothingBeforeLeavesNothingBehind) {
    {
        ScopedTemplate variant(store, "UI/Only", Named("Only"));
        // Uses FindTemplate rather than LoadTemplate, so that the test asks about the registration
        // itself.
        EXPECT_NE(store.FindTemplate("UI/Only"), nullptr);
    }
    EXPECT_EQ(store.FindTemplate("UI/Only"), nullptr);
}

TEST_F(ResourceTemplatesTest, RefusedScopedTemplateRestoresNothing) {
    EXPECT_TRUE(store.RegisterTemplate("UI/Popup", Named("Real")));
    {
        // The null builder is refused, so this object replaced nothing and its destructor must
        // leave the existing entry alone.
        ScopedTemplate broken(store, "UI/Popup", nullptr);
        EXPECT_FALSE(broken.IsRegistered());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "has no builder"));
    }
    EXPECT_EQ(BuiltName(scene, store.LoadTemplate("UI/Popup")), "Real");
}

TEST_F(ResourceTemplatesTest, MissingTemplateIsLoggedOncePerPath) {
    EXPECT_EQ(store.LoadTemplate("UI/Screens/Nope"), nullptr);
    EXPECT_EQ(store.Load<Template>("UI/Screens/Nope"), nullptr);
    EXPECT_EQ(store.LoadTemplate("UI/Screens/Other"), nullptr);
    // Nope was asked for twice, through both calls, but gives one message; Other still gets its
    // own.
    EXPECT_EQ(log.Count("Resource not found: UI/Screens/Nope"), 1);
    EXPECT_EQ(log.Count("Resource not found: UI/Screens/Other"), 1);
}

TEST_F(ResourceTemplatesTest, UnregisteredTemplateIsGone) {
    EXPECT_TRUE(store.RegisterTemplate("UI/Popup", Named("Real")));
    EXPECT_TRUE(store.UnregisterTemplate("UI/Popup"));
    EXPECT_EQ(store.LoadTemplate("UI/Popup"), nullptr);
    EXPECT_TRUE(log.Contains("Resource not found: UI/Popup"));
    // The second removal finds nothing, which returns false and gives a warning rather than an
    // error.
    EXPECT_FALSE(store.UnregisterTemplate("UI/Popup"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not registered"));
}

} // namespace
