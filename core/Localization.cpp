/*
 * Supplies the single table of interface texts and ties its members to named fields. Load
 * registers the component type, builds an object from the template or from the defaults, and
 * always hands back a component. Awake separately decides which component instance() reports: the
 * first one to wake claims the shared reference, and later ones leave it alone. The result of Load
 * can therefore differ from instance() when a table already exists.
 */
#include "core/Localization.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

namespace {
// One shared reference behind a function-local static, built at first use. Awake is the only place
// that assigns it; the other users just read it.
engine::Ref<Localization>& Current() {
    static engine::Ref<Localization> current;
    return current;
}
} // namespace

// May return null, for example before a table has woken, so callers need a test at each use rather
// than a pointer kept from startup.
Localization* Localization::instance() {
    return Current().Get();
}

// The name given here is the same one that Fields() gives its list, so a rename has to be made in
// both places.
void Localization::RegisterComponent() {
    engine::ComponentRegistry::Register<Localization>("Localization");
}

// Covers three cases: an empty reference is claimed, a repeated call on the current table does
// nothing, and another table only logs an error. The duplicate is not destroyed; it stays in the
// scene with its own texts, while instance() keeps answering with the first.
void Localization::Awake() {
    if (Current().Get() == nullptr) {
        Current() = this;
        return;
    }
    if (Current().Get() != this) {
        engine::Log::Error("Duplicate Localization");
    }
}

// Each call builds a new object, even when a table is already present, so it is meant to run once
// during loading. It works through fallbacks: template, then a plain object with the English
// defaults, then a default component added to a template object that has none.
Localization* Localization::Load() {
    // Registration comes before the template is instantiated, so that the component's type name is
    // already known when the template's contents are built.
    RegisterComponent();
    engine::GameObject* object = nullptr;
    if (engine::Resources::Exists(TEMPLATE_PATH)) {
        object = engine::Instantiate(engine::Resources::Load<engine::Template>(TEMPLATE_PATH));
    }
    // Catches both a missing template and an instantiation that gave no object, so the code below
    // can use the object without a further test.
    if (object == nullptr) {
        object = engine::GameObject::Create(OBJECT_NAME);
        object->AddComponent<Localization>();
    }
    // Gives both paths the same object name, whatever name the template's own object had.
    object->SetName(OBJECT_NAME);
    Localization* table = object->GetComponent<Localization>();
    // Reached only with a template object, since the fallback above has already added its
    // component. The error tells the maintainer that the template's texts are not in use; the
    // added component shows the English defaults from the member initialisers.
    if (table == nullptr) {
        engine::Log::Error("[Localization] The template ", TEMPLATE_PATH, " carries no Localization");
        table = object->AddComponent<Localization>();
    }
    return table;
}

