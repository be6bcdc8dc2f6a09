/*
 * Checks how animator controllers and single clips are read from JSON, both straight from text and
 * through the resource store. One full document is parsed and compared part by part, and a table
 * of documents with one flaw each must be refused with an error naming both the source and the
 * problem. The store tests load by resource path, one of them from files written to a temporary
 * directory. Each test captures the log, because a refused document shows itself as an empty
 * pointer plus an error line.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceStore.h"
#include "tests/support/TempDir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace Engine;

namespace {

// A document that must parse without errors. Kick is listed before Idle although Idle is the
// default, and Kick's transition names a state defined after it, so names have to be resolved once
// all states are known.
const char* const FULL = R"({
  "name": "Figure",
  "parameters": [
    { "name": "Go", "type": "Trigger" },
    { "name": "Speed", "type": "Float", "default": 1.5 },
    { "name": "AnimState", "type": "Int", "default": 2 },
    { "name": "Happy", "type": "Bool", "default": true }
  ],
  "clips": [
    { "name": "IdleClip", "length": 2, "loop": true },
    { "name": "KickClip", "length": 0.8,
      "events": [ { "time": 0.6, "function": "ANIM_KickingBall", "int": 3, "float": 0.5, "string": "left" } ] }
  ],
  "layers": [ {
    "name": "Base Layer",
    "defaultState": "Idle",
    "states": [
      { "name": "Kick", "clip": "KickClip", "speed": 2,
        "transitions": [ { "to": "Idle", "exitTime": 0.9, "duration": 0.1, "offset": 0.25 } ] },
      { "name": "Idle", "clip": "IdleClip",
        "transitions": [ { "to": "Kick", "conditions": [
          { "parameter": "AnimState", "mode": "Equals", "threshold": 4 },
          { "parameter": "Speed", "mode": "Greater", "threshold": 0.5 } ] } ] }
    ],
    "anyState": [ { "to": "Kick", "conditions": [ { "parameter": "Go", "mode": "If" } ], "canTransitionToSelf": true } ]
  } ]
})";

} // namespace

TEST(AnimatorControllerJsonTest, ReadsEveryPart) {
    LogCapture capture;
    auto c = AnimatorControllerJson::Parse(FULL, "Animators/Figure");
    ASSERT_TRUE(c);
    // The name comes from the document's own member, not from the source path given to Parse.
    EXPECT_EQ(c->Name(), "Figure");
    ASSERT_EQ(c->Parameters().size(), 4u);
    EXPECT_EQ(c->Parameters()[0].type, AnimatorControllerParameterType::Trigger);
    EXPECT_FLOAT_EQ(c->Parameters()[1].defaultFloat, 1.5f);
    EXPECT_EQ(c->Parameters()[2].defaultInt, 2);
    EXPECT_TRUE(c->Parameters()[3].defaultBool);

    const int kickClip = c->FindClip("KickClip");
    // The assert guards the cast below: a negative index turned into size_t would reach far
    // outside the clip list.
    ASSERT_GE(kickClip, 0);
    const AnimationClip& kick = *c->Clips()[static_cast<size_t>(kickClip)];
    EXPECT_FLOAT_EQ(kick.Length(), 0.8f);
    EXPECT_FALSE(kick.IsLooping());
    ASSERT_EQ(kick.Events().size(), 1u);
    EXPECT_EQ(kick.Events()[0].functionName, "ANIM_KickingBall");
    EXPECT_EQ(kick.Events()[0].intParameter, 3);
    EXPECT_EQ(kick.Events()[0].stringParameter, "left");

    ASSERT_EQ(c->Layers().size(), 1u);
    const AnimatorControllerLayer& layer = c->Layers()[0];
    // The default state is kept as an index. Idle is the second state listed, so a reader that
    // ignored defaultState and took the first one would give Kick here.
    EXPECT_EQ(layer.states[static_cast<size_t>(layer.defaultState)].name, "Idle");
    const AnimatorState& kickState = layer.states[static_cast<size_t>(c->FindState(0, AnimatorHash::Of("Kick")))];
    EXPECT_FLOAT_EQ(kickState.speed, 2.0f);
    ASSERT_EQ(kickState.transitions.size(), 1u);
    const AnimatorStateTransition& out = kickState.transitions[0];
    // The exit time is optional and is dereferenced next, so the test has to stop here if it is
    // empty.
    ASSERT_TRUE(out.exitTime.has_value());
    EXPECT_FLOAT_EQ(*out.exitTime, 0.9f);
    EXPECT_FLOAT_EQ(out.duration, 0.1f);
    EXPECT_FLOAT_EQ(out.offset, 0.25f);
    const AnimatorState& idle = layer.states[static_cast<size_t>(layer.defaultState)];
    ASSERT_EQ(idle.transitions[0].conditions.size(), 2u);
    EXPECT_EQ(idle.transitions[0].conditions[0].mode, AnimatorConditionMode::Equals);
    EXPECT_FLOAT_EQ(idle.transitions[0].conditions[1].threshold, 0.5f);
    ASSERT_EQ(layer.anyStateTransitions.size(), 1u);
    EXPECT_TRUE(layer.anyStateTransitions[0].canTransitionToSelf);
    // A valid document must not only load but also load quietly.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST(AnimatorControllerJsonTest, ViewControllerLoadsThroughTheResourceStore) {
    LogCapture capture;
    Scene scene;
    auto& store = scene.Service<ResourceStore>();
    ASSERT_TRUE(AnimatorControllerLoader::Register(store));
    // No root is set in this test, so the controller is read from wherever the store looks by
    // default, and that place must hold it.
    auto c = store.Load<AnimatorController>("Animators/ViewController");
    ASSERT_TRUE(c);
    // Compares pointers: the second load has to return the same object, not an equal copy.
    EXPECT_EQ(store.Load<AnimatorController>("Animators/ViewController"), c);  // shared
    EXPECT_GE(c->FindParameter(AnimatorHash::Of("AnimateIn")), 0);
    EXPECT_GE(c->FindParameter(AnimatorHash::Of("AnimateOut")), 0);
    // States are looked up by the hash of their name, so a failure prints the name, which the hash
    // alone would not reveal.
    for (const char* state : {"Idle", "In", "Out"}) EXPECT_GE(c->FindState(0, AnimatorHash::Of(state)), 0) << state;
    // A path with nothing behind it gives an empty pointer rather than an exception.
    EXPECT_FALSE(store.Load<AnimatorController>("Animators/NoSuchController"));
}

TEST(AnimatorControllerJsonTest, SingleClipFilesLoadThroughTheResourceStore) {
    LogCapture capture;
    TestSupport::TempDir root;
    // The directory has to come first, since an ofstream does not create parent directories and
    // would just fail to open.
    std::filesystem::create_directories(root / "Animations");
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before the store reads it.
    std::ofstream(root / "Animations" / "Wave.json")
        << R"({"length": 1.5, "loop": true, "events": [{"time": 0.5, "function": "ANIM_Wave"}]})";
    // The length is valid; speed is a member of states and not of clips, and that alone must get
    // the file refused.
    std::ofstream(root / "Animations" / "Broken.json") << R"({"length": 1, "speed": 2})";
    Scene scene;
    auto& store = scene.Service<ResourceStore>();
    // The root must be set before the loads below, as their paths are relative to it.
    store.SetRoot(root.Path());
    const auto clip = store.Load<AnimationClip>("Animations/Wave");
    ASSERT_TRUE(clip);
    // The file gives no name, so the clip goes by its resource path.
    EXPECT_EQ(clip->Name(), "Animations/Wave");
    EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
    EXPECT_TRUE(clip->IsLooping());
    ASSERT_EQ(clip->Events().size(), 1u);
    EXPECT_TRUE(clip->HasEvent("ANIM_Wave"));
    EXPECT_FALSE(store.Load<AnimationClip>("Animations/Broken"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Animations/Broken"));
}

TEST(AnimatorControllerJsonTest, SingleClipsShorterThanAMillisecondAreRefused) {
    // Lengths are kept as text so that the parser sees exactly these digits. Both ends of the
    // range are allowed: 0.001 and 3600 load, while 0.0009 and 3601 do not.
    const struct {
        const char* length;
        bool loads;
    } cases[] = {{"1e-20", false}, {"1e-14", false}, {"0.0009", false}, {"0.001", true}, {"3600", true}, {"3601", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // A new capture for each case, so that an error from an earlier length cannot satisfy or
        // spoil a later check.
        LogCapture capture;
        // The doubled braces are fmt's escape for literal ones; the single pair takes the length.
        const auto clip = AnimatorControllerJson::ParseClip(fmt::format(R"({{"length": {}, "loop": true}})", c.length),
                                                            "Animations/Blink");
        EXPECT_EQ(clip != nullptr, c.loads);
        // An error is logged exactly when the clip is refused, so a clip that loads must leave no
        // error for this source.
        EXPECT_EQ(capture.Contains(LogLevel::Error, "Animations/Blink"), !c.loads);
    }
}

// One refused document. The name becomes part of the test's name, so googletest needs it to be
// unique and made of letters, digits or underscores.
struct BadCase {
    const char* name;
    const char* json;
    const char* problem;  // part of the error line
};

class AnimatorControllerJsonErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(AnimatorControllerJsonErrors, RefusedWithAnErrorNamingTheSource) {
    LogCapture capture;
    EXPECT_FALSE(AnimatorControllerJson::Parse(GetParam().json, "Animators/Broken"));
    // Stops the test when nothing was logged, because the failure message below reads the last
    // entry and needs the log not to be empty.
    ASSERT_GT(capture.Count(LogLevel::Error), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Animators/Broken"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, GetParam().problem)) << capture.Entries().back().message;
}

// Wraps state objects in an otherwise valid document with one clip, C. It works by joining
// adjacent string literals, so the argument must itself be a literal; commas inside it do no harm,
// as a raw string is a single macro argument.
#define LAYER(states) R"({"clips":[{"name":"C","length":1}],"layers":[{"name":"L","states":[)" states "]}]}"
// As LAYER, with a parameter list in front. The tail closes whichever array is still open, which
// the any-state case uses: its argument ends the states array itself and opens anyState, leaving
// that one for the tail to close.
#define WITH_PARAMS(params, states) \
    R"({"parameters":[)" params R"(],"clips":[{"name":"C","length":1}],"layers":[{"name":"L","states":[)" states "]}]}"

// Each document is meant to fail for one reason, so a new case should be valid in every other
// respect; otherwise a different check may refuse it first. The expected text is only a fragment
// of the message. In the overflow case the reported position is the last character of the number:
// in the text { "layers": [1e999] } the final 9 is byte 18.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimatorControllerJsonErrors,
    ::testing::Values(
        BadCase{"NotJson", "{ \"layers\": [", "not valid JSON"},
        BadCase{"NumberTooLargeForADouble", "{ \"layers\": [1e999] }", "not valid JSON (line 1, column 18 (byte 18): number overflow"},
        BadCase{"UnknownTopMember", R"({"layers":[],"colour":1})", "unknown member 'colour'"},
        BadCase{"NoLayers", R"({"clips":[]})", "no layers"},
        BadCase{"UnknownStateMember", LAYER(R"({"name":"A","clip":"C","loops":true})"), "unknown member 'loops'"},
        BadCase{"MissingClip", LAYER(R"({"name":"A","clip":"Nope"})"), "clip 'Nope' that is not defined"},
        BadCase{"DuplicateState", LAYER(R"({"name":"A","clip":"C"},{"name":"A","clip":"C"})"), "defined twice"},
        BadCase{"TransitionToNowhere", LAYER(R"({"name":"A","clip":"C","transitions":[{"to":"B","exitTime":1}]})"),
                "'B' is not a state"},
        BadCase{"TransitionWithoutReason", LAYER(R"({"name":"A","clip":"C","transitions":[{"to":"A"}]})"),
                "needs conditions or an exit time"},
        BadCase{"UnknownParameterType", WITH_PARAMS(R"({"name":"P","type":"Vector"})", R"({"name":"A","clip":"C"})"),
                "unknown parameter type 'Vector'"},
        BadCase{"ModeDoesNotFitType",
                WITH_PARAMS(R"({"name":"P","type":"Bool"})",
                            R"({"name":"A","clip":"C","transitions":[{"to":"A","conditions":[{"parameter":"P","mode":"Greater"}]}]})"),
                "does not fit the Bool parameter"},
        BadCase{"ConditionOnUnknownParameter",
                LAYER(R"({"name":"A","clip":"C","transitions":[{"to":"A","conditions":[{"parameter":"Q","mode":"If"}]}]})"),
                "'Q', which is not a parameter"},
        BadCase{"TriggerWithDefault", WITH_PARAMS(R"({"name":"P","type":"Trigger","default":true})", R"({"name":"A","clip":"C"})"),
                "a trigger has no default"},
        BadCase{"IntDefaultNotWhole", WITH_PARAMS(R"({"name":"P","type":"Int","default":1.5})", R"({"name":"A","clip":"C"})"),
                "must be a whole number"},
        BadCase{"ZeroLengthClip", R"({"clips":[{"name":"C","length":0}],"layers":[{"name":"L","states":[{"name":"A","clip":"C"}]}]})",
                "length 0"},
        BadCase{"LoopingClipOfAZeptosecondOrSo",
                R"({"clips":[{"name":"C","length":1e-20,"loop":true}],"layers":[{"name":"L","states":[{"name":"A","clip":"C"}]}]})",
                "length 1e-20 is not in [0.001, 3600]"},
        BadCase{"ClipJustUnderAMillisecond",
                R"({"clips":[{"name":"C","length":0.0009}],"layers":[{"name":"L","states":[{"name":"A","clip":"C"}]}]})",
                "length 0.0009"},
        BadCase{"EventOutsideClip",
                R"({"clips":[{"name":"C","length":1,"events":[{"time":1.5,"function":"ANIM_X"}]}],"layers":[{"name":"L","states":[{"name":"A","clip":"C"}]}]})",
                "outside 0..1"},
        BadCase{"AnyStateWithExitTime",
                WITH_PARAMS(R"({"name":"P","type":"Trigger"})",
                            R"({"name":"A","clip":"C"}],"anyState":[{"to":"A","exitTime":1,"conditions":[{"parameter":"P","mode":"If"}]})"),
                "unknown member 'exitTime'"},
        BadCase{"NegativeSpeed", LAYER(R"({"name":"A","clip":"C","speed":-1})"), "speed -1"},
        BadCase{"WrongValueType", LAYER(R"({"name":"A","clip":"C","speed":"fast"})"), "'speed' must be a number"},
        BadCase{"DeepNesting", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
                "nested deeper"}),
    [](const auto& info) { return std::string(info.param.name); });
