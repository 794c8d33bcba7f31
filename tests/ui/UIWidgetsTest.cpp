// HUD widgets and effects: coins flying onto their counter, the run's labels, countdown and vignette, level
// groups and stars, ball slots, progress bars, HUD buttons, the map camera, the swipe tutorial, progress rings,
// tabs, loading dots, the sprite tables, the circles burst and the one-frame hider.

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/ui/UIFixture.h"
#include "ui/CirclesAnimation.h"
#include "ui/CoinParticles.h"
#include "ui/CurrencyParticles.h"
#include "ui/GameStartCountdown.h"
#include "ui/HelpArrow.h"
#include "ui/HudButtons.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/InGameSpheres.h"
#include "ui/InGameWarningLabel.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/LevelsGroupDisplay.h"
#include "ui/LoadingDots.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/ScrollCamera.h"
#include "ui/SmallUIComponents.h"
#include "ui/SphereSprites.h"
#include "ui/StarsDisplay.h"
#include "ui/TabbedWindow.h"
#include "ui/UIPublicEvents.h"
#include "ui/UIShowHideTransition.h"
#include "ui/VignetteNotification.h"

#include <cmath>
#include <vector>

using namespace engine;
using namespace Vexa;

namespace vexatest {
namespace {

// Each test builds a small rectangle tree on a canvas, fills the widget's fields by hand and
// drives it with world steps, then reads back positions, colours, fill amounts and active flags.
// Add and Wake work as a pair: Add switches the object off so its component can be configured
// first, and Wake switches it on again. Widgets that need no early configuration are added to
// active objects directly. Step counts frames of 1/60 s, while StepSeconds takes a length of time.
// Several tests set the global time scale to 0 to tell the real clock from the game clock, and put
// it back to 1 afterwards. Many checks sit just before and just after an expected moment, so a
// changed duration in a widget fails here.
class UIWidgetsTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas();
    }
    /// An object whose components get their fields before the wake-up, as template copies do.
    template <class T> T* Add(GameObject* o) {
        // Pair every Add with a Wake before the next Add. A second Add on the same object would
        // find it already inactive, read was as false and overwrite pendingActivation with null,
        // so Wake would leave the object asleep.
        const bool was = o->ActiveSelf();
        o->SetActive(false);
        T* t = o->AddComponent<T>();
        // An object that was inactive before the call is not remembered, so Wake keeps it
        // inactive.
        pendingActivation = was ? o : nullptr;
        return t;
    }
    void Wake() {
        if (pendingActivation != nullptr) {
            // Activation comes after the caller has set the fields, so code that runs on waking
            // sees them filled. Clearing the pointer makes a repeated Wake do nothing.
            pendingActivation->SetActive(true);
            pendingActivation = nullptr;
        }
    }
    /// A fly-to effect from a source to a target rectangle over a world-space system that emits only what the
    /// effect asks for.
    template <class Effect> Effect* MakeFlyTo(float lifetime, float speed) {
        GameObject* source = MakeRect(canvas, "Source", {200, 200}, {50, 50});
        GameObject* target = MakeRect(canvas, "Target", {900, 1700}, {80, 80});
        GameObject* fx = MakeRect(canvas, "Fx", {0, 0}, {10, 10});
        auto* system = fx->AddComponent<ParticleSystem>();
        // World space keeps particle positions comparable with GetWorldCenter() of the source and
        // target, which the flight test measures against.
        system->simulationSpace = ParticleSystemSimulationSpace::World;
        system->playOnAwake = false;
        // With a rate of 0 and no play on awake, a particle count in these tests comes from the
        // effect alone. The limit of 8 leaves room for the 4 particles the counted form emits.
        system->emissionRate = 0.0f;
        system->startLifetime = lifetime;
        system->startSpeed = speed;
        system->maxParticles = 8;
        auto* effect = fx->AddComponent<Effect>();
        effect->source = RectTransform::Of(source);
        effect->target = RectTransform::Of(target);
        return effect;
    }
    GameObject* canvas = nullptr;
    GameObject* pendingActivation = nullptr;
};

TEST_F(UIWidgetsTest, CoinsFlyOutThenHomeOntoAMovingTargetAndTheEffectEnds) {
    // One particle, the one the effect emits at once.
    auto* effect = MakeFlyTo<CoinParticles>(1.0f, 300.0f);
    GameObject* fx = effect->GetGameObject();
    auto* system = fx->GetComponent<ParticleSystem>();
    GameObject* source = effect->source->GetGameObject();
    GameObject* target = effect->target->GetGameObject();
    // Switched off first, so the active flag checked after Show proves that Show itself activates
    // the object.
    fx->SetActive(false);

    effect->Show(0.2f, false);
    EXPECT_TRUE(fx->ActiveSelf());
    std::vector<Particle> live;
    // 15 frames are 0.25 s. At a start speed of 300 the particle covers about 75 units in that
    // time, which leaves a margin over the 40 asked for below.
    world->Step(15); // a quarter of its life: flying freely away from the source
    ASSERT_EQ(system->GetParticles(live), 1);
    const Vector3 free = live[0].position;
    EXPECT_GT((free - RectTransform::Of(source)->GetWorldCenter()).Magnitude(), 40.0f);
    EXPECT_GT(live[0].velocity.Magnitude(), 0.0f);

    // Frame 35 is 0.583 s into a life of 1 s. Homing takes the second half, so (0.583 - 0.5) / 0.5
    // gives about 17 % of it: the particle has left free flight but is not home yet.
    world->Step(20); // homing, part of the way
    system->GetParticles(live);
    const Vector3 targetPos = RectTransform::Of(target)->GetWorldCenter();
    EXPECT_GT((live[0].position - targetPos).Magnitude(), 10.0f);
    // While homing, the effect places the particle itself. A velocity left over from free flight
    // would have the system push it off that path.
    EXPECT_EQ(live[0].velocity, Vector3::Zero());

    // The shift of 200 in both directions is far larger than the tolerance below, so an effect
    // that remembered the target's position from an earlier frame would miss it.
    RectTransform::Of(target)->SetAnchoredPosition({700, 1500}); // the end point follows the target
    // Frame 59 is 0.983 s, about 97 % of the homing half. The particle must already sit on the
    // target here, one frame before its life ends, or it would vanish short of the counter.
    world->Step(24);                                             // 95 % of the second half has passed
    ASSERT_EQ(system->GetParticles(live), 1);
    EXPECT_LT((live[0].position - RectTransform::Of(target)->GetWorldCenter()).Magnitude(), 0.01f);

    // Frame 64 lies past the 60 frames of life. The effect switches its own object off, so the
    // caller has no need to hide it.
    world->Step(5); // the particle has died and the emission has stopped
    EXPECT_FALSE(fx->ActiveSelf());
    EXPECT_FALSE(effect->IsActive());

    // The object is inactive after the first run, so a Show that ignored the missing target would
    // be seen by its activation.
    effect->target = nullptr; // without a target the effect does nothing
    effect->Show(1.0f, false);
    EXPECT_FALSE(fx->ActiveSelf());
}

