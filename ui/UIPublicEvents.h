#pragma once
// The interface's sound moments: a static hub of sixteen events that elements raise (a click, a window opening
// or closing, a coin counted, a chest opening ...) and the sound manager turns into sounds. The interface never
// plays a sound itself. Raising an event with no subscriber does nothing; handlers run in subscription order.

#include "engine/core/Event.h"

namespace Vexa {

/// The kinds of window; passed with the two window events.
enum class WindowType { Unknown = 0, Dialog = 1, Info = 2, Bubble = 3, Screen = 4 };

/// Name of a window type ("Dialog").
const char* WindowTypeName(WindowType type);

/// Static hub of the interface's sound events.
class UIPublicEvents {
public:
    static inline engine::Event<> OnUIButtonClicked;
    static inline engine::Event<WindowType> OnUIWindowOpen;
    static inline engine::Event<WindowType> OnUIWindowClose;
    static inline engine::Event<> OnUIWOFSpinClick;
    static inline engine::Event<> OnUIStarAppeared;
    static inline engine::Event<> OnUIUpgradeSphere;
    static inline engine::Event<> OnUICoinsAdded;
    static inline engine::Event<> OnUITicketsAdded;
    static inline engine::Event<> OnUISphereUnlocked;
    static inline engine::Event<> OnUIStarCountNo;
    static inline engine::Event<> OnUIStarCountGo;
    static inline engine::Event<> OnUIButtonHighlight;
    static inline engine::Event<> OnUIGiftOpenNormal;
    static inline engine::Event<> OnUIGiftOpenSpecial;
    static inline engine::Event<> OnUICardsShuffle;
    static inline engine::Event<> OnUICardDeal;

    /// A UI button was clicked.
    static void FireOnUIButtonClicked() { OnUIButtonClicked.Invoke(); }
    /// A window's animated show began.
    static void FireOnUIWindowOpen(WindowType windowType) { OnUIWindowOpen.Invoke(windowType); }
    /// A window's animated hide began.
    static void FireOnUIWindowClose(WindowType windowType) { OnUIWindowClose.Invoke(windowType); }
    /// The spinning wheel passed into another split.
    static void FireOnUIWOFSpinClick() { OnUIWOFSpinClick.Invoke(); }
    /// An animated star appeared.
    static void FireUIStarAppeared() { OnUIStarAppeared.Invoke(); }
    /// A ball was upgraded (declared for the sound manager; nothing raises it yet).
    static void FireUIUpgradeSphere() { OnUIUpgradeSphere.Invoke(); }
    /// A coin counter counted one step.
    static void FireUICoinsAdded() { OnUICoinsAdded.Invoke(); }
    /// A ticket counter counted one step.
    static void FireUITicketsAdded() { OnUITicketsAdded.Invoke(); }
    /// A ball was unlocked or a life given back.
    static void FireUISphereUnlocked() { OnUISphereUnlocked.Invoke(); }
    /// A countdown number (or the vignette's peak).
    static void FireUIStarCountNo() { OnUIStarCountNo.Invoke(); }
    /// The countdown's last step.
    static void FireUIStarCountGo() { OnUIStarCountGo.Invoke(); }
    /// A button highlight (declared for the sound manager; nothing raises it yet).
    static void FireUIButtonHighlight() { OnUIButtonHighlight.Invoke(); }
    /// A normal chest opened.
    static void FireUIGiftOpenNormal() { OnUIGiftOpenNormal.Invoke(); }
    /// A special chest opened.
    static void FireUIGiftOpenSpecial() { OnUIGiftOpenSpecial.Invoke(); }
    /// The card shuffle began.
    static void FireOnUICardsShuffle() { OnUICardsShuffle.Invoke(); }
    /// A card arrived.
    static void FireOnUICardDeal() { OnUICardDeal.Invoke(); }

    /// Removes every handler of all sixteen events (tests and scene teardown).
    static void ClearAll();
};

} // namespace Vexa
