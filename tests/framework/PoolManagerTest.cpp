/*
 * Fills a pool with inactive copies of a coin and checks which copy is handed out, when one is
 * free again and what a reset or a second Init leaves behind. The pool keeps a fixed number of
 * copies and takes a copy's own active flag as the sign that it is in use, so a caller must
 * activate what it gets before asking again. The Take helper follows that rule, and tests free
 * copies by deactivating them or by calling Reset. Destroyed copies are gone after a scene step.
 */
#include "framework/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/Errors.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

using namespace Zorvex::Tandrel;

namespace {

// Carries no data; it gives the copies a component type that the typed getter can be asked for.
struct Coin : Engine::Component {};

Engine::TemplatePtr CoinTemplate() {
    return std::make_shared<const Engine::Template>(Engine::Template{"Test/Coin", [](Engine::Scene& scene) -> Engine::SceneObject& {
        Engine::SceneObject& coin = scene.CreateObject("Coin");
        coin.AddComponent<Coin>();
        // A place off the origin lets tests tell a kept placement from a cleared one.
        coin.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        return coin;
    }});
}

class PoolManagerTest : public ::testing::Test {
protected:
    // Takes copies as a user does: activating each one it gets.
    std::vector<Engine::SceneObject*> Take(int count) {
        std::vector<Engine::SceneObject*> taken;
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject* next = pool.GetNextPooledObject();
            // A pool that runs out ends the list early, so Take(4) on a pool of three returns
            // three copies.
            if (!next) break;
            next->SetActive(true);
            taken.push_back(next);
        }
        return taken;
    }

    // The scene comes first because the two references below are set from objects made in it.
    TestSupport::TestScene scene;
    Engine::SceneObject& poolObject = scene->CreateObject("Pool");
    PoolManager& pool = *poolObject.AddComponent<PoolManager>();
};

} // namespace

TEST_F(PoolManagerTest, APoolOfThreeHandsOutThreeDifferentCopiesAndNoneForAFourth) {
    // With the pool at x = 10, a copy that kept its local placement instead would stand at (11, 2,
    // 3).
    poolObject.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    pool.Init(3, CoinTemplate());
    ASSERT_EQ(pool.Objects().size(), 3u);
    for (const auto& copy : pool.Objects()) {
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->IsActiveSelf());
        EXPECT_EQ(copy->GetTransform().Parent(), &poolObject.GetTransform());
        EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));  // world placement kept
    }

    const auto taken = Take(3);
    ASSERT_EQ(taken.size(), 3u);
    // A set drops duplicates, so a size of three proves that no copy was handed out twice.
    EXPECT_EQ(std::set<Engine::SceneObject*>(taken.begin(), taken.end()).size(), 3u);
    EXPECT_EQ(taken.front(), pool.Objects().front().Get());  // low indices first
    EXPECT_EQ(pool.GetNextPooledObject(), nullptr);
    EXPECT_EQ(pool.GetNextPooledObjectAsComponent<Coin>(), nullptr);
    EXPECT_EQ(pool.Objects().size(), 3u);  // never grows

    pool.Reset(false);
    for (const auto& copy : pool.Objects()) EXPECT_FALSE(copy->IsActiveSelf());
    // Deactivating was enough to free the copies: three can be taken again, and the fourth request
    // still gets none.
    EXPECT_EQ(Take(4).size(), 3u);
}

TEST_F(PoolManagerTest, ACopyGivenBackIsTheNextHandedOut) {
    pool.Init(3, CoinTemplate());
    const auto taken = Take(3);
    taken[1]->SetActive(false);
    EXPECT_EQ(pool.GetNextPooledObject(), taken[1]);
    EXPECT_EQ(pool.GetNextPooledObject(), taken[1]);  // handing out does not take it
    EXPECT_EQ(pool.GetNextPooledObjectAsComponent<Coin>(), taken[1]->GetComponent<Coin>());
    EXPECT_EQ(pool.GetNextPooledObjectAsComponent<PoolManager>(), nullptr);  // the copy has none
}

