/*
 * Steps a scene in fixed quarter-second frames and checks what an animation graph's nodes report:
 * clip times, effective weights, validity and logged warnings. The fixture owns the scene, one
 * animator and one graph; a test builds nodes from that graph, joins them with Connect and, where
 * playback matters, calls Play before stepping. Script nodes take part through PrepareFrame, which
 * can steer clips and weights or even destroy the graph in the middle of a frame.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/anim/AnimationGraphs.h"
#include "engine/anim/AnimationScriptBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {

// Frames of a quarter second: exact in binary.
constexpr double Quarter = 0.25;

// Plays its mixer's clips one after another, looping, as a dance queue does: when the current
// clip's time is up the next one restarts at 0 and takes all the weight.
struct ClipQueue : AnimationScriptBehaviour {
    AnimationNode mixer;
    int current = -1;
    double left = 0;
    // One entry for each restart, in order, so a test can tell a clip that restarted from one that
    // merely kept its weight.
    std::vector<int> changes;

    void PrepareFrame(AnimationNode&, float deltaTime) override {
        const int count = mixer.InputCount();
        // An empty mixer has to leave here, because the modulo below would divide by zero.
        if (count == 0) return;
        left -= deltaTime;
        // Since left starts at 0, the first frame already lands here and moves current from -1 to
        // 0. Any overshoot is dropped, as left is assigned below and not added to.
        if (left <= 0) {
            current = (current + 1) % count;
            AnimationNode clip = mixer.Input(current);
            clip.SetTime(0);
            left = clip.Length();
            changes.push_back(current);
        }
        // Every input is written each frame, which also clears the weight of 1 the clips were
        // connected with.
        for (int i = 0; i < count; ++i) mixer.SetInputWeight(i, i == current ? 1.0f : 0.0f);
    }
};

class AnimationGraphTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Step(Quarter);
    }

    std::shared_ptr<AnimationClip> Clip(const char* name, float length) {
        return AnimationClip::Create(name, length, true);
    }

    // Members are built in this order and destroyed in reverse: the capture is listening before
    // the scene exists, and the scene exists before the animator and graph that need it.
    LogCapture log;
    Scene scene;
    Animator* animator = scene.CreateObject("figure").AddComponent<Animator>();
    AnimationGraph graph = AnimationGraph::Create(scene, "dance");
};

} // namespace

TEST_F(AnimationGraphTest, QueueNodeWalksItsClipsByTheirLengths) {
    AnimationNode owner = graph.CreateScriptNode<ClipQueue>();
    // The downcast holds because the node was created with ClipQueue just above.
    auto& queue = static_cast<ClipQueue&>(*owner.Behaviour());
    owner.SetInputCount(1);
    queue.mixer = graph.CreateMixerNode(3);
    ASSERT_TRUE(graph.Connect(queue.mixer, owner, 0, 1.0f));
    const float lengths[] = {0.5f, 1.0f, 0.25f};
    std::vector<AnimationNode> clips;
    for (int i = 0; i < 3; ++i) {
        clips.push_back(graph.CreateClipNode(Clip("move", lengths[i])));
        ASSERT_TRUE(graph.Connect(clips.back(), queue.mixer, i, 1.0f));
    }
    ASSERT_TRUE(graph.CreateAnimationOutput("Animation", *animator, owner));
    EXPECT_EQ(graph.OutputAnimator(0), animator);
    graph.Play();

    // Frame by frame: which clip holds the weight, and its time (0 in the frame it restarts).
    struct Expect {
        int clip;
        double time;
    };
    // Clip 0 lasts 0.5 s, so left goes 0.5, 0.25, 0 and the third frame starts clip 1. Clip 2
    // lasts a single frame, and the queue then wraps round to clip 0. The sums are exact in
    // binary, so no switch slips by a frame.
    const Expect frames[] = {{0, 0}, {0, 0.25}, {1, 0}, {1, 0.25}, {1, 0.5}, {1, 0.75}, {2, 0}, {0, 0}, {0, 0.25}};
    for (const Expect& e : frames) {
        Frames(1);
        SCOPED_TRACE(testing::Message() << "frame " << scene.GetTime().frameCount());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(clips[i].EffectiveWeight(), i == e.clip ? 1.0f : 0.0f);
        EXPECT_DOUBLE_EQ(clips[e.clip].Time(), e.time);
        EXPECT_EQ(owner.EffectiveWeight(), 1.0f);
    }
    EXPECT_EQ(queue.changes, (std::vector<int>{0, 1, 2, 0}));

    // Stopped, nothing moves on: no time, no changes.
    graph.Stop();
    Frames(4);
    EXPECT_DOUBLE_EQ(clips[0].Time(), 0.25);
    EXPECT_EQ(queue.changes.size(), 4u);
}

TEST_F(AnimationGraphTest, WeightsMultiplyAlongThePathFromTheOutput) {
    AnimationNode top = graph.CreateMixerNode(2);
    AnimationNode inner = graph.CreateMixerNode(2);
    AnimationNode a = graph.CreateClipNode(Clip("a", 1));
    AnimationNode b = graph.CreateClipNode(Clip("b", 1));
    AnimationNode c = graph.CreateClipNode(Clip("c", 1));
    AnimationNode loose = graph.CreateClipNode(Clip("loose", 1));
    graph.Connect(inner, top, 0, 0.5f);
    graph.Connect(c, top, 1, 0.5f);
    graph.Connect(a, inner, 0, 0.25f);
    graph.Connect(b, inner, 1, 0.75f);
    graph.CreateAnimationOutput("Animation", *animator, top);
    graph.Play();
    Frames(1);
    // Products of the weights on the way down: a is 0.5 * 0.25, b is 0.5 * 0.75, and c hangs
    // directly under top with 0.5.
    EXPECT_FLOAT_EQ(a.EffectiveWeight(), 0.125f);
    EXPECT_FLOAT_EQ(b.EffectiveWeight(), 0.375f);
    EXPECT_FLOAT_EQ(c.EffectiveWeight(), 0.5f);
    EXPECT_EQ(loose.EffectiveWeight(), 0.0f);  // plays (its time runs) but feeds nothing
    EXPECT_DOUBLE_EQ(loose.Time(), Quarter);

    // Clip time follows scaled time.
    scene.GetTime().setTimeScale(2);
    Frames(1);
    // One quarter from the first frame plus two from the frame at double speed.
    EXPECT_DOUBLE_EQ(a.Time(), 3 * Quarter);

    // Without its animator the output plays nothing.
    scene.Destroy(&animator->GetSceneObject());
    Frames(2);  // destruction takes effect at the end of a frame
    EXPECT_EQ(a.EffectiveWeight(), 0.0f);
}

TEST_F(AnimationGraphTest, DestroyedGraphTurnsItsHandlesInvalidAndWarnsWithoutThrowing) {
    AnimationNode mixer = graph.CreateMixerNode(1);
    AnimationNode clip = graph.CreateClipNode(Clip("a", 1));
    graph.Connect(clip, mixer, 0);
    graph.Play();
    EXPECT_EQ(AnimationGraphs::Of(scene).Count(), 1);
    graph.Destroy();
    EXPECT_FALSE(graph.IsValid());
    EXPECT_FALSE(graph.IsPlaying());
    EXPECT_FALSE(mixer.IsValid());
    EXPECT_FALSE(clip.Input(0).IsValid());
    EXPECT_EQ(AnimationGraphs::Of(scene).Count(), 0);
    EXPECT_NO_THROW(graph.Stop());
    EXPECT_NO_THROW(graph.Destroy());
    EXPECT_NO_THROW(mixer.SetInputWeight(0, 1));
    // One warning each for Stop, the second Destroy and SetInputWeight. The validity and input
    // queries above must stay silent, or this count breaks.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_FALSE(AnimationGraph().IsValid());
}

TEST_F(AnimationGraphTest, BadConnectionsAreRefused) {
    AnimationGraph other = AnimationGraph::Create(scene, "other");
    AnimationNode mixer = graph.CreateMixerNode(1);
    AnimationNode clip = graph.CreateClipNode(Clip("a", 1));
    AnimationNode foreign = other.CreateClipNode(Clip("b", 1));
    EXPECT_FALSE(graph.Connect(clip, mixer, 1));     // no such input
    EXPECT_FALSE(graph.Connect(foreign, mixer, 0));  // another graph's node
    EXPECT_FALSE(graph.CreateAnimationOutput("Animation", *animator, foreign));
    EXPECT_FALSE(graph.CreateClipNode(nullptr).IsValid());
    EXPECT_EQ(mixer.Input(0).IsValid(), false);
    // The four refused calls warn once each; reading the empty input does not.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
}

TEST_F(AnimationGraphTest, ScriptNodeMayDestroyItsGraphWhileItPlays) {
    struct SelfDestruct : AnimationScriptBehaviour {
        AnimationGraph* graph = nullptr;
        int frames = 0;
        void PrepareFrame(AnimationNode&, float) override {
            // Destroys the graph from inside its own callback, on the second frame, while the
            // graph is still being stepped.
            if (++frames == 2) graph->Destroy();
        }
    };
    AnimationNode node = graph.CreateScriptNode<SelfDestruct>();
    auto& behaviour = static_cast<SelfDestruct&>(*node.Behaviour());
    // Points at the fixture's handle, which outlives the node's behaviour.
    behaviour.graph = &graph;
    graph.Play();
    Frames(2);
    EXPECT_FALSE(graph.IsValid());
    Frames(2);  // gone: stepped no more, and nothing dangles
    EXPECT_EQ(AnimationGraphs::Of(scene).Count(), 0);
}
