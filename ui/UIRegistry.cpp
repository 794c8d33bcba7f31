// Registration of the interface's component types (so templates can name them) and of the "Prefabs/UI" builder.
#include "ui/UI.h"

#include "engine/assets/Resources.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Font.h"
#include "engine/render/Sprite.h"
#include "ui/BlackScreen.h"
#include "ui/CirclesAnimation.h"
#include "ui/HelpArrow.h"
#include "ui/LoadingDots.h"
#include "ui/SmallUIComponents.h"
#include "ui/SphereSprites.h"
#include "ui/TabbedWindow.h"
#include "ui/CoinParticles.h"
#include "ui/CurrencyParticles.h"
#include "ui/CoinsDisplay.h"
#include "ui/GameStartCountdown.h"
#include "ui/HudButtons.h"
#include "ui/InGameBanana.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/InGameSpheres.h"
#include "ui/InGameWarningLabel.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/LevelsGroupDisplay.h"
#include "ui/Overlay.h"
#include "ui/PageDotsDisplay.h"
#include "ui/ads/AdUITemplate.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/screens/arena/ArenaScreens.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenFinishModes.h"
#include "ui/screens/career/ScreenGateOffers.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/career/ScreenNoSpheres.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/career/ScreenRevive.h"
#include "ui/screens/menu/ScreenCollections.h"
#include "ui/screens/menu/ScreenEnvironmentTry.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenNoInternet.h"
#include "ui/screens/menu/ScreenNoInternetLock.h"
#include "ui/screens/menu/ScreenNoTickets.h"
#include "ui/screens/menu/ScreenOEConsent.h"
#include "ui/screens/menu/ScreenOEReward.h"
#include "ui/screens/menu/ScreenPickGame.h"
#include "ui/screens/menu/ScreenRVTicketOffer.h"
#include "ui/screens/menu/ScreenRaceLevelOffer.h"
#include "ui/screens/menu/ScreenRateUs.h"
#include "ui/screens/menu/ScreenSettings.h"
#include "ui/screens/menu/ScreenShop.h"
#include "ui/screens/menu/ScreenStartRaces.h"
#include "ui/screens/menu/ScreenTimedChest.h"
#include "ui/screens/menu/ScreenWOF.h"
#include "ui/screens/races/ScreenFinishRaces.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/menu/ScreenDormant.h"
#include "ui/ScrollCamera.h"
#include "ui/StarsDisplay.h"
#include "ui/UIAngledImage.h"
#include "ui/UIButtonAngled.h"
#include "ui/UIButtonShine.h"
#include "ui/UIButtonStart.h"
#include "ui/UIHighlightAnimation.h"
#include "ui/UIShowHideTransition.h"
#include "ui/UITemplate.h"
#include "ui/UIWindowManager.h"
#include "ui/VignetteNotification.h"