// Pairs each text member with the key it is stored under. The compiler checks the member pointer
// but not the string, so a misspelled key or one paired with the wrong member still builds. A new
// text needs both a member with a default in the header and an entry here; renaming a key also
// affects templates that use the old one.
engine::FieldList<Localization> Localization::Fields() {
    return engine::FieldList<Localization>("Localization")
        .Add("txtContinue", &Localization::txtContinue)
        .Add("txtPortalRun", &Localization::txtPortalRun)
        .Add("txtLevel", &Localization::txtLevel)
        .Add("txtGoalBall", &Localization::txtGoalBall)
        .Add("txtLevelNo", &Localization::txtLevelNo)
        .Add("txtRunFinished", &Localization::txtRunFinished)
        .Add("txtBonusLevel", &Localization::txtBonusLevel)
        .Add("txtRaceFinished", &Localization::txtRaceFinished)
        .Add("txtBonusLevelNo", &Localization::txtBonusLevelNo)
        .Add("txtFindingOpponent", &Localization::txtFindingOpponent)
        .Add("txtSuperBonusLevel", &Localization::txtSuperBonusLevel)
        .Add("txtOpponentReady", &Localization::txtOpponentReady)
        .Add("txtBack", &Localization::txtBack)
        .Add("txtScored", &Localization::txtScored)
        .Add("txtClaim", &Localization::txtClaim)
        .Add("txtYouWin", &Localization::txtYouWin)
        .Add("txtClaimXNo", &Localization::txtClaimXNo)
        .Add("txtYouLose", &Localization::txtYouLose)
        .Add("txtNoThanks", &Localization::txtNoThanks)
        .Add("txtSuper", &Localization::txtSuper)
        .Add("txtGo", &Localization::txtGo)
        .Add("txtOffer", &Localization::txtOffer)
        .Add("txtPlay", &Localization::txtPlay)
        .Add("txtUnlock", &Localization::txtUnlock)
        .Add("txtWin", &Localization::txtWin)
        .Add("txtSelect", &Localization::txtSelect)
        .Add("txtExit", &Localization::txtExit)
        .Add("txtTryIt", &Localization::txtTryIt)
        .Add("txtCollect", &Localization::txtCollect)
        .Add("txt1Ball", &Localization::txt1Ball)
        .Add("txtRevive", &Localization::txtRevive)
        .Add("txtKeyFound", &Localization::txtKeyFound)
        .Add("txtTryAgain", &Localization::txtTryAgain)
        .Add("txtSkip", &Localization::txtSkip)
        .Add("txtBalls", &Localization::txtBalls)
        .Add("txtBackToMenu", &Localization::txtBackToMenu)
        .Add("txtWorlds", &Localization::txtWorlds)
        .Add("txtCheckpoint", &Localization::txtCheckpoint)
        .Add("txtSwipeX3", &Localization::txtSwipeX3)
        .Add("txtYouHaveNoBalls", &Localization::txtYouHaveNoBalls)
        .Add("txtNewWorld", &Localization::txtNewWorld)
        .Add("txtContinueAsk", &Localization::txtContinueAsk)
        .Add("txtSettings", &Localization::txtSettings)
        .Add("txtRefillNow", &Localization::txtRefillNow)
        .Add("txtPlayerName", &Localization::txtPlayerName)
        .Add("txtRestartLevel", &Localization::txtRestartLevel)
        .Add("txtMusic", &Localization::txtMusic)
        .Add("txtLevelCompleted", &Localization::txtLevelCompleted)
        .Add("txtSoundFX", &Localization::txtSoundFX)
        .Add("txtBonusLevelCompleted", &Localization::txtBonusLevelCompleted)
        .Add("txtHaptics", &Localization::txtHaptics)
        .Add("txtSuperBonusLevelCompleted", &Localization::txtSuperBonusLevelCompleted)
        .Add("txtPrivacyPolicy", &Localization::txtPrivacyPolicy)
        .Add("txtChallengeLevelCompleted", &Localization::txtChallengeLevelCompleted)
        .Add("txtPrivacySettings", &Localization::txtPrivacySettings)
        .Add("txtCollected", &Localization::txtCollected)
        .Add("txtHavingFunAsk", &Localization::txtHavingFunAsk)
        .Add("txtReward", &Localization::txtReward)
        .Add("txtTapStarToRateUs", &Localization::txtTapStarToRateUs)
        .Add("txtAccelerate", &Localization::txtAccelerate)
        .Add("txtThankYou", &Localization::txtThankYou)
        .Add("txtOpenGift", &Localization::txtOpenGift)
        .Add("txtRate", &Localization::txtRate)
        .Add("txtLoseGift", &Localization::txtLoseGift)
        .Add("txtSpinTheWheel", &Localization::txtSpinTheWheel)
        .Add("txtBestPrize", &Localization::txtBestPrize)
        .Add("txtEpicRaceLevel", &Localization::txtEpicRaceLevel)
        .Add("txtChooseAChest", &Localization::txtChooseAChest)
        .Add("txtChallengeLevel", &Localization::txtChallengeLevel)
        .Add("txt0KeysLeft", &Localization::txt0KeysLeft)
        .Add("txtSpin", &Localization::txtSpin)
        .Add("txtGetKeysX3", &Localization::txtGetKeysX3)
        .Add("txtSpinAgain", &Localization::txtSpinAgain)
        .Add("txtLetsSkipForward", &Localization::txtLetsSkipForward)
        .Add("txtPlayLevel", &Localization::txtPlayLevel)
        .Add("txtLetsChangeTheBall", &Localization::txtLetsChangeTheBall)
        .Add("txtShuffle", &Localization::txtShuffle)
        .Add("txtEarnCoinsWhenYoureNotPlaying", &Localization::txtEarnCoinsWhenYoureNotPlaying)
        .Add("txtSuperBonus", &Localization::txtSuperBonus)
        .Add("txtStartEarning", &Localization::txtStartEarning)
        .Add("txtChallenge", &Localization::txtChallenge)
        .Add("txtYouEarnedCoinsWhileYouWereOffline", &Localization::txtYouEarnedCoinsWhileYouWereOffline)
        .Add("txtRace", &Localization::txtRace)
        .Add("txtYouAreAwesome", &Localization::txtYouAreAwesome)
        .Add("txtBananaFrenzy", &Localization::txtBananaFrenzy)
        .Add("txtKeepPlayingToUnlockTheTreasureChest", &Localization::txtKeepPlayingToUnlockTheTreasureChest);
}

} // namespace Vexa