TEST_F(UIWidgetsTest, TheCountedFormEmitsOneLessThanItsNumberOnItsOwnClock) {
    // Show(5) emits 4 particles: one at once, then one each time more than 0.02 s passed. The coins run on the
    // real clock, the currency sibling on the game's clock, so only the coins go on at time scale 0.
    struct Case {
        const char* name;
        bool currency;
        float timeScale;
        int emitted;
    };
    const Case cases[] = {
        {"coins", false, 1.0f, 4},
        {"coins while the game is stopped", false, 0.0f, 4},
        {"currency", true, 1.0f, 4},
        {"currency while the game is stopped", true, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All of them live through the test.
        FlyToParticles* effect = c.currency ? static_cast<FlyToParticles*>(MakeFlyTo<Dromel::CurrencyParticles>(5, 0))
                                            : MakeFlyTo<CoinParticles>(5, 0);
        GameObject* fx = effect->GetGameObject();
        auto* system = fx->GetComponent<ParticleSystem>();
        // Set before Show, so the whole emission runs under the case's scale. It goes back to 1
        // before the next case because the scale is global.
        Time::SetTimeScale(c.timeScale);
        effect->Show(5, false);
        EXPECT_EQ(system->ParticleCount(), 1) << "one at once";
        // One frame is 0.0167 s, still under the 0.02 s gap. Two frames make 0.033 s, so the
        // second particle comes on frame 2 at the earliest.
        world->Step(1);
        EXPECT_EQ(system->ParticleCount(), 1) << "the next only after more than 0.02 s";
        world->Step(2);
        // An upper bound rather than an exact count, since the currency effect on a stopped clock
        // stays at 1 while the other cases may have reached 2.
        EXPECT_LE(system->ParticleCount(), 2);
        // At one particle every second frame, 30 frames are far more than the rest needs. The
        // count must therefore stop at 4 by the effect's own limit and not for want of time.
        world->Step(30);
        EXPECT_EQ(system->ParticleCount(), c.emitted);
        Time::SetTimeScale(1.0f);
        effect->Hide(true);
        EXPECT_FALSE(fx->ActiveSelf());
    }
}

TEST_F(UIWidgetsTest, NotificationLabelRestartsAndTheBigFormEndsHidden) {
    GameObject* o = MakeRect(canvas, "Note", {540, 960}, {300, 100});
    auto* note = Add<InGameNotificationLabel>(o);
    note->label = o->AddComponent<Text>();
    note->outline = o->AddComponent<Outline>();
    Wake();
    note->Show(false);
    EXPECT_TRUE(note->outline->IsEnabled());
    StepSeconds(0.3f);
    // The label starts at a height of 250 and rises, so a height above 300 shows it well under way
    // before the restart.
    EXPECT_GT(note->rectTransform()->GetAnchoredPosition().y, 300.0f);
    note->Show(false); // a second pickup restarts it
    // The restart must reset height, scale and alpha together. If one of them carried on from the
    // first run, the second message would begin halfway through its look.
    EXPECT_EQ(note->rectTransform()->GetAnchoredPosition(), Vector2(0.0f, 250.0f));
    EXPECT_FLOAT_EQ(note->GetTransform()->GetLocalScale().x, 0.3f);
    EXPECT_FLOAT_EQ(note->label->GetColor().a, 1.0f);

    note->ShowBig();
    // The outline is on exactly while the alpha is above 0.9: whole at first, off through the fade.
    StepSeconds(0.2f);
    EXPECT_GT(note->label->GetColor().a, 0.9f);
    EXPECT_TRUE(note->outline->IsEnabled());
    StepSeconds(0.1f);
    EXPECT_LT(note->label->GetColor().a, 0.9f);
    EXPECT_GT(note->label->GetColor().a, 0.0f);
    EXPECT_FALSE(note->outline->IsEnabled());
    // This adds up to 0.75 s since ShowBig, and the next step to 0.85 s, so the big form has to
    // end between the two.
    StepSeconds(0.45f);
    EXPECT_TRUE(note->isVisible);
    StepSeconds(0.1f);
    EXPECT_FALSE(note->isVisible);
    // After hiding, the label keeps the end values of the big form: five times its size and fully
    // transparent. The height is still 250 because this form grows in place instead of rising.
    EXPECT_FLOAT_EQ(note->GetTransform()->GetLocalScale().x, 5.0f);
    EXPECT_FLOAT_EQ(note->label->GetColor().a, 0.0f);
    EXPECT_EQ(note->rectTransform()->GetAnchoredPosition(), Vector2(0.0f, 250.0f));
}

TEST_F(UIWidgetsTest, NotificationLabelEndsInsteadOfFreezingWhenTheGameClockStops) {
    GameObject* o = MakeRect(canvas, "Note", {540, 960}, {300, 100});
    auto* note = Add<InGameNotificationLabel>(o);
    // No outline is assigned in this test, and the label must play without one.
    note->label = o->AddComponent<Text>();
    Wake();
    note->Show(false);
    StepSeconds(0.2f);
    EXPECT_TRUE(note->isVisible); // a slowed clock keeps it going
    Time::SetTimeScale(0.0f);     // a pause or a window over the run
    // At scale 0 the game clock stands still while frames go on. The label has to notice this and
    // end, or it would hang half faded on the screen until the clock ran again.
    StepSeconds(0.1f);
    Time::SetTimeScale(1.0f);
    EXPECT_FALSE(note->isVisible);
    EXPECT_FALSE(o->ActiveSelf());
    note->Show(false); // the next message plays in full
    // The 0.2 s already played by the interrupted message must not count towards this one, which
    // is still visible after 0.5 s.
    StepSeconds(0.5f);
    EXPECT_TRUE(note->isVisible);
}

TEST_F(UIWidgetsTest, WarningBlinksThreeTimesForItsFadeDurations) {
    GameObject* o = MakeRect(canvas, "Warning", {540, 960}, {300, 100});
    auto* warning = Add<InGameWarningLabel>(o);
    warning->label = o->AddComponent<Text>();
    warning->durationFadeOut = 0.3f;
    warning->durationFadeIn = 0.2f;
    Wake();
    warning->Show(false);
    EXPECT_NEAR(warning->Blink().Duration(), 1.8f, 1e-4f);
    // The two checks at 1.75 s and 1.85 s enclose the 1.8 s of the blink sequence, so the label
    // hides when the sequence ends.
    StepSeconds(1.75f);
    EXPECT_TRUE(warning->isVisible);
    StepSeconds(0.1f);
    EXPECT_FALSE(warning->isVisible);
}

TEST_F(UIWidgetsTest, CountdownLookAtItsTransitionValues) {
    GameObject* o = MakeRect(canvas, "Countdown", {540, 960}, {300, 300});
    Text* label = o->AddComponent<Text>();
    auto* countdown = o->AddComponent<GameStartCountdown>();
    struct Case {
        float v, y, scale, alpha;
    };
    // Height and scale are linear in the transition value: y = 250 + 150 v and scale = 1 + v, so
    // 0.95 gives 392.5 and 1.95. The alpha is not symmetric: it is half in at 0.025 but half out
    // at 0.95, so the fade out is the slower one.
    const Case cases[] = {{0.0f, 250, 1.0f, 0.0f},
                          {0.5f, 325, 1.5f, 1.0f},
                          {1.0f, 400, 2.0f, 0.0f},
                          {0.025f, 253.75f, 1.025f, 0.5f},
                          {0.95f, 392.5f, 1.95f, 0.5f}};
    for (const Case& c : cases) {
        // Setting the value directly needs no world steps, which keeps the formula apart from the
        // timing of the show and hide.
        countdown->SetTransition(c.v);
        EXPECT_NEAR(RectTransform::Of(o)->GetAnchoredPosition().y, c.y, 1e-3f) << c.v;
        EXPECT_NEAR(o->GetTransform()->GetLocalScale().x, c.scale, 1e-5f) << c.v;
        EXPECT_NEAR(label->GetColor().a, c.alpha, 1e-4f) << c.v;
    }
}

TEST_F(UIWidgetsTest, VignetteFlashPeaksWithTheCountdownEventAndHides) {
    GameObject* o = MakeRect(canvas, "Vignette", {540, 960}, {1080, 1920});
    GameObject* edge = MakeRect(o, "Edge", {540, 960}, {1080, 1920});
    auto* vignette = Add<VignetteNotification>(o);
    vignette->vignete = edge->AddComponent<Image>();
    Wake();
    // Starts from the hidden state, so the isVisible check below is the work of ShowOnce.
    vignette->Hide(true);
    int peaks = 0;
    UIPublicEvents::OnUIStarCountNo.Add([&peaks] { ++peaks; });
    vignette->ShowOnce();
    EXPECT_TRUE(vignette->isVisible);
    EXPECT_FLOAT_EQ(edge->GetTransform()->GetLocalScale().x, 1.69f);
    // The event is due at the peak, half a second in. It must not have fired at 0.45 s and must
    // have fired exactly once by 0.5 s.
    StepSeconds(0.45f);
    EXPECT_EQ(peaks, 0);
    StepSeconds(0.05f);
    EXPECT_EQ(peaks, 1);
    // The edge shrinks from 1.69 to 1.39 at the peak. The tolerance of 0.02 allows for the frame
    // not landing exactly on it.
    EXPECT_NEAR(edge->GetTransform()->GetLocalScale().x, 1.39f, 0.02f);
    StepSeconds(0.5f);
    EXPECT_FALSE(vignette->isVisible);
}

TEST_F(UIWidgetsTest, LevelGroupMarksDoneCurrentAndNextSlots) {
    GameObject* o = MakeRect(canvas, "Group", {540, 960}, {600, 120});
    auto* group = o->AddComponent<LevelsGroupDisplay>();
    group->label = MakeRect(o, "Label", {0, 0}, {400, 60})->AddComponent<Text>();
    // Four slots, each with its full set of marks, since SetCurrentLevel switches the marks of a
    // slot on and off one by one.
    for (int i = 0; i < 4; ++i) {
        GameObject* slot = MakeRect(o, "Slot", {0, 0}, {100, 100});
        auto* level = slot->AddComponent<LevelsGroupLevel>();
        level->bgContainer = RectTransform::Of(MakeRect(slot, "Container", {0, 0}, {100, 100}));
        level->bgDone = MakeRect(slot, "Done", {0, 0}, {1, 1})->AddComponent<Image>();
        level->bgCurrent = MakeRect(slot, "Current", {0, 0}, {1, 1})->AddComponent<Image>();
        level->bgNext = MakeRect(slot, "Next", {0, 0}, {1, 1})->AddComponent<Image>();
        level->bgCoin = MakeRect(slot, "Coin", {0, 0}, {1, 1})->AddComponent<Image>();
        level->iconCheck = MakeRect(slot, "Check", {0, 0}, {1, 1})->AddComponent<Image>();
        level->labelNumber = MakeRect(slot, "Number", {0, 0}, {1, 1})->AddComponent<Text>();
        group->levels[static_cast<size_t>(i)] = level;
    }
    auto shown = [](Component* c) { return c->GetGameObject()->ActiveSelf(); };
    // Packs the visible marks of a slot into a string in a fixed order. A hidden number adds
    // nothing, so "CD" also proves that the number is off, and "U7" that no other mark is on.
    auto marks = [&](int i) {
        LevelsGroupLevel* s = group->levels[static_cast<size_t>(i)];
        std::string m;
        m += shown(s->iconCheck) ? "C" : "";
        m += shown(s->bgDone) ? "D" : "";
        m += shown(s->bgCurrent) ? "U" : "";
        m += shown(s->bgNext) ? "N" : "";
        m += shown(s->bgCoin) ? "$" : "";
        m += shown(s->labelNumber) ? s->labelNumber->GetText() : "";
        return m;
    };
    // Levels fill the row in blocks of four: (7 - 1) % 4 = 2, so level 7 takes the third slot,
    // levels 5 and 6 before it are done, and level 8 follows in the last slot with the coin
    // background.
    group->SetCurrentLevel(7, false, false, true);
    EXPECT_EQ(group->label->GetText(), "LEVEL 7");
    EXPECT_EQ(group->label->GetColor(), Color::White());
    EXPECT_EQ(marks(0), "CD");
    EXPECT_EQ(marks(1), "CD");
    EXPECT_EQ(marks(2), "U7");
    EXPECT_EQ(marks(3), "$8");
    EXPECT_EQ(group->GetTweenTarget(), group->levels[2]->bgContainer);
    // The container of the current slot pulses. Its scale is checked above 1.15 so that the next
    // call has a visible pulse to undo.
    StepSeconds(0.3f);
    EXPECT_GT(group->levels[2]->bgContainer->GetTransform()->GetLocalScale().x, 1.15f);

    group->SetCurrentLevel(8, true, true, false);
    EXPECT_EQ(group->label->GetText(), "BONUS LEVEL 8");
    // The colour is yellow in 8-bit steps: 235 / 255 = 0.92156863 and 4 / 255 = 0.015686275.
    EXPECT_EQ(group->label->GetColor(), Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(marks(i), "CD") << i;
    }
    // With the whole group done no slot pulses. Stopping the tween must also restore the scale to
    // 1, or the third slot would stay enlarged at whatever size the tween had reached.
    EXPECT_EQ(group->GetTweenTarget(), nullptr);
    EXPECT_FLOAT_EQ(group->levels[2]->bgContainer->GetTransform()->GetLocalScale().x, 1.0f);

    // Level 4 falls in the last slot, (4 - 1) % 4 = 3. That slot keeps its coin background even
    // when it is the current one, so the mark is "$" and not "U".
    group->SetCurrentLevel(4, false, true, false);
    EXPECT_EQ(marks(3), "$4");
}

TEST_F(UIWidgetsTest, StarsShowKeysHeldClampedToTheRow) {
    auto* row = MakeRect(canvas, "Keys", {540, 960}, {300, 100})->AddComponent<StarsDisplay>();
    for (int i = 0; i < 3; ++i) {
        GameObject* s = MakeRect(row->GetGameObject(), "Star", {0, 0}, {50, 50});
        s->AddComponent<Image>();
        row->starList.push_back(s->AddComponent<Star>());
    }
    // The hidden amount runs from 0 for a star on show to 1 for a missing one, so the clamped 5
    // gives three zeros and the clamped -1 three ones.
    auto hidden = [&](int i) { return row->starList[static_cast<size_t>(i)]->GetHiddenAmount(); };
    row->SetNumberOfStars(5);
    EXPECT_EQ((std::vector<float>{hidden(0), hidden(1), hidden(2)}), (std::vector<float>{0, 0, 0}));
    row->SetNumberOfStars(-1);
    EXPECT_EQ((std::vector<float>{hidden(0), hidden(1), hidden(2)}), (std::vector<float>{1, 1, 1}));
    // Each star takes its share of the total, 1.5 minus its index, limited to 0..1: the first gets
    // 1, the second 0.5 and the third 0 instead of -0.5.
    row->ShowStars(1.5f);
    EXPECT_FLOAT_EQ(row->starList[0]->image->GetFillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(row->starList[1]->image->GetFillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(row->starList[2]->image->GetFillAmount(), 0.0f);

    int appeared = 0;
    UIPublicEvents::OnUIStarAppeared.Add([&appeared] { ++appeared; });
    row->starList[0]->ShowAnimated(0.2f, 0.3f);
    // The event has to come between 0.25 s and 0.35 s. The star is still more than 1.5 times its
    // size at the second check, so the event is not held back until the animation has settled.
    StepSeconds(0.25f);
    EXPECT_EQ(appeared, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(appeared, 1);
    EXPECT_GT(row->starList[0]->GetTransform()->GetLocalScale().x, 1.5f);
}

TEST_F(UIWidgetsTest, BallSlotsMarkTheEmptyOnesAtOnceOrAfterARealTimeDelay) {
    auto* spheres = MakeButton(canvas, "Lives", {540, 960}, {300, 60})->GetGameObject()->AddComponent<InGameSpheres>();
    for (int i = 0; i < 5; ++i) {
        // The crosses hang on the canvas and not on the widget, and marks() reads their enabled
        // flags. Hiding the widget therefore does not change what the test sees.
        spheres->slotsX.push_back(MakeRect(canvas, "X", {0, 0}, {10, 10})->AddComponent<Image>());
    }
    auto marks = [&] {
        std::vector<bool> m;
        for (Image* x : spheres->slotsX) {
            m.push_back(x->IsEnabled());
        }
        return m;
    };
    // A cross marks a slot whose index is at or above the occupied count: with 3 occupied, indices
    // 3 and 4 are crossed. A delay of 0 applies within the call, without a step.
    spheres->SetOccupiedSlots(3, 0.0f);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, true, true}));
    spheres->SetOccupiedSlots(0, 0.0f);
    EXPECT_EQ(marks(), (std::vector<bool>(5, true)));
    // With the game clock stopped, the delay of 0.666 s can pass on the real clock alone: nothing
    // has changed after 0.6 s, and all crosses are off after 0.7 s.
    Time::SetTimeScale(0.0f);
    spheres->SetOccupiedSlots(5, 0.666f);
    StepSeconds(0.6f);
    EXPECT_EQ(marks(), (std::vector<bool>(5, true)));
    StepSeconds(0.1f);
    EXPECT_EQ(marks(), (std::vector<bool>(5, false)));
    // If this update survived the hide it would turn all five crosses on after 0.5 s. The check at
    // 0.6 s finds them still off.
    spheres->SetOccupiedSlots(0, 0.5f);
    spheres->Hide(true); // cancels the pending update
    StepSeconds(0.6f);
    EXPECT_EQ(marks(), (std::vector<bool>(5, false)));
    Time::SetTimeScale(1.0f);
}

TEST_F(UIWidgetsTest, ProgressBarsEaseToTheirTargetAndPlaceOpponentMarkers) {
    GameObject* o = MakeRect(canvas, "Bar", {540, 960}, {600, 40});
    GameObject* fill = MakeRect(o, "Fill", {0, 0}, {10, 10});
    auto* slider = o->AddComponent<Slider>();
    slider->SetFillRect(RectTransform::Of(fill));
    GameObject* strip = MakeRect(o, "Strip", {300, 20}, {600, 40});
    std::vector<RectTransform*> markers;
    for (int i = 0; i < 3; ++i) {
        markers.push_back(RectTransform::Of(MakeRect(strip, "M", {0, -30}, {20, 20})));
    }
    auto* races = Add<LevelProgressDisplayRaces>(o);
    races->slider = slider;
    races->opponentsParent = RectTransform::Of(strip);
    races->opponents = markers;
    Wake();

    races->progress = 1.0f;
    world->Step(1);
    // The bar closes a share of 4 × dt of the remaining gap each frame, 4 / 60 = 0.0667 for the
    // first. The second frame would add 0.0667 × 0.9333, so the steps shrink and the bar nears its
    // target without passing it.
    EXPECT_NEAR(slider->GetValue(), 4.0f / 60.0f, 1e-4f); // a fifteenth of the way per 1/60 s frame
    StepSeconds(3.0f);
    EXPECT_NEAR(slider->GetValue(), 1.0f, 1e-3f);
    // A reset sets the slider at once. Easing back would show the old run's progress at the start
    // of the next.
    races->ResetProgress();
    EXPECT_EQ(slider->GetValue(), 0.0f);

    // The strip is 600 wide with its origin in the middle, so x = (p - 0.5) × 600 after limiting p
    // to 0..1: 1.7 ends at 300, -0.5 at -300 and 0.25 at -150.
    races->SetOpponentProgress(2, 1.7f, true);
    EXPECT_FLOAT_EQ(markers[2]->GetAnchoredPosition().x, 300.0f);
    races->SetOpponentProgress(1, -0.5f, true);
    EXPECT_FLOAT_EQ(markers[1]->GetAnchoredPosition().x, -300.0f);
    // With false as the last argument the position is stored as a goal at once, readable through
    // OpponentsPositions(), and the marker eases towards it over the following frames.
    races->SetOpponentProgress(0, 0.25f, false);
    EXPECT_FLOAT_EQ(races->OpponentsPositions()[0].x, -150.0f);
    StepSeconds(3.0f);
    EXPECT_NEAR(markers[0]->GetAnchoredPosition().x, -150.0f, 0.1f);

    auto* portals = MakeRect(canvas, "Portals", {0, 0}, {10, 10})->AddComponent<LevelProgressDisplayPortals>();
    portals->SetProgress(3);
    EXPECT_NEAR(portals->progress, 0.3333f, 1e-4f);
    // Progress is limited to 1, however the count is turned into a share.
    portals->SetProgress(9);
    EXPECT_FLOAT_EQ(portals->progress, 1.0f);
}

TEST_F(UIWidgetsTest, TimedChestCountsDownInMinutesAndSecondsThenBlinks) {
    GameObject* o = MakeButton(canvas, "Chest", {540, 960}, {200, 200})->GetGameObject();
    auto* chest = Add<ButtonTimedChest>(o);
    chest->timer = MakeRect(o, "Timer", {0, 0}, {10, 10});
    chest->labelTimer = MakeRect(chest->timer, "Label", {0, 0}, {10, 10})->AddComponent<Text>();
    chest->buttonNotification = RectTransform::Of(MakeRect(o, "Mark", {0, 0}, {10, 10}));
    Wake();
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are rounded up: after one frame 75.18 s are left, shown as 76 s or 01:16. Whole
    // hours are dropped: 3725 s are 62 minutes and 5 seconds, and the display shows 02:05.
    for (const Case& c : {Case{75.2f, "01:16"}, Case{3725.0f, "02:05"}}) {
        chest->StartTimer(c.seconds);
        world->Step(1);
        EXPECT_EQ(chest->labelTimer->GetText(), c.text) << c.seconds;
        EXPECT_TRUE(chest->timer->ActiveSelf());
    }
    // A negative time counts as already run out. The timer goes and the mark comes within the
    // call, without waiting for a frame.
    chest->StartTimer(-5.0f);
    EXPECT_FALSE(chest->timer->ActiveSelf());
    EXPECT_TRUE(chest->IsNotifying());
    EXPECT_TRUE(chest->buttonNotification->GetGameObject()->ActiveSelf());
    // The mark blinks: it is on at once and off at 0.55 s, while the chest is still notifying.
    StepSeconds(0.55f);
    EXPECT_FALSE(chest->buttonNotification->GetGameObject()->ActiveSelf());
    o->SetActive(false); // leaving the screen hides the mark
    EXPECT_FALSE(chest->IsNotifying());
    // The chest remembers that its time has run out, so the notification resumes within a frame of
    // coming back without a new StartTimer.
    o->SetActive(true);
    world->Step(1);
    EXPECT_TRUE(chest->IsNotifying());
}

TEST_F(UIWidgetsTest, WheelIdleLoopsReplaceEachOtherAndHideRestsTheIcon) {
    GameObject* o = MakeButton(canvas, "Wheel", {540, 960}, {200, 200})->GetGameObject();
    auto* wheel = Add<ButtonWOF>(o);
    wheel->bgWheel = MakeRect(o, "Icon", {0, 0}, {10, 10})->AddComponent<Image>();
    Wake();
    wheel->StartIdleLocked();
    EXPECT_NEAR(wheel->IdleSequence().Duration(false), 5.0f + 0.9f, 1e-4f);
    // Starting the second loop while the first runs must replace it, otherwise both would turn the
    // same icon. The change in length from 5.9 s to 6.5 s shows which of them is held.
    wheel->StartIdleSpin();
    EXPECT_NEAR(wheel->IdleSequence().Duration(false), 5.0f + 1.5f, 1e-4f);
    StepSeconds(1.5f);
    EXPECT_NE(wheel->bgWheel->GetTransform()->GetLocalRotation(), Quaternion::Identity());
    // Killing the loop alone would leave the icon tilted at its last angle, so hiding also puts
    // the rotation back.
    wheel->Hide(true);
    EXPECT_FALSE(wheel->IdleSequence().IsActive());
    EXPECT_EQ(wheel->bgWheel->GetTransform()->GetLocalRotation(), Quaternion::Identity());
}

TEST_F(UIWidgetsTest, MapCameraDragsGlidesSpringsBackAndSnaps) {
    auto* map = world->CreateObject("MapCamera")->AddComponent<ScrollCamera>();
    map->interactable = true;
    int started = 0, finished = 0;
    auto s = ScrollCamera::OnDragStarted.Add([&started] { ++started; });
    auto f = ScrollCamera::OnDragFinished.Add([&finished] { ++finished; });
    map->DragBegin({100, 100, 0});
    world->Step(2);
    map->DragEnd({100, 100, 0});
    // Neither event may fire for a press without movement. A lone start or finish would leave
    // listeners believing a drag is still going on.
    EXPECT_EQ(started + finished, 0); // a tap that does not move the camera

    map->GetTransform()->SetPosition({130.0f, 0.0f, -10.0f}); // released past maxX (120) with little speed
    // Sets by hand the state after a release, out of bounds and without speed. What brings the
    // camera back to 120 is then the spring and not a leftover glide.
    map->moveType = ScrollCamera::MoveType::velocity;
    map->velocityX = 0.0f;
    StepSeconds(2.0f);
    EXPECT_EQ(map->moveType, ScrollCamera::MoveType::none);
    EXPECT_NEAR(map->GetPosition().x, 120.0f, 1.0f);

    map->enableSnapping = true;
    map->snappingPointsX = {0.0f, 40.0f, 80.0f};
    EXPECT_EQ(map->GetClosestSnappingPointIndex(20.0f), 0); // a tie goes to the lower index
    // 61 is 19 away from 80 and 21 away from 40, so the third point wins.
    EXPECT_EQ(map->GetClosestSnappingPointIndex(61.0f), 2);
    // 45 is nearest to 40, so the jump lands on the snapping point and not on the requested
    // position, and the stored index follows it.
    map->GoTo(45.0f, true);
    EXPECT_EQ(map->currentSnapPointIndex, 1);
    EXPECT_FLOAT_EQ(map->GetPosition().x, 40.0f);

    map->interactable = false; // a window is open
    map->DragBegin({100, 100, 0});
    EXPECT_FALSE(map->haveInput);
    // The events are static and the lambdas refer to local counters, so both must be removed
    // before the test returns or a later drag would write to dead variables.
    ScrollCamera::OnDragStarted.Remove(s);
    ScrollCamera::OnDragFinished.Remove(f);
}

TEST_F(UIWidgetsTest, SwipeTutorialEndsAtTheEndOfTheStrokeAfterDoHide) {
    GameObject* o = MakeRect(canvas, "Help", {540, 960}, {1080, 1920});
    GameObject* hand = MakeRect(o, "Hand", {0, 0}, {100, 100});
    auto* help = Add<ScreenGameplayHelp>(o);
    help->hand = RectTransform::Of(hand);
    help->handImage = hand->AddComponent<Image>();
    Wake();
    // An instant hide first, so the following Show really starts the tutorial and clears doHide.
    help->Hide(true);
    help->Show(false);
    EXPECT_FALSE(help->doHide);
    StepSeconds(0.4f);
    // Setting the flag is a request. The running stroke plays to its end before the screen hides,
    // so the hand does not vanish in mid-swipe.
    help->doHide = true;
    EXPECT_TRUE(help->isVisible); // not at once
    StepSeconds(0.45f);
    EXPECT_FALSE(help->isVisible);
    EXPECT_FALSE(help->StrokeLoop().IsActive());
    // Stopping applies the stroke's end: the hand at the right end, invisible.
    EXPECT_FLOAT_EQ(help->hand->GetAnchoredPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(help->handImage->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(help->GetAngle(), 0.0f); // nothing to project
}

TEST_F(UIWidgetsTest, SideButtonRingMapsProgressOntoItsArcAndGrowsAfterTheDelay) {
    GameObject* o = MakeRect(canvas, "Ring", {540, 960}, {100, 100});
    auto* ring = Add<SideButtonProgress>(o);
    ring->imageProgress1 = MakeRect(o, "P1", {0, 0}, {10, 10})->AddComponent<Image>();
    ring->imageProgress2 = MakeRect(o, "P2", {0, 0}, {10, 10})->AddComponent<Image>();
    Wake();
    struct Case {
        float p, fill;
    };
    // The ring uses part of the circle: fill = 0.209 + 0.583 p, with p limited to 0..1. So 0.5
    // gives 0.209 + 0.2915 = 0.5005, and 1.4 gives the same 0.792 as 1.
    for (const Case& c : {Case{0.0f, 0.209f}, Case{1.0f, 0.792f}, Case{1.4f, 0.792f}, Case{0.5f, 0.5005f}}) {
        ring->SetFill1(c.p);
        EXPECT_NEAR(ring->imageProgress1->GetFillAmount(), c.fill, 1e-5f) << c.p;
    }
    // Progress goes from 0.125 to 0.25. Ring 1 holds the old value, 0.2819, while ring 2 waits at
    // the start of the arc and then grows towards 0.3548.
    ring->SetFill(0.25f, 0.125f, 1.25f, 0.666f);
    EXPECT_NEAR(ring->imageProgress1->GetFillAmount(), 0.209f + 0.583f * 0.125f, 1e-5f);
    StepSeconds(0.6f);
    EXPECT_NEAR(ring->imageProgress2->GetFillAmount(), 0.209f, 1e-5f);
    StepSeconds(1.0f);
    EXPECT_NEAR(ring->imageProgress1->GetFillAmount(), 0.209f + 0.583f * 0.125f, 1e-5f); // still growing ring 2
    EXPECT_GT(ring->imageProgress2->GetFillAmount(), 0.3f);
    StepSeconds(0.5f); // grown by 1.916 s, popped to 1.1 and committed
    // The new value moves over to ring 1 as ring 2 goes off, so one ring carries the progress
    // again when the growth is over.
    EXPECT_NEAR(ring->imageProgress1->GetFillAmount(), 0.209f + 0.583f * 0.25f, 1e-5f);
    EXPECT_FALSE(ring->imageProgress2->GetGameObject()->ActiveSelf());
    StepSeconds(0.3f);
    // The pop to 1.1 must come back to exactly 1, or the ring would grow a little with each
    // update.
    EXPECT_FLOAT_EQ(o->GetTransform()->GetLocalScale().x, 1.0f);
}

TEST_F(UIWidgetsTest, TabsRaiseOnlyForAnotherTabAndLayOutForThree) {
    GameObject* bar = MakeRect(canvas, "Tabs", {540, 960}, {900, 90});
    auto* tabs = Add<TabbedWindow>(bar);
    for (int i = 0; i < 2; ++i) {
        GameObject* t = MakeRect(bar, "Tab", {0, 0}, {10, 10});
        auto* tab = t->AddComponent<TabButton>();
        tab->tabbedWindow = tabs;
        tab->index = i;
        tab->button = t->AddComponent<Button>();
        tabs->tabButtons.push_back(tab);
    }
    Wake();
    world->Step(1);
    std::vector<int> raised;
    tabs->OnTabSelected.Add([&raised](int i) { raised.push_back(i); });
    // Tab 0 is already selected after waking, so pressing it again raises nothing.
    tabs->OnTabButton(0);
    EXPECT_TRUE(raised.empty());
    tabs->OnTabButton(1);
    EXPECT_EQ(raised, (std::vector<int>{1}));
    // The selected tab's button is locked and the one before it is released, so exactly one of the
    // two can be pressed.
    EXPECT_FALSE(tabs->tabButtons[1]->button->GetInteractable());
    EXPECT_TRUE(tabs->tabButtons[0]->button->GetInteractable());
    world->Step(1);
    auto* second = RectTransform::Of(tabs->tabButtons[1]->GetGameObject());
    // Widths are shared for three tabs even with two present: 900 / 3 = 300, so the second tab
    // starts at 300 and is 300 wide.
    EXPECT_FLOAT_EQ(second->GetAnchoredPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(second->Width(), 300.0f);
}

TEST_F(UIWidgetsTest, LoadingDotsCycleOnRealTime) {
    GameObject* o = MakeRect(canvas, "Dots", {540, 960}, {300, 50});
    for (int i = 0; i < 4; ++i) {
        MakeRect(o, "Dot", {0, 0}, {30, 30})->AddComponent<Image>();
    }
    // Added after its four children, because the test gives it no list of dots.
    auto* dots = o->AddComponent<LoadingDots>();
    Time::SetTimeScale(0.0f);
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        world->Step(1);
        seen.push_back(dots->DotOn());
        // Samples are a little over 1 s apart, so each one finds the next phase. There are five
        // phases for four dots: -1 is the pause with no dot on, after which the sixth sample is
        // back at 0.
        StepSeconds(1.0f);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, -1, 0}));
    Time::SetTimeScale(1.0f);
}

TEST_F(UIWidgetsTest, SpriteTablesReportMissingEntries) {
    LogCapture log;
    // Looked up before any table exists: the result is null with a log message, not a crash.
    EXPECT_EQ(SphereSprites::GetSprite(VexaSphereModels::Tolvin), nullptr);
    EXPECT_TRUE(log.Contains("[SphereSprites] instance not found "));
    auto* table = world->CreateObject("Sprites")->AddComponent<SphereSprites>();
    // 39 empty entries make 0 to 38 valid, and 38 is the index of Earth. Entry 15 alone gets a
    // sprite, so the lookup for OilSpill can match nothing else.
    table->spritesSpheres.resize(39);
    table->spritesSpheres[15] = std::make_shared<Sprite>();
    EXPECT_EQ(SphereSprites::GetSprite(VexaSphereModels::OilSpill), table->spritesSpheres[15]);
    EXPECT_EQ(SphereSprites::GetSprite(VexaSphereModels::none), nullptr);
    EXPECT_TRUE(log.Contains("[SphereSprites] sprite not found for sphere model: none"));
    EXPECT_EQ(SphereSprites::GetSphereSpriteIndex(VexaSphereModels::Earth), 38);

    auto* worlds = world->CreateObject("Worlds")->AddComponent<EnvironmentSprites>();
    worlds->spritesEnvironments.push_back(std::make_shared<Sprite>());
    // Environment numbers start at 1, so number 1 reads entry 0, and 0 is reported as missing
    // instead of reaching before the list.
    EXPECT_EQ(EnvironmentSprites::GetSprite(1), worlds->spritesEnvironments[0]);
    EXPECT_EQ(EnvironmentSprites::GetSprite(0), nullptr);
    EXPECT_TRUE(log.Contains("[EnvironmentSprites] sprite not found for environment: 0"));
}

TEST_F(UIWidgetsTest, CirclesBurstPlaysOnceAtATime) {
    GameObject* o = MakeRect(canvas, "Circles", {540, 960}, {300, 300});
    auto* circles = Add<CirclesAnimation>(o);
    circles->circleInner = MakeRect(o, "Inner", {0, 0}, {10, 10})->AddComponent<Image>();
    circles->circleOutterBig = MakeRect(o, "Big", {0, 0}, {10, 10})->AddComponent<Image>();
    Wake();
    // Waking hides the circles, so they do not show before the first Play.
    EXPECT_FALSE(circles->circleInner->GetGameObject()->ActiveSelf());
    circles->Play();
    StepSeconds(0.2f);
    EXPECT_TRUE(circles->circleInner->GetGameObject()->ActiveSelf()); // shown at 0.1 of the burst
    circles->Play();                                                  // while playing: no restart
    // The clock now stands at 0.7 s from the first Play. Had the second Play restarted the burst
    // it would stand at 0.5 s, before the hiding point, and the big circle would still be on.
    StepSeconds(0.5f);
    EXPECT_FALSE(circles->circleOutterBig->GetGameObject()->ActiveSelf()); // hidden at 0.6
    StepSeconds(0.4f);
    EXPECT_FALSE(circles->IsPlaying());
    // Once the burst has ended, Play works again and shows the circles at the same point as the
    // first time.
    circles->Play();
    StepSeconds(0.2f);
    EXPECT_TRUE(circles->circleInner->GetGameObject()->ActiveSelf());
}

TEST_F(UIWidgetsTest, OneFrameHiderHidesAnElementThatStartsVisible) {
    GameObject* o = MakeRect(canvas, "Element", {540, 960}, {100, 100});
    auto* t = o->AddComponent<UISHTAlpha>();
    auto* item = o->AddComponent<UIItem>();
    o->AddComponent<WaitOneFrameAndDeactivate>();
    // The hider leaves the whole element off with its transition at 0, and removes itself. If it
    // stayed, it could hide the element again after a later show.
    world->Step(2);
    EXPECT_FALSE(item->isVisible);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(t->GetTransitionValue(), 0.0f);
    EXPECT_EQ(o->GetComponent<WaitOneFrameAndDeactivate>(), nullptr);
    item->Show(false); // shows with its transition from now on
    EXPECT_TRUE(t->GetTween().IsActive());
}

} // namespace
} // namespace vexatest