namespace Vexa {

// Call it before building the first template that names one of these types. Later calls return at
// the test below, so several start-up paths may call it without registering anything twice. The
// early return skips the whole body: loaders, types and the template builder are registered
// together in one call.
void UI::RegisterTypes() {
    // Keeps its value between calls and is not set back anywhere, so registration happens once per
    // process and not once per scene: the first call finds false and does the work, the second
    // finds true and returns.
    static bool done = false;
    if (done) {
        return;
    }
    // Set before the work starts, so a call that comes back here from one of the registration
    // functions below returns at once instead of running the list again.
    done = true;
    using engine::ComponentRegistry;
    // UIKit fetches its sprites and its font through Resources::Load. Both loaders go in ahead of
    // the template builder at the end, so they are in place before anything can be built from that
    // path.
    engine::Sprite::RegisterLoader();
    engine::Font::RegisterLoader();
    // The type is the only argument and no name is passed here. A new component needs its header
    // included above and a line in this list, or in one of the part functions called further down.
    ComponentRegistry::Register<UI>();
    ComponentRegistry::Register<UIItem>();
    // UIKit::Button and CaptionButton attach their element with AddComponent, where the type is
    // fixed at compile time. This list serves the other route, templates that name a type at run
    // time, so a button working in code does not prove that its type is registered.
    ComponentRegistry::Register<UIButton>();
    ComponentRegistry::Register<UIButtonToggle>();
    ComponentRegistry::Register<UIButtonShine>();
    ComponentRegistry::Register<UIButtonStart>();
    // UIItem::Init looks for this type on the element's own object. An element without one is
    // still shown and hidden, by switching its object on and off.
    ComponentRegistry::Register<UIShowHideTransition>();
    // An entry covers exactly the type it names. A new kind of transition, highlight or screen
    // needs its own line even when its base is already listed.
    ComponentRegistry::Register<UISHTAlpha>();
    ComponentRegistry::Register<UISHTScaleWithAlpha>();
    ComponentRegistry::Register<UISHTScaleWithAlphaFromPoint>();
    ComponentRegistry::Register<UISHTSlideHorizontalWithAlpha>();
    ComponentRegistry::Register<UISHTSlideVerticalWithAlpha>();
    // The two concrete highlights are listed, their base is not. UIItem::Init finds either of them
    // by asking for the base, so a further kind needs a line here but no change in UIItem.
    ComponentRegistry::Register<UIHExclamation>();
    ComponentRegistry::Register<UIHButton>();
    ComponentRegistry::Register<UIWindow>();
    ComponentRegistry::Register<UIWindowScreen>();
    ComponentRegistry::Register<UIWindowManager>();
    ComponentRegistry::Register<Overlay>();
    ComponentRegistry::Register<BlackScreen>();
    ComponentRegistry::Register<SimpleTransition>();
    ComponentRegistry::Register<TransitionAnimator>();
    ComponentRegistry::Register<ScrollCamera>();
    ComponentRegistry::Register<CoinsDisplay>();
    ComponentRegistry::Register<TicketsDisplay>();
    ComponentRegistry::Register<CoinParticles>();
    // The qualifier is needed because this type lives in the namespace Dromel; the other types in
    // the list are found by their plain names from inside Vexa.
    ComponentRegistry::Register<Dromel::CurrencyParticles>();
    ComponentRegistry::Register<ButtonRestartLevel>();
    ComponentRegistry::Register<ButtonSkip>();
    ComponentRegistry::Register<ButtonTimedChest>();
    ComponentRegistry::Register<ButtonWOF>();
    ComponentRegistry::Register<ButtonRaces>();
    ComponentRegistry::Register<InGameNotificationLabel>();
    ComponentRegistry::Register<InGameWarningLabel>();
    ComponentRegistry::Register<InGameBanana>();
    ComponentRegistry::Register<VignetteNotification>();
    ComponentRegistry::Register<GameStartCountdown>();
    ComponentRegistry::Register<LevelProgressDisplay>();
    ComponentRegistry::Register<LevelProgressDisplayPortals>();
    ComponentRegistry::Register<LevelProgressDisplayRaces>();
    ComponentRegistry::Register<InGameSpheres>();
    ComponentRegistry::Register<LevelsGroupLevel>();
    ComponentRegistry::Register<LevelsGroupDisplay>();
    ComponentRegistry::Register<Star>();
    ComponentRegistry::Register<StarsDisplay>();
    ComponentRegistry::Register<PageDotsDisplay>();
    ComponentRegistry::Register<Exclamation>();
    // The ad views list their types in a function of their own. It is called behind the same guard
    // as the rest, so this call happens once as well.
    RegisterAdUITypes();
    ComponentRegistry::Register<ScreenGameplayHelp>();
    ComponentRegistry::Register<ScreenSkipForwardHelp>();
    ComponentRegistry::Register<ScreenPVPHelp>();
    ComponentRegistry::Register<ScreenHome>();
    ComponentRegistry::Register<ScreenWorlds>();
    ComponentRegistry::Register<ScreenGarage>();
    ComponentRegistry::Register<ScreenBallsCollection>();
    ComponentRegistry::Register<ScreenPVPIngame>();
    ComponentRegistry::Register<ScreenShop>();
    ComponentRegistry::Register<ScreenSettings>();
    ComponentRegistry::Register<ScreenWOF>();
    ComponentRegistry::Register<ScreenStartRaces>();
    ComponentRegistry::Register<ScreenNoTickets>();
    ComponentRegistry::Register<ScreenRVTicketOffer>();
    ComponentRegistry::Register<ScreenRaceLevelOffer>();
    ComponentRegistry::Register<ScreenRateUs>();
    ComponentRegistry::Register<ScreenEnvironmentTry>();
    ComponentRegistry::Register<ScreenGarageHelp>();
    ComponentRegistry::Register<ScreenTimedChest>();
    ComponentRegistry::Register<ScreenPickGame>();
    ComponentRegistry::Register<ScreenOEConsent>();
    ComponentRegistry::Register<ScreenOEReward>();
    ComponentRegistry::Register<ScreenNoInternet>();
    ComponentRegistry::Register<ScreenNoInternetLock>();
    ComponentRegistry::Register<ScreenContinue>();
    ComponentRegistry::Register<ScreenEnvironments>();
    ComponentRegistry::Register<UIEnvironmentItem>();
    ComponentRegistry::Register<ConsentWindow>();
    ComponentRegistry::Register<ConsentErrorWindow>();
    ComponentRegistry::Register<HelpChangeSphereWindow>();
    ComponentRegistry::Register<SelectSphereWindow>();
    ComponentRegistry::Register<SphereDisplay>();
    ComponentRegistry::Register<UIHelpScene>();
    ComponentRegistry::Register<ScreenFinish>();
    ComponentRegistry::Register<ScreenFinishRace>();
    ComponentRegistry::Register<ScreenFinishPortals>();
    ComponentRegistry::Register<ScreenFinishBanana>();
    ComponentRegistry::Register<ScreenFinishRaces>();
    ComponentRegistry::Register<ScreenGifts>();
    ComponentRegistry::Register<ScreenGiftProgress>();
    ComponentRegistry::Register<ScreenPause>();
    ComponentRegistry::Register<ScreenNoSpheres>();
    ComponentRegistry::Register<ScreenRevive>();
    ComponentRegistry::Register<ScreenChallengeLevel>();
    ComponentRegistry::Register<ScreenRaceLevel>();
    ComponentRegistry::Register<ScreenSBL>();
    ComponentRegistry::Register<ScreenPVPStart>();
    ComponentRegistry::Register<ScreenFinishPVP>();
    ComponentRegistry::Register<SphereSprites>();
    ComponentRegistry::Register<EnvironmentSprites>();
    ComponentRegistry::Register<TabbedWindow>();
    ComponentRegistry::Register<TabButton>();
    ComponentRegistry::Register<LoadingDots>();
    ComponentRegistry::Register<LoadingDotsText>();
    ComponentRegistry::Register<CenteredTopAnchoredContentFitter>();
    ComponentRegistry::Register<TransformAspectScaler>();
    ComponentRegistry::Register<HeightFractionPosition>();
    ComponentRegistry::Register<BlinkImage>();
    ComponentRegistry::Register<SpritesheetAnimation>();
    ComponentRegistry::Register<OffsetMovingImage>();
    ComponentRegistry::Register<SyncImageOutlineAlpha>();
    // isVisible starts true in a UIItem, so an element whose object is merely switched off would
    // ignore its next Show as already visible. The first hide has to go through Hide, which sets
    // the flag to false; then Show acts.
    ComponentRegistry::Register<WaitOneFrameAndDeactivate>();
    ComponentRegistry::Register<PixelPerUnitSetter>();
    ComponentRegistry::Register<HelpArrow>();
    ComponentRegistry::Register<RectConnectLine>();
    ComponentRegistry::Register<SideButtonProgress>();
    ComponentRegistry::Register<CirclesAnimation>();
    ComponentRegistry::Register<PlusParticle>();
    ComponentRegistry::Register<UIAngledImage>();
    ComponentRegistry::Register<UIAngledProgress>();
    ComponentRegistry::Register<UIAngledWindow>();
    ComponentRegistry::Register<WidthAndHeightAsUV1>();
    ComponentRegistry::Register<UIButtonAngled>();
    ComponentRegistry::Register<UIButtonDecoration>();
    ComponentRegistry::Register<UIButtonAnimation>();
    // The screens of the run and of the menu register their own parts (rewards, gifts, tiles ...).
    RegisterCareerScreenTypes();
    // Both part functions run before the template builder is registered, so the rewards, gifts and
    // tiles inside the screens are known by the time a template can ask for them.
    RegisterMenuScreenTypes();
    // Passes the address of the builder, not a finished object. Kept last so that whoever asks for
    // this path finds every type above already registered; a new Register line belongs before it.
    engine::Resources::RegisterTemplate(TEMPLATE_PATH, &BuildUITemplate);
}

} // namespace Vexa
