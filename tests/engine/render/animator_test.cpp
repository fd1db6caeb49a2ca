/*
 * Runs an Animator over state machines built in code and checks which state is current, which
 * events have fired and what the curves have written. A test fills an AnimatorController, passes
 * it to Attach, and then moves time, mostly with Frames. The first state added is where the
 * animator starts. Parameters and states have to be added before the transitions that name them,
 * because AddTransition turns down unknown names. Event handlers are found through a registry
 * filled once for the suite, and EventLog keeps the calls in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/animation/AnimationEvents.h"
#include "engine/render/animation/AnimationProperties.h"
#include "engine/render/animation/Animator.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorTransition;
using engine::Keyframe;
using engine::Vec3;

constexpr float kDt = 0.125f;  // exact in binary, so clip times land on frames

// Sets the length explicitly, so a clip without keys still lasts a known time for exit times,
// loops and events to be measured against.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(name, loop);
    clip->SetLength(length);
    return clip;
}

// Receives animation events by name.
struct EventLog : engine::Behaviour {
    std::vector<std::string> calls;
    void Hit() { calls.push_back("Hit"); }
    void Tick() { calls.push_back("Tick"); }
    void Boom() {
        calls.push_back("Boom");
        throw std::runtime_error("boom");
    }
    // Switches state from inside event dispatch, while the animator may still have events of the
    // old state due.
    void JumpToIdle() {
        calls.push_back("JumpToIdle");
        GetComponent<Animator>()->Play("Idle");
    }
};

// Has a method of the same name but never registered it.
struct Bystander : engine::Behaviour {
    int hits = 0;
    void Hit() { ++hits; }
};

struct AnimatorTest : ::testing::Test {
    // Registration is by component type and not by instance, so it is done once for the suite.
    // Bystander stays out of it, which the test that uses it depends on.
    static void SetUpTestSuite() {
        engine::AnimationEvents::Register<EventLog>("Hit", &EventLog::Hit);
        engine::AnimationEvents::Register<EventLog>("Tick", &EventLog::Tick);
        engine::AnimationEvents::Register<EventLog>("Boom", &EventLog::Boom);
        engine::AnimationEvents::Register<EventLog>("JumpToIdle", &EventLog::JumpToIdle);
    }

    // Declared before the object: members are built in this order, and CreateObject takes no world
    // argument, so one has to exist by then.
    engine::World world;
    engine::SceneObject& object = engine::CreateObject("Rig");

    // Takes the controller by value and puts it behind a shared pointer to const, so later changes
    // to the test's own controller do not reach the animator.
    Animator& Attach(AnimatorController controller) {
        return object.AddComponent<Animator>(std::make_shared<const AnimatorController>(std::move(controller)));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.AdvanceFrame(kDt);
    }
};

TEST_F(AnimatorTest, EachConditionKindGatesItsTransition) {
    struct Case {
        const char* label;
        void (*declare)(AnimatorController&);
        AnimatorCondition condition;
        void (*miss)(Animator&);  // a value that must not move the state
        void (*hit)(Animator&);
    };
    // Numeric misses for Greater and Less sit on the boundary: Greater 2 is tried with 2 and Less
    // 0 with 0. IfNot starts from true and NotEqual 1 from 1, since false or zero would meet the
    // condition at once. The trigger row sets by hash, which covers the lookup without a name.
    const Case cases[] = {
        {"bool true", [](AnimatorController& c) { c.AddBool("b"); }, AnimatorCondition::If("b"),
         [](Animator& a) { a.SetBool("b", false); }, [](Animator& a) { a.SetBool("b", true); }},
        {"bool false", [](AnimatorController& c) { c.AddBool("b", true); }, AnimatorCondition::IfNot("b"),
         [](Animator& a) { a.SetBool("b", true); }, [](Animator& a) { a.SetBool("b", false); }},
        {"int greater", [](AnimatorController& c) { c.AddInt("n"); }, AnimatorCondition::Greater("n", 2),
         [](Animator& a) { a.SetInteger("n", 2); }, [](Animator& a) { a.SetInteger("n", 3); }},
        {"int less", [](AnimatorController& c) { c.AddInt("n", 5); }, AnimatorCondition::Less("n", 0),
         [](Animator& a) { a.SetInteger("n", 0); }, [](Animator& a) { a.SetInteger("n", -1); }},
        {"int equals", [](AnimatorController& c) { c.AddInt("n"); }, AnimatorCondition::Equals("n", 4),
         [](Animator& a) { a.SetInteger("n", 3); }, [](Animator& a) { a.SetInteger("n", 4); }},
        {"int not equal", [](AnimatorController& c) { c.AddInt("n", 1); }, AnimatorCondition::NotEqual("n", 1),
         [](Animator& a) { a.SetInteger("n", 1); }, [](Animator& a) { a.SetInteger("n", 0); }},
        {"float greater", [](AnimatorController& c) { c.AddFloat("f"); }, AnimatorCondition::Greater("f", 0.5f),
         [](Animator& a) { a.SetFloat("f", 0.5f); }, [](Animator& a) { a.SetFloat("f", 0.51f); }},
        {"float less", [](AnimatorController& c) { c.AddFloat("f"); }, AnimatorCondition::Less("f", -0.5f),
         [](Animator& a) { a.SetFloat("f", -0.5f); }, [](Animator& a) { a.SetFloat("f", -0.6f); }},
        {"trigger set", [](AnimatorController& c) { c.AddTrigger("t"); }, AnimatorCondition::If("t"),
         [](Animator& a) { a.ResetTrigger("t"); }, [](Animator& a) { a.SetTrigger(Animator::StringToHash("t")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AnimatorController controller;
        c.declare(controller);
        controller.AddState("Idle", Clip("idle", 1, true)).AddState("Go", Clip("go", 1, true));
        controller.AddTransition(AnimatorTransition::When("Idle", "Go", {c.condition}));
        // A rejected transition would also leave the state at Idle, and the miss check would then
        // pass for the wrong reason.
        ASSERT_EQ(controller.Transitions().size(), 1u);
        Animator& animator = Attach(controller);
        c.miss(animator);
        Frames(3);
        EXPECT_EQ(animator.CurrentStateName(), "Idle");
        c.hit(animator);
        Frames(1);
        EXPECT_EQ(animator.CurrentStateName(), "Go");
        engine::DestroyImmediate(animator);
    }
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatTestsIt) {
    AnimatorController controller;
    controller.AddTrigger("Hide").AddTrigger("Other");
    controller.AddState("Shown", Clip("shown", 1, true)).AddState("Hidden", Clip("hidden", 1, true));
    // Both directions test the same trigger. If it outlived the first transition, the state would
    // swing back on a later frame.
    controller.AddTransition(AnimatorTransition::When("Shown", "Hidden", {AnimatorCondition::If("Hide")}));
    controller.AddTransition(AnimatorTransition::When("Hidden", "Shown", {AnimatorCondition::If("Hide")}));
    Animator& animator = Attach(controller);

    animator.SetTrigger("Hide");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    // For a trigger, GetBool tells whether it is set and still waiting to be consumed.
    EXPECT_FALSE(animator.GetBool("Hide"));
    Frames(3);  // consumed: it does not also take the way back
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");

    // A trigger no transition of the current state tests waits, and a reset clears it.
    animator.SetTrigger("Other");
    Frames(2);
    EXPECT_TRUE(animator.GetBool("Other"));
    animator.ResetTrigger("Other");
    EXPECT_FALSE(animator.GetBool("Other"));
}

TEST_F(AnimatorTest, AnyStateTransitionSkipsItsOwnTargetUnlessAllowed) {
    AnimatorController controller;
    controller.AddTrigger("Drag");
    controller.AddState("Still", Clip("still", 1)).AddState("Shake", Clip("shake", 1));
    controller.AddTransition(AnimatorTransition::When("", "Shake", {AnimatorCondition::If("Drag")}));
    Animator& animator = Attach(controller);
    animator.SetTrigger("Drag");
    Frames(4);
    EXPECT_EQ(animator.CurrentStateName(), "Shake");
    // The first of the four frames takes the transition and enters Shake at time 0; the other
    // three advance it to 0.375.
    EXPECT_NEAR(animator.NormalizedTime(), 3 * kDt, 1e-6);
    animator.SetTrigger("Drag");  // already shaking: not restarted, the trigger waits
    Frames(1);
    EXPECT_NEAR(animator.NormalizedTime(), 4 * kDt, 1e-6);
    EXPECT_TRUE(animator.GetBool("Drag"));
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheSourceClipAndThenForConditions) {
    AnimatorController controller;
    controller.AddBool("Ready");
    controller.AddState("Intro", Clip("intro", 1)).AddState("Loop", Clip("loop", 1, true)).AddState("Out", Clip("out", 1));
    controller.AddTransition(AnimatorTransition::AfterExitTime("Intro", "Loop"));
    controller.AddTransition(AnimatorTransition::AfterExitTime("Loop", "Out", 0.5f, {AnimatorCondition::If("Ready")}));
    Animator& animator = Attach(controller);
    Frames(7);  // 0.875 s
    EXPECT_EQ(animator.CurrentStateName(), "Intro");
    Frames(1);  // 1.0 s
    EXPECT_EQ(animator.CurrentStateName(), "Loop");
    // The condition holds from the start of the loop, yet the transition also needs half the clip
    // to have played. Three frames reach 0.375 and the fourth reaches 0.5.
    animator.SetBool("Ready", true);
    Frames(3);  // 0.375 into the loop
    EXPECT_EQ(animator.CurrentStateName(), "Loop");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Out");
}

TEST_F(AnimatorTest, EventsFireAtTheirTimeOncePerLoop) {
    auto clip = Clip("swing", 1, true);
    clip->Event(0.25f, "Tick").Event(1.0f, "Hit");
    AnimatorController controller;
    controller.AddState("Swing", clip);
    auto& log = object.AddComponent<EventLog>();
    Attach(controller);

    Frames(1);
    EXPECT_TRUE(log.calls.empty());
    Frames(1);  // exactly 0.25
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Tick"}));
    Frames(1);  // 0.375: not again
    EXPECT_EQ(log.calls.size(), 1u);
    Frames(21);  // 3.0 s in all
    // Tick was due at 0.25, 1.25 and 2.25, and Hit at 1, 2 and 3, so an event at the very end of
    // the third pass is already counted.
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "Tick"), 3);
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "Hit"), 3);
}

TEST_F(AnimatorTest, EventsOfAShortLoopAreNotLostInALongFrame) {
    auto clip = Clip("buzz", 0.1f, true);
    clip->Event(0.05f, "Tick");
    AnimatorController controller;
    controller.AddState("Buzz", clip);
    auto& log = object.AddComponent<EventLog>();
    Attach(controller);
    for (int i = 0; i < 4; ++i) world.AdvanceFrame(0.25f);  // 2.5 passes a frame
    // Four frames cover one second, which is ten passes of 0.1, each with its event in the middle.
    // Looking only at where the clip stands after a frame would miss most of them.
    EXPECT_EQ(log.calls.size(), 10u);
}

TEST_F(AnimatorTest, EventsReachOnlyRegisteredTypesAndSurviveThrowingHandlers) {
    auto clip = Clip("act", 1);
    // Boom and Hit are due at the same time and fire in the order they were added. The exception
    // from the first is logged and the second still runs. No handler is registered under the third
    // name, which gives an error.
    clip->Event(0.125f, "Boom").Event(0.125f, "Hit").Event(0.25f, "Unheard");
    AnimatorController controller;
    controller.AddState("Act", clip);
    auto& log = object.AddComponent<EventLog>();
    auto& bystander = object.AddComponent<Bystander>();
    Attach(controller);
    tests::LogCapture capture;
    Frames(4);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Boom", "Hit"}));
    EXPECT_EQ(bystander.hits, 0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Animation event 'Unheard'"));
}

TEST_F(AnimatorTest, AHandlerThatChangesTheStateStopsTheOldStatesEvents) {
    auto act = Clip("act", 1);
    // Both events fall due in the same frame. The first handler moves to Idle, and from then on
    // Hit belongs to a state that is no longer playing, so it is dropped.
    act->Event(0.125f, "JumpToIdle").Event(0.125f, "Hit");
    AnimatorController controller;
    controller.AddState("Act", act).AddState("Idle", Clip("idle", 1, true));
    auto& log = object.AddComponent<EventLog>();
    Animator& animator = Attach(controller);
    Frames(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"JumpToIdle"}));
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, EventAtTheStartFiresWhenTheStateIsEntered) {
    auto open = Clip("open", 1);
    // No frame crosses time 0 from below, so the event has to fire on entry itself. The three
    // frames after that must not fire it again.
    open->Event(0, "Hit");
    AnimatorController controller;
    controller.AddTrigger("Open");
    controller.AddState("Closed", Clip("closed", 1)).AddState("Opening", open);
    controller.AddTransition(AnimatorTransition::When("Closed", "Opening", {AnimatorCondition::If("Open")}));
    auto& log = object.AddComponent<EventLog>();
    Animator& animator = Attach(controller);
    Frames(2);
    animator.SetTrigger("Open");
    Frames(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Hit"}));
    Frames(3);
    EXPECT_EQ(log.calls.size(), 1u);
}

TEST_F(AnimatorTest, PositionAndActiveCurvesDriveChildrenByPath) {
    auto& lid = object.CreateChild("Box").CreateChild("Lid");
    auto clip = Clip("open", 1);
    // The path names children from the animator's object down. Position is interpolated, so at
    // 0.25 the height is 2 * 0.25 = 0.5, while the active flag stays true until the key at 0.5.
    clip->Position("Box/Lid", {{0, Vec3{0, 0, 0}}, {1, Vec3{0, 2, 0}}})
        .Active("Box/Lid", {{0, true}, {0.5f, false}});
    AnimatorController controller;
    controller.AddState("Open", clip);
    Attach(controller);

    Frames(2);  // 0.25 s
    EXPECT_NEAR(lid.LocalPosition().y, 0.5f, 1e-5f);
    EXPECT_TRUE(lid.ActiveSelf());
    Frames(2);  // 0.5 s
    EXPECT_FALSE(lid.ActiveSelf());
    Frames(6);  // past the end of a clip that does not loop: holds the last key
    EXPECT_NEAR(lid.LocalPosition().y, 2.0f, 1e-5f);
}

TEST_F(AnimatorTest, RotationScaleFloatAndColourCurvesReachTheirHooks) {
    float alpha = -1;
    engine::Color tint;
    std::string tintProperty;
    engine::AnimationProperties::RegisterFloat("alpha", [&](engine::SceneObject&, float v) { alpha = v; });
    engine::AnimationProperties::SetMaterialColorSetter(
        [&](engine::SceneObject&, std::string_view property, engine::Color c) {
            tintProperty = std::string(property);
            tint = c;
        });
    auto clip = Clip("fade", 1);
    clip->Rotation("", {{0, Vec3{0, 0, 0}}, {1, Vec3{0, 0, 80}}})
        .Scale("", {{0, Vec3{1, 1, 1}}, {1, Vec3{3, 3, 3}}})
        .Float("", "alpha", {{0, 1.0f}, {1, 0.0f}})
        .MaterialColor("", "_ColorTint", {{0, engine::Color::Black()}, {1, engine::Color::White()}});
    AnimatorController controller;
    controller.AddState("Fade", clip);
    Attach(controller);
    // Half of the clip, so the values are midway between their keys: 0 to 80 gives 40, 1 to 3
    // gives 2, and black to white gives 0.5.
    Frames(4);
    EXPECT_NEAR(object.LocalEulerAngles().z, 40, 1e-3f);
    EXPECT_NEAR(object.LocalScale().x, 2, 1e-5f);
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
    EXPECT_EQ(tintProperty, "_ColorTint");
    EXPECT_NEAR(tint.g, 0.5f, 1e-5f);
    // The hooks outlive the test and hold references to its locals. Both are replaced before those
    // go out of scope, or a later clip with such a curve would write through dangling references.
    engine::AnimationProperties::SetMaterialColorSetter({});
    engine::AnimationProperties::RegisterFloat("alpha", [](engine::SceneObject&, float) {});
}

TEST_F(AnimatorTest, CrossfadeBlendsPositionFromTheOldStateToTheNew) {
    auto left = Clip("left", 1, true);
    // Both clips hold one position from start to end, so an x strictly between -1 and 1 can come
    // only from blending.
    left->Position("", {{0, Vec3{-1, 0, 0}}, {1, Vec3{-1, 0, 0}}});
    auto right = Clip("right", 1, true);
    right->Position("", {{0, Vec3{1, 0, 0}}, {1, Vec3{1, 0, 0}}});
    AnimatorController controller;
    controller.AddTrigger("Go");
    controller.AddState("Left", left).AddState("Right", right);
    auto fade = AnimatorTransition::When("Left", "Right", {AnimatorCondition::If("Go")});
    fade.duration = 0.5f;
    controller.AddTransition(fade);
    Animator& animator = Attach(controller);
    Frames(1);
    animator.SetTrigger("Go");
    Frames(1);
    EXPECT_TRUE(animator.IsInTransition());
    Frames(2);  // halfway
    EXPECT_GT(object.LocalPosition().x, -1.0f);
    EXPECT_LT(object.LocalPosition().x, 1.0f);
    Frames(3);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_NEAR(object.LocalPosition().x, 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, SpeedZeroHoldsThePoseAndDisablingRestartsFromTheDefaults) {
    auto swing = Clip("swing", 1, true);
    swing->Position("", {{0, Vec3{0, 0, 0}}, {1, Vec3{8, 0, 0}}});
    AnimatorController controller;
    controller.AddInt("Number", 7);
    controller.AddState("Swing", swing).AddState("Other", Clip("other", 1));
    Animator& animator = Attach(controller);
    Frames(2);
    animator.SetSpeed(0);
    Frames(5);
    EXPECT_NEAR(object.LocalPosition().x, 2.0f, 1e-5f);

    animator.SetSpeed(1);
    // Parameter and state are both moved off their defaults first, so the checks below prove a
    // real restart. No frame runs in between, so it cannot wait for one.
    animator.SetInteger("Number", 1);
    animator.Play("Other");
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentStateName(), "Swing");
    EXPECT_EQ(animator.GetInteger("Number"), 7);
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnHierarchy) {
    auto& hand = object.CreateChild("Hand");
    auto clip = Clip("wave", 1);
    // The hand rises 4 units a second. The copy starts the clip from its beginning and not at the
    // time its source had reached, so it ends at 1.0 while the original is at 1.5.
    clip->Position("Hand", {{0, Vec3{0, 0, 0}}, {1, Vec3{0, 4, 0}}});
    AnimatorController controller;
    controller.AddState("Wave", clip);
    Attach(controller);
    Frames(1);
    auto& copy = engine::Instantiate(object);
    Frames(2);
    EXPECT_NEAR(copy.FindChild("Hand")->LocalPosition().y, 1.0f, 1e-5f);  // two frames of its own
    EXPECT_NEAR(hand.LocalPosition().y, 1.5f, 1e-5f);                     // the original was not moved by the copy
}

TEST_F(AnimatorTest, BadDataIsRejectedWithErrorsAndNeverCrashes) {
    tests::LogCapture capture;
    AnimatorController controller;
    controller.AddBool("b").AddFloat("f").AddBool("b");
    controller.AddState("A", nullptr);
    controller.AddTransition(AnimatorTransition::When("A", "Nowhere", {AnimatorCondition::If("b")}));
    controller.AddTransition(AnimatorTransition::When("A", "A", {AnimatorCondition::If("missing")}));
    controller.AddTransition(AnimatorTransition::When("A", "A", {AnimatorCondition::If("f")}));
    controller.AddTransition(AnimatorTransition::When("A", "A", {}));
    EXPECT_TRUE(controller.Transitions().empty());
    EXPECT_EQ(controller.Parameters().size(), 2u);
    // One error comes from the second b and one from each of the four transitions: an unknown
    // state, an unknown parameter, a float tested as a flag, and neither condition nor exit time.
    // The state without a clip gives no error.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 5);

    auto ghost = Clip("ghost", 1);
    ghost->Position("NoSuchChild", {{0, Vec3{}}, {1, Vec3{1, 1, 1}}}).Float("", "unregistered", {{0, 1.0f}});
    controller.AddState("Ghost", ghost);
    Animator& animator = Attach(controller);
    animator.SetBool("nope", true);
    animator.SetInteger("b", 3);  // wrong type
    animator.Play("Ghost");
    Frames(3);
    EXPECT_FALSE(animator.GetBool("b"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "'NoSuchChild', which does not exist"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "'unregistered'"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "is a bool, not a int"));
}

TEST_F(AnimatorTest, SteadyFramesAllocateNothing) {
    auto& child = object.CreateChild("Arm");
    auto clip = Clip("work", 0.5f, true);
    clip->Position("Arm", {{0, Vec3{}}, {0.5f, Vec3{1, 0, 0}}}).Active("Arm", {{0, true}}).Event(0.25f, "Tick");
    AnimatorController controller;
    controller.AddTrigger("Next");
    controller.AddState("Work", clip).AddState("Rest", clip);
    // From Work the trigger leads to Rest. In Rest this transition would target the state it is in
    // and is skipped, so the next one leads back and the two states alternate.
    controller.AddTransition(AnimatorTransition::When("", "Rest", {AnimatorCondition::If("Next")}));
    controller.AddTransition(AnimatorTransition::When("Rest", "Work", {AnimatorCondition::If("Next")}));
    auto& log = object.AddComponent<EventLog>();
    // Room is made ahead so that the log's own growth does not show up in the allocation count.
    log.calls.reserve(256);
    Animator& animator = Attach(controller);
    // The first evaluation resolves the curve targets and may allocate, so the baseline is taken
    // after it. Evaluate is called directly to keep the rest of a world frame out of the count.
    animator.Evaluate(kDt);  // binds
    const int before = tests::Allocations();
    for (int i = 0; i < 40; ++i) {
        // Gives eight switches in 40 evaluations, 0.625 s apart. That is longer than the 0.5 s
        // loop, so looping and events are covered as well.
        if (i % 5 == 0) animator.SetTrigger("Next");
        animator.Evaluate(kDt);
    }
    EXPECT_EQ(tests::Allocations(), before);
    // Shows that the clip really ran, so the unchanged count is not that of an idle animator.
    EXPECT_FALSE(log.calls.empty());
    EXPECT_TRUE(child.ActiveSelf());
}

}  // namespace
