#pragma once
// The interface's look in one place: colours (hex texts through ColorUtils::FromHex), the font and the sprite
// paths under assets/UI/Sprites (rendered from the vector sources in content/ui/).

#include "engine/math/Color.h"

namespace Vexa::UIStyle {

/// Resource path of the interface font.
inline constexpr const char* FONT = "Fonts/Comfortaa-Bold";

// Sprites (nine-slice where a .sprite.json gives borders).
inline constexpr const char* SPRITE_PANEL = "UI/Sprites/Panel";
inline constexpr const char* SPRITE_BUTTON = "UI/Sprites/Button";
inline constexpr const char* SPRITE_PILL = "UI/Sprites/Pill";
inline constexpr const char* SPRITE_ROUND = "UI/Sprites/Round";
inline constexpr const char* SPRITE_BAR = "UI/Sprites/Bar";
inline constexpr const char* SPRITE_SHINE = "UI/Sprites/Shine";
inline constexpr const char* SPRITE_VIGNETTE = "UI/Sprites/Vignette";
inline constexpr const char* SPRITE_RING = "UI/Sprites/Ring";
inline constexpr const char* ICON_COIN = "UI/Sprites/IconCoin";
inline constexpr const char* ICON_RVTICKET = "UI/Sprites/IconRVTicket";
inline constexpr const char* ICON_RACETICKET = "UI/Sprites/IconRaceTicket";
inline constexpr const char* ICON_KEY = "UI/Sprites/IconKey";
inline constexpr const char* ICON_STAR = "UI/Sprites/IconStar";
inline constexpr const char* ICON_CHEST = "UI/Sprites/IconChest";
inline constexpr const char* ICON_GIFT = "UI/Sprites/IconGift";
inline constexpr const char* SPRITE_GIFT_BOX = "UI/Sprites/GiftBox"; ///< The gift chest without its lid.
inline constexpr const char* SPRITE_GIFT_LID = "UI/Sprites/GiftLid"; ///< The gift chest's lid.
inline constexpr const char* ICON_BALL = "UI/Sprites/IconBall";
inline constexpr const char* ICON_PAUSE = "UI/Sprites/IconPause";
inline constexpr const char* ICON_SKIP = "UI/Sprites/IconSkip";
inline constexpr const char* ICON_RESTART = "UI/Sprites/IconRestart";
inline constexpr const char* ICON_SETTINGS = "UI/Sprites/IconSettings";
inline constexpr const char* ICON_SOUND_ON = "UI/Sprites/IconSoundOn";
inline constexpr const char* ICON_SOUND_OFF = "UI/Sprites/IconSoundOff";
inline constexpr const char* ICON_MUSIC_ON = "UI/Sprites/IconMusicOn";
inline constexpr const char* ICON_MUSIC_OFF = "UI/Sprites/IconMusicOff";
inline constexpr const char* ICON_CHECK = "UI/Sprites/IconCheck";
inline constexpr const char* ICON_CLOSE = "UI/Sprites/IconClose";
inline constexpr const char* ICON_HAND = "UI/Sprites/IconHand";
inline constexpr const char* ICON_HAND_OFF = "UI/Sprites/IconHandOff";
inline constexpr const char* ICON_LOCK = "UI/Sprites/IconLock";
inline constexpr const char* ICON_PLAY = "UI/Sprites/IconPlay";
inline constexpr const char* ICON_ARROW = "UI/Sprites/IconArrow";
inline constexpr const char* ICON_PLUS = "UI/Sprites/IconPlus";
inline constexpr const char* ICON_BANANA = "UI/Sprites/IconBanana";
inline constexpr const char* ICON_CROWN = "UI/Sprites/IconCrown";
inline constexpr const char* ICON_PORTAL = "UI/Sprites/IconPortal";

// Colours.
inline constexpr const char* ORANGE = "FA4610"; ///< Default buttons.
inline constexpr const char* GREEN = "00C619";  ///< Primary buttons.
inline constexpr const char* GREY = "B8B8B8";   ///< Disabled buttons.
inline constexpr const char* BLUE = "2F7BF5";   ///< Panels' headers, the progress fill.
inline constexpr const char* PANEL = "FFF7E8";  ///< Window bodies.
inline constexpr const char* INK = "3B2A5C";    ///< Text on light panels.
inline constexpr const char* PILL = "00000066"; ///< Counter backgrounds over the game.
inline constexpr const char* YELLOW = "FFEB04"; ///< Bonus captions.

} // namespace Vexa::UIStyle
