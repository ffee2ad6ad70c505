/*
 * Gives a test a running director with a single layer, the stage, and lets it move time on by hand
 * through step(). Nodes and callbacks write lines into the one diary, and news() hands those lines
 * over and empties it. Points are given in scene coordinates and turned into frame coordinates on
 * their way to the director.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Prelude.h"

/// An empty scene of 100 x 100 points, one pixel each, and a diary for nodes to write in.
class StageTest : public testing::Test {
protected:
    static constexpr int kSide = 100;

    /// Notes its hooks, touches and keys as "<name> <event>".
    class Witness : public Layer {
    public:
        Witness(StageTest* test, std::string name) : test_(test), name_(std::move(name)) {}

        void onEnter() override { note("enter"); }
        void onEnterTransitionDidFinish() override { note("arrived"); }
        void onExit() override { note("exit"); }
        bool onTouchBegan(const Touch&) override {
            note("began");
            return claims;
        }
        void onTouchMoved(const Touch&) override { note("moved"); }
        void onTouchEnded(const Touch&) override { note("ended"); }
        void onBackKey() override { note("back"); }

        bool claims = true;
        std::map<std::string, std::function<void()>> reactions;

    private:
        void note(const std::string& event) {
            // The line goes in before the reaction runs, so whatever the reaction causes is noted
            // after its cause.
            test_->diary.push_back(name_ + " " + event);
            if (reactions.contains(event)) reactions[event]();
        }

        StageTest* test_;
        std::string name_;
    };

    StageTest() {
        director().setFrameSize({kSide, kSide});
        director().setContentScaleFactor(1);
        director().runWithScene(Scene::create(stage = Layer::create()));
        step();
    }
    ~StageTest() override {
        director().end();
        // The count was taken by a member initializer, before the constructor body built the
        // scene; an object still alive once the director has ended fails the test.
        EXPECT_EQ(Object::liveCount(), objectsBefore_);
    }

    Witness* witness(std::string name) { return make<Witness>(this, std::move(name)); }
    auto noting(std::string entry) {
        return [this, entry] { diary.push_back(entry); };
    }
    /// What was noted since the last call.
    std::vector<std::string> news() { return std::exchange(diary, {}); }

    static void step(int steps = 1) {
        while (steps-- > 0) director().step();
    }
    static void touch(TouchPhase phase, Vec2 point) {
        director().touch(phase, 0, director().sceneToFrame()(point));
    }
    static void tap(Vec2 point = {50, 50}) {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }
    static void drag(Vec2 from, Vec2 to) {
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, to);
        touch(TouchPhase::Ended, to);
    }

    std::vector<std::string> diary;
    Layer* stage = nullptr;

private:
    int objectsBefore_ = Object::liveCount();
};