TEST_F(PoolManagerTest, UnderAnInactiveParentATakenCopyIsNotHandedOutAgain) {
    Engine::SceneObject& parent = scene->CreateObject("Hidden");
    poolObject.GetTransform().SetParent(&parent.GetTransform());
    parent.SetActive(false);
    pool.Init(3, CoinTemplate());

    const auto taken = Take(4);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(std::set<Engine::SceneObject*>(taken.begin(), taken.end()).size(), 3u);
    // Taken copies are active themselves but not in the hierarchy. If the pool went by the
    // hierarchy, it would see the first copy as free and hand it out again and again.
    for (const auto* copy : taken) EXPECT_FALSE(copy->IsActiveInHierarchy());
    pool.Reset();
    EXPECT_EQ(pool.GetNextPooledObject(), taken.front());
}

TEST_F(PoolManagerTest, ASecondInitDestroysTheOldCopies) {
    pool.Init(3, CoinTemplate());
    // Copied, because the second Init replaces the pool's own list and the old references are
    // still needed afterwards.
    const std::vector<Engine::Ref<Engine::SceneObject>> old = pool.Objects();
    pool.Init(2, CoinTemplate());
    ASSERT_EQ(pool.Objects().size(), 2u);
    for (const auto& copy : pool.Objects())
        for (const auto& gone : old) EXPECT_NE(copy, gone);
    // The references to the old copies are read as empty after this step, and the child count then
    // shows the two new ones alone.
    scene.Step();
    for (const auto& gone : old) EXPECT_FALSE(gone);
    EXPECT_EQ(poolObject.GetTransform().ChildCount(), 2);
}

TEST_F(PoolManagerTest, AFullResetPutsCopiesBackUnderThePoolAtTheOrigin) {
    poolObject.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    pool.Init(2, CoinTemplate());
    Engine::SceneObject* coin = Take(1).front();
    coin->GetTransform().SetParent(nullptr);
    coin->GetTransform().SetPositionAndRotation({4.0f, 0.0f, -2.0f}, glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));

    pool.Reset(true);
    EXPECT_FALSE(coin->IsActiveSelf());
    EXPECT_EQ(coin->GetTransform().Parent(), &poolObject.GetTransform());
    // This is the world origin, not the pool's place: a copy at local zero would stand at (0, 5,
    // 0).
    EXPECT_EQ(coin->GetTransform().Position(), glm::vec3(0.0f));
    const glm::quat rotation = coin->GetTransform().Rotation();
    // A quaternion and its negative mean the same rotation, so w may be 1 or -1 when the turn has
    // been cleared.
    EXPECT_NEAR(std::abs(rotation.w), 1.0f, 1e-6f);
}

TEST_F(PoolManagerTest, CopiesOfALiveObjectAndBadArguments) {
    Engine::SceneObject* original = scene->Instantiate(CoinTemplate());
    ASSERT_NE(original, nullptr);
    pool.Init(2, *original);
    ASSERT_EQ(pool.Objects().size(), 2u);
    EXPECT_NE(pool.Objects().front()->GetComponent<Coin>(), nullptr);
    EXPECT_TRUE(original->IsActiveSelf());  // the original stays as it was

    // Caught by hand rather than with EXPECT_THROW, since the error's parameter name is checked
    // too.
    try {
        pool.Init(2, Engine::TemplatePtr());
        ADD_FAILURE() << "no error for a missing template";
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(e.ParameterName(), "template");
    }
    EXPECT_EQ(pool.Objects().size(), 2u);  // a refused Init changes nothing

    // A negative size is not refused like the missing template: it is logged, throws nothing and
    // leaves the pool without its two copies.
    pool.Init(-1, CoinTemplate());
    EXPECT_TRUE(pool.Objects().empty());
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "negative pool size"));
}
