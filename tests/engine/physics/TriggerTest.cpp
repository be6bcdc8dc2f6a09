/*
 * Checks when trigger overlaps call enter, stay and exit, on which objects, and in what order.
 * Recorder components append each call to one shared log, and Frame adds a "|" after each scene
 * step, so a test can compare the complete sequence with a list of strings. Objects are changed
 * between frames, and overlaps are judged when a fixed step runs, not at the moment of a move.
 * Most tests put T and B around the origin, and the order in which they are made decides who is
 * called first. The last test runs a longer random scene twice to show that a seed fixes the
 * callbacks.
 */
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Writes "<self>+<other>" on enter, "=" on stay, "-" on exit.
struct Recorder : Component, ITriggerReceiver {
    // Not owned. It must be set before the first callback, since Write uses it without a check.
    std::vector<std::string>* log = nullptr;
    bool fromChildren = false;
    // Runs after the enter has been logged, so whatever it causes appears later in the log.
    std::function<void(Collider&)> onEnter;

    void Write(char kind, Collider& other) { log->push_back(GetSceneObject().Name() + kind + other.GetSceneObject().Name()); }
    void OnTriggerEnter(Collider& other) override {
        Write('+', other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Write('=', other); }
    void OnTriggerExit(Collider& other) override { Write('-', other); }
    bool ReceivesChildTriggers() const override { return fromChildren; }
};

// Fixed steps of 1/8 s: a frame of 1/8 s runs one, 1/4 s two, 0 s none.
constexpr float FixedStep = 0.125f;

class TriggerFixture : public ::testing::Test {
protected:
    TriggerFixture() { scene.GetTime().setFixedDeltaTime(FixedStep); }

    // The recorder is added here and the collider later by the test, so an object made this way
    // can also listen without having a shape of its own.
    SceneObject& Make(const std::string& name, glm::vec3 position) {
        SceneObject& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.AddComponent<Recorder>()->log = &log;
        return o;
    }
    // Frames end with "|" in the log.
    void Frame(int fixedSteps) {
        // 1/8 is exact in binary, so the multiples carry no rounding error that could gain or lose
        // a step.
        scene.Step(fixedSteps * FixedStep);
        log.push_back("|");
    }

