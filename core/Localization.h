#pragma once
// The table of the interface's fixed texts: button captions, titles and short messages. One component lives in
// the scene, made during loading from the template "Prefabs/Localization" (or with the English defaults below
// when the build carries no such template), and is reached through Localization::instance(). Callers test the
// instance at each use and keep their own built-in text when there is none. "\n" is a line break; blanks after
// it are part of the text.

#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <string>

namespace Vexa {

/// The interface's fixed texts.
class Localization : public engine::Behaviour {
public:
    /// Template the loading step instantiates.
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Localization";
    /// Name of the scene object that carries the table.
    static constexpr const char* OBJECT_NAME = "Localization";

    /// The first Localization that woke and still exists, or null.
    static Localization* instance();
    /// Instantiates the template (or, without one, an object with the defaults) named "Localization" and
    /// returns its component; a second one logs "Duplicate Localization" and leaves instance() unchanged.
    static Localization* Load();
    /// Registers the component type for templates (idempotent).
    static void RegisterComponent();

    void Awake() override;

    std::string txtContinue = "CONTINUE";
    std::string txtPortalRun = "PORTAL\n      RUN";
    std::string txtLevel = "LEVEL";
    std::string txtGoalBall = "GOAL\n     BALL";
    std::string txtLevelNo = "LEVEL {0}";
    std::string txtRunFinished = "RUN FINISHED!";
    std::string txtBonusLevel = "BONUS LEVEL";
    std::string txtRaceFinished = "RACE FINISHED!";
    std::string txtBonusLevelNo = "BONUS LEVEL {0}";
    std::string txtFindingOpponent = "FINDING OPPONENT";
    std::string txtSuperBonusLevel = "SUPER BONUS LEVEL";
    std::string txtOpponentReady = "OPPONENT READY!";
    std::string txtBack = "BACK";
    std::string txtScored = "{0} SCORED!";
    std::string txtClaim = "CLAIM";
    std::string txtYouWin = "YOU WIN !";
    std::string txtClaimXNo = "CLAIM x{0}";
    std::string txtYouLose = "YOU LOSE !";
    std::string txtNoThanks = "NO THANKS";
    std::string txtSuper = "SUPER";
    std::string txtGo = "GO!";
    std::string txtOffer = "OFFER";
    std::string txtPlay = "PLAY";
    std::string txtUnlock = "UNLOCK";
    std::string txtWin = "WIN!";
    std::string txtSelect = "SELECT";
    std::string txtExit = "EXIT";
    std::string txtTryIt = "TRY IT";
    std::string txtCollect = "COLLECT";
    std::string txt1Ball = "1 BALL";
    std::string txtRevive = "REVIVE";
    std::string txtKeyFound = "KEY FOUND!";
    std::string txtTryAgain = "TRY\nAGAIN";
    std::string txtSkip = "SKIP";
    std::string txtBalls = "BALLS";
    std::string txtBackToMenu = "BACK TO MENU";
    std::string txtWorlds = "WORLDS";
    std::string txtCheckpoint = "CHECKPOINT";
    std::string txtSwipeX3 = "SWIPE, SWIPE, SWIPE!";
    std::string txtYouHaveNoBalls = "YOU\nHAVE\nNO BALLS!";
    std::string txtNewWorld = "NEW WORLD";
    std::string txtContinueAsk = "CONTINUE?";
    std::string txtSettings = "SETTINGS";
    std::string txtRefillNow = "REFILL NOW!";
    std::string txtPlayerName = "PLAYER NAME";
    std::string txtRestartLevel = "RESTART LEVEL";
    std::string txtMusic = "MUSIC";
    std::string txtLevelCompleted = "LEVEL COMPLETED!";
    std::string txtSoundFX = "SOUND FX";
    std::string txtBonusLevelCompleted = "BONUS LEVEL\nCOMPLETED!";
    std::string txtHaptics = "HAPTICS";
    std::string txtSuperBonusLevelCompleted = "SUPER BONUS LEVEL\nCOMPLETED!";
    std::string txtPrivacyPolicy = "PRIVACY POLICY";
    std::string txtChallengeLevelCompleted = "CHALLENGE LEVEL\nCOMPLETED!";
    std::string txtPrivacySettings = "PRIVACY SETTINGS";
    std::string txtCollected = "COLLECTED";
    std::string txtHavingFunAsk = "HAVING FUN?";
    std::string txtReward = "REWARD";
    std::string txtTapStarToRateUs = "TAP STAR TO RATE US";
    std::string txtAccelerate = "ACCELERATE";
    std::string txtThankYou = "THANK YOU!";
    std::string txtOpenGift = "OPEN GIFT";
    std::string txtRate = "RATE";
    std::string txtLoseGift = "LOSE GIFT";
    std::string txtSpinTheWheel = "SPIN THE WHEEL!";
    std::string txtBestPrize = "BEST PRIZE";
    std::string txtEpicRaceLevel = "EPIC RACE LEVEL";
    std::string txtChooseAChest = "CHOOSE A CHEST";
    std::string txtChallengeLevel = "CHALLENGE LEVEL";
    std::string txt0KeysLeft = "0 KEYS LEFT";
    std::string txtSpin = "SPIN";
    std::string txtGetKeysX3 = "GET KEYS X3";
    std::string txtSpinAgain = "SPIN\nAGAIN";
    std::string txtLetsSkipForward = "LET'S SKIP FORWARD!";
    std::string txtPlayLevel = "PLAY\nLEVEL";
    std::string txtLetsChangeTheBall = "LET'S CHANGE\nTHE BALL!";
    std::string txtShuffle = "SHUFFLE";
    std::string txtEarnCoinsWhenYoureNotPlaying = "EARN COINS\nWHEN YOU'RE\nNOT PLAYING!";
    std::string txtSuperBonus = "SUPER\n    BONUS";
    std::string txtStartEarning = "START EARNING!";
    std::string txtChallenge = "CHALLENGE";
    std::string txtYouEarnedCoinsWhileYouWereOffline = "YOU EARNED COINS\nWHILE YOU WERE\nOFFLINE";
    std::string txtRace = "RACE";
    std::string txtYouAreAwesome = "YOU ARE AWESOME!";
    std::string txtBananaFrenzy = "BANANA\n     FRENZY";
    std::string txtKeepPlayingToUnlockTheTreasureChest = "KEEP PLAYING TO UNLOCK\nTHE TREASURE CHEST";
    static engine::FieldList<Localization> Fields();
};

} // namespace Vexa