    std::vector<std::string> log;  // outlives the scene: its teardown ends pairs too
    Scene scene;
};

// A trigger sphere T (radius 1) at the origin and a box B (size 1) made at x = `bodyX`.
enum class Op { Frame, MoveBody, DisableTrigger, EnableTrigger, DeactivateTrigger, ActivateTrigger, GrowTrigger,
                DisableBody, DeactivateBody, DestroyBody, TriggerFlagOff };
struct Action {
    Op op;
    // The number of fixed steps for Frame, the new x for MoveBody and the new radius for
    // GrowTrigger. The other operations don't read it.
    float value = 0.0f;
};
struct TriggerCase {
    const char* name;
    float bodyX;
    std::vector<Action> script;
    std::vector<std::string> expected;
};

class TriggerSequence : public TriggerFixture, public ::testing::WithParamInterface<TriggerCase> {};

// T reaches 1 from the origin and B half a unit from its centre, so they overlap while B's x is
// within 1.5. T is made first, so its calls come before B's.
TEST_P(TriggerSequence, CallsBothSidesInOrder) {
    const TriggerCase& c = GetParam();
    SceneObject& t = Make("T", glm::vec3(0.0f));
    auto* sphere = t.AddComponent<SphereCollider>();
    sphere->SetRadius(1.0f);
    sphere->SetTrigger(true);
    SceneObject& b = Make("B", glm::vec3(c.bodyX, 0.0f, 0.0f));
    auto* box = b.AddComponent<BoxCollider>();

    for (const Action& a : c.script) {
        switch (a.op) {
        case Op::Frame: Frame(static_cast<int>(a.value)); break;
        case Op::MoveBody: b.GetTransform().SetPosition({a.value, 0.0f, 0.0f}); break;
        case Op::DisableTrigger: sphere->SetEnabled(false); break;
        case Op::EnableTrigger: sphere->SetEnabled(true); break;
        case Op::DeactivateTrigger: t.SetActive(false); break;
        case Op::ActivateTrigger: t.SetActive(true); break;
        case Op::GrowTrigger: sphere->SetRadius(a.value); break;
        case Op::DisableBody: box->SetEnabled(false); break;
        case Op::DeactivateBody: b.SetActive(false); break;
        // b must not be used once the frame that follows has ended, so a script may only run
        // frames after this operation.
        case Op::DestroyBody: scene.Destroy(b); break;
        case Op::TriggerFlagOff: sphere->SetTrigger(false); break;
        }
    }
    // Compared while the scene is still alive, so exits raised by its teardown are not part of the
    // expected list.
    EXPECT_EQ(log, c.expected);
}

// Frames with no, one and two fixed steps, named to keep the scripts below short.
const Action F0{Op::Frame, 0}, F1{Op::Frame, 1}, F2{Op::Frame, 2};
const Action In{Op::MoveBody, 0.5f}, Out{Op::MoveBody, 5.0f};

// In MoveInAndOut the first frame finds the box at 5 and logs only "|". After In, the next step
// enters, the one after stays, and the step after Out exits, each on both sides. GrownAroundBody
// starts with the near face of the box at 3 - 0.5 = 2.5, outside radius 1 but inside radius 4. In
// TwoFixedStepsInOneFrame a single frame holds both the enter and the first stay. In
// NoFixedStepInAFrame the enter waits for the next frame that has a step.
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerSequence,
    ::testing::Values(
        TriggerCase{"MoveInAndOut", 5.0f, {F1, In, F1, F1, Out, F1, F1},
                    {"|", "T+B", "B+T", "|", "T=B", "B=T", "|", "T-B", "B-T", "|", "|"}},
        TriggerCase{"MadeInside", 0.0f, {F1, F1}, {"T+B", "B+T", "|", "T=B", "B=T", "|"}},
        TriggerCase{"PassingThroughBetweenSteps", 5.0f, {In, Out, F1}, {"|"}},
        TriggerCase{"EnabledInside", 0.0f, {{Op::DisableTrigger}, F1, {Op::EnableTrigger}, F1},
                    {"|", "T+B", "B+T", "|"}},
        TriggerCase{"ActivatedInside", 0.0f, {{Op::DeactivateTrigger}, F1, {Op::ActivateTrigger}, F1},
                    {"|", "T+B", "B+T", "|"}},
        TriggerCase{"GrownAroundBody", 3.0f, {F1, {Op::GrowTrigger, 4.0f}, F1}, {"|", "T+B", "B+T", "|"}},
        TriggerCase{"BodyDisabledInside", 0.0f, {F1, {Op::DisableBody}, F1},
                    {"T+B", "B+T", "|", "T-B", "B-T", "|"}},
        TriggerCase{"TriggerDisabledInside", 0.0f, {F1, {Op::DisableTrigger}, F1},
                    {"T+B", "B+T", "|", "T-B", "B-T", "|"}},
        TriggerCase{"BodyDeactivatedInside", 0.0f, {F1, {Op::DeactivateBody}, F1},
                    {"T+B", "B+T", "|", "T-B", "B-T", "|"}},
        // Destroy waits for the end of the frame, after that frame's stay.
        TriggerCase{"BodyDestroyedInside", 0.0f, {F1, {Op::DestroyBody}, F1, F1},
                    {"T+B", "B+T", "|", "T=B", "B=T", "T-B", "B-T", "|", "|"}},
        TriggerCase{"TriggerFlagClearedInside", 0.0f, {F1, {Op::TriggerFlagOff}, F1, F1},
                    {"T+B", "B+T", "|", "T-B", "B-T", "|", "|"}},
        TriggerCase{"TwoFixedStepsInOneFrame", 5.0f, {In, F2, F2},
                    {"T+B", "B+T", "T=B", "B=T", "|", "T=B", "B=T", "T=B", "B=T", "|"}},
        TriggerCase{"NoFixedStepInAFrame", 5.0f, {In, F0, F1, F0}, {"|", "T+B", "B+T", "|", "|"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerFixture, PairsRunInCreationOrderWithReceiversInComponentOrder) {
    SceneObject& t = Make("T", glm::vec3(0.0f));
    auto* sphere = t.AddComponent<SphereCollider>();
    sphere->SetRadius(2.0f);
    sphere->SetTrigger(true);
    t.AddComponent<Recorder>()->log = &log;  // a second receiver on the same object
    SceneObject& b = Make("B", glm::vec3(5.0f, 0, 0));
    b.AddComponent<BoxCollider>();
    SceneObject& a = Make("A", glm::vec3(5.0f, 0, 0));
    a.AddComponent<BoxCollider>();
    Frame(1);
    // A moves in first, but B's collider is older.
    a.GetTransform().SetPosition({0.5f, 0, 0});
    // Both bodies are inside before the next step runs, so that step finds two new pairs at once
    // and has to choose their order.
    b.GetTransform().SetPosition({-0.5f, 0, 0});
    Frame(1);
    // T appears twice for each pair because it has two recorders. Both are called before the other
    // side, and the pair with B is finished before the pair with A starts.
    EXPECT_EQ(log, (std::vector<std::string>{"|", "T+B", "T+B", "B+T", "T+A", "T+A", "A+T", "|"}));
}

TEST_F(TriggerFixture, ParentsHearTheirChildrenOnlyWhenTheyAsk) {
    SceneObject& t = Make("T", glm::vec3(0.0f));
    auto* sphere = t.AddComponent<SphereCollider>();
    sphere->SetTrigger(true);
    SceneObject& listening = Make("P", glm::vec3(0.0f));
    // P is two levels above the collider, with Q in between. P is called although Q does not ask,
    // so a silent parent does not block the way up.
    listening.GetComponent<Recorder>()->fromChildren = true;
    SceneObject& deaf = Make("Q", glm::vec3(0.0f));
    deaf.GetTransform().SetParent(&listening.GetTransform());
    // This object has the collider but no recorder, so B's usual side of the log can only come
    // from its parents.
    SceneObject& part = scene.CreateObject("part", &deaf.GetTransform());
    part.AddComponent<BoxCollider>();
    Frame(1);
    EXPECT_EQ(log, (std::vector<std::string>{"T+part", "P+T", "|"}));
}

TEST_F(TriggerFixture, CallbackThatDestroysTheOtherSideEndsThePairOnce) {
    SceneObject& t = Make("T", glm::vec3(0.0f));
    auto* sphere = t.AddComponent<SphereCollider>();
    sphere->SetTrigger(true);
    SceneObject& b = Make("B", glm::vec3(0.0f));
    b.AddComponent<BoxCollider>();
    SceneObject& c = Make("C", glm::vec3(0.0f));
    c.AddComponent<BoxCollider>();
    // This destroys B in the middle of its own enter, before B has been called. When C enters
    // later, b is used only for its address.
    t.GetComponent<Recorder>()->onEnter = [&](Collider& other) {
        if (&other.GetSceneObject() == &b) scene.DestroyImmediate(&b);
    };
    Frame(1);
    Frame(1);
    // B gets an exit without having logged an enter, because the pair ends before its turn comes.
    // The same step then goes on to C, and the second frame shows no trace of B.
    EXPECT_EQ(log, (std::vector<std::string>{"T+B", "T-B", "B-T", "T+C", "C+T", "|", "T=C", "C=T", "|"}));
}

// Ten bodies wander through a grid of triggers on the scene's seeded random source.
std::vector<std::string> WanderingRun(uint64_t seed) {
    std::vector<std::string> log;
    Scene scene(nullptr, seed);
    for (int i = 0; i < 9; ++i) {
        SceneObject& t = scene.CreateObject("T" + std::to_string(i));
        // Columns come from i % 3 and rows from i / 3, spaced 4 apart and centred on the origin: i
        // = 0 is at (-4, -4), i = 5 at (4, 0). With radius 1.5 neighbours are 1 apart, so bodies
        // keep crossing in and out.
        t.GetTransform().SetPosition({static_cast<float>(i % 3) * 4.0f - 4.0f, 0.0f, static_cast<float>(i / 3) * 4.0f - 4.0f});
        t.AddComponent<Recorder>()->log = &log;
        auto* s = t.AddComponent<SphereCollider>();
        s->SetRadius(1.5f);
        s->SetTrigger(true);
    }
    // The scene owns the transforms. The pointers stay good because nothing is destroyed during
    // the run.
    std::vector<Transform*> bodies;
    for (int i = 0; i < 10; ++i) {
        SceneObject& b = scene.CreateObject("B" + std::to_string(i));
        b.AddComponent<Recorder>()->log = &log;
        b.AddComponent<BoxCollider>();
        bodies.push_back(&b.GetTransform());
    }
    for (int frame = 0; frame < 240; ++frame) {
        // Bodies draw from one random source in a fixed order, so the seed alone decides each
        // path. Changing the order or the number of draws changes the whole run.
        for (Transform* b : bodies) {
            Random& r = scene.GetRandom().Default();
            b->SetPosition(b->Position() + glm::vec3(r.Range(-0.5f, 0.5f), 0.0f, r.Range(-0.5f, 0.5f)));
        }
        scene.Step();
    }
    return log;
}

// A trigger of each kind of shape lowered towards a body of each kind standing on y = 0: it enters
// when the gap closes, whichever test (closed form or general) decides the pair.
enum class Kind { Sphere, Capsule, Box, Plane };
struct ContactCase {
    const char* name;
    Kind trigger, body;
    // One height just below the point of contact and one just above it, so a small error in a
    // shape test shows up as a missing or an early call.
    float touchingY, apartY;  // heights of the trigger's object
};

class ContactKinds : public TriggerFixture, public ::testing::WithParamInterface<ContactCase> {
protected:
    // Radius 0.5 for spheres and capsules (capsules 2 tall, upright), size 1 for boxes, 10 x 10 planes.
    static void Shape(SceneObject& o, Kind kind, bool trigger) {
        Collider* c = nullptr;
        switch (kind) {
        case Kind::Sphere: c = o.AddComponent<SphereCollider>(); static_cast<SphereCollider*>(c)->SetRadius(0.5f); break;
        case Kind::Capsule: {
            auto* capsule = o.AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.5f);
            capsule->SetHeight(2.0f);
            c = capsule;
            break;
        }
        case Kind::Box: c = o.AddComponent<BoxCollider>(); break;
        case Kind::Plane: c = o.AddComponent<PlaneCollider>(); break;
        }
        c->SetTrigger(trigger);
    }
};

// Here the body is made first, so the log starts with "B+T": the order within a pair follows age,
// not which side is the trigger.
TEST_P(ContactKinds, EnterWhenTheGapCloses) {
    const ContactCase& c = GetParam();
    SceneObject& body = Make("B", glm::vec3(0.0f));
    Shape(body, c.body, false);
    // The sideways offset keeps the shapes from lining up exactly, so the tests also cover
    // contacts that are not straight above each other.
    SceneObject& trigger = Make("T", {0.2f, c.apartY, 0.1f});
    Shape(trigger, c.trigger, true);
    Frame(1);
    trigger.GetTransform().SetPosition({0.2f, c.touchingY, 0.1f});
    Frame(1);
    trigger.GetTransform().SetPosition({0.2f, c.apartY, 0.1f});
    Frame(1);
    EXPECT_EQ(log, (std::vector<std::string>{"|", "B+T", "T+B", "|", "B-T", "T-B", "|"}));
}

// With the offset of 0.2 and 0.1, two round ends of radius 0.5 meet at a height difference of
// sqrt(1 - 0.04 - 0.01), about 0.975. Spheres therefore touch at 0.95 and not at 1.05. A capsule's
// round end is centred 0.5 from its middle, which adds 0.5 for one capsule (1.475) and 1 for two
// (1.975). Flat faces ignore the offset: a sphere meets the plane at 0.5 and the box at 1.
INSTANTIATE_TEST_SUITE_P(
    Physics, ContactKinds,
    ::testing::Values(ContactCase{"SphereOnSphere", Kind::Sphere, Kind::Sphere, 0.95f, 1.05f},
                      ContactCase{"SphereOnCapsule", Kind::Sphere, Kind::Capsule, 1.45f, 1.55f},
                      ContactCase{"CapsuleOnCapsule", Kind::Capsule, Kind::Capsule, 1.95f, 2.05f},
                      ContactCase{"SphereOnPlane", Kind::Sphere, Kind::Plane, 0.45f, 0.55f},
                      ContactCase{"CapsuleOnPlane", Kind::Capsule, Kind::Plane, 0.95f, 1.05f},
                      ContactCase{"SphereOnBox", Kind::Sphere, Kind::Box, 0.95f, 1.1f},
                      ContactCase{"BoxOnPlane", Kind::Box, Kind::Plane, 0.45f, 0.6f}),
    [](const auto& info) { return info.param.name; });

TEST(PhysicsDeterminism, SameSeedGivesTheSameCallbacks) {
    const std::vector<std::string> first = WanderingRun(7);
    // Guards against two empty or nearly empty logs passing as equal.
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, WanderingRun(7));
    EXPECT_NE(first, WanderingRun(8));
}

} // namespace
