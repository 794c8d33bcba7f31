/*
 * Picks display names in two random steps: a first draw decides between a fixed table of handles
 * and a numbered "Player" name, and a second draw picks the handle or the number. GetRandomName
 * supplies the first draw itself, while GetNameForDraw lets the caller fix that choice. Names are
 * not remembered, so two calls can return the same one.
 */
#include "races/records/NameGenerator.h"

#include "engine/core/Random.h"

namespace Dromel {

// The table is built on the first call and then shared, so the returned reference stays valid
// until the program's statics are destroyed.
const std::array<std::string, NameGenerator::NAMES_COUNT>& NameGenerator::names() {
    // One entry ends with a space on purpose: it is part of that handle.
    static const std::array<std::string, NAMES_COUNT> table = {
        "Zap344",      "DizzyBouncer",  "Wix565",       "Elorun",       "Kip821",      "Bopspin",      "ShinyGadget",
        "wix_1383",    "Kipinator",     "kip_553",      "Zapcat",       "pix_1456",    "Quoak",        "gizzturbo",
        "HappyFrost",  "JumpyWobble",   "Uzofox",       "Bliprun",      "Cogoo",       "Joltkid",      "JumpyGlider",
        "Cogwolf",     "HappyComet",    "Rakak",        "JumpyMoose",   "skidgecko",   "Pogball",      "SwiftNimbus",
        "Jolttop",     "Rocket68",      "Zap348",       "Elotop",       "Noxkid",      "SilentWalrus", "xGadget4x",
        "Slyroll",     "xX_Roller_Xx",  "Lumfox",       "RustyOtter",   "LazyWobb4",   "Yeti66",       "Pebble",
        "HappyOtter",  "JumpyBandit",   "tuxpixel",     "Nib20",        "CrazyPebble", "RustyFalcon",  "Zapak",
        "Dashball",    "ShinyRoller",   "Dash236",      "MightOtte8",   "Dashrun",     "CrazyRascal",  "slywaffle",
        "Mr_Marble",   "JumpyMarble",   "LuckyRascal",  "Rak436",       "Jax224",      "Moxfox",       "Bandit",
        "kipnoodle",   "Elo877",        "Spinner",      "dashrocket",   "xPixel5x",    "Tumbler",      "Lumpro",
        "ShinyBadger", "Gecko",         "Joltbro",      "Zap270",       "Yamtop",      "Rak277",       "Blipster",
        "DizzyOtter",  "HappyRasc8",    "GrumpyRanger", "nox_1934",     "Vimtop",      "Quikster",     "Drifter",
        "gizz_85",     "TinyGadget",    "LuckyPebble",  "LazyEmber",    "Kip148",      "migglider",    "Quik415",
        "Marble",      "Druling",       "Tov452",       "Panda85",      "RustyLynx",   "Vimspin",      "SilentYeti",
        "Comet",       "Dashzy",        "Moxball",      "RustyWalrus",  "Gadget12",    "Bramrun",      "Zedster",
        "Tovwolf",     "^Comet^",       "Bouncer",      "Migoo",        "JumpyGadget", "Quik991",      "Skid955",
        "ruxrascal",   "xComet3x",      "xCobra5x",     "Falcon65",     "tovgecko",    "LazyYeti",     "Gizz442",
        "Tumbler85",   "nibspinner",    "Jax645",       "LazyWobble",   "Glider",      "elo_807",      "Jaxwolf",
        "Pickle",      "Turbo32",       "Roller51",     "wixcomet",     "Uzo286",      "Frost",        "Jaxoo",
        "Moose9",      "Ember",         "Dru981",       "LuckyGecko",   "eloranger",   "HappyRoller",  "LazyLynx",
        "Gizz884",     "Rakmax",        "Pixkid",       "Frodspin",     "GrumpyYeti",  "Rak162",       "LazyDrifter",
        "Skid366",     "Rolling Stone", "TinyBadger",   "SilentPickle", "Noxroll",     "Biscuit",      "Dash-Rider",
        "LazyTumbler", "Moose52",       "Kip682",       "Nimbus",       "Blip996",     "SwiftMoose",   "RustyTurbo",
        "Vexbro",      "TinyTumbler",   "xMoose8x",     "Orbace",       "Noxbro",      "drucomet",     "LuckyLynx",
        "CrazyNoodle", "Marble12",      "hux_1931",     "Quoix",        "RustyPand4",  "Lum996",       "pix_1377",
        "Tovtop",      "Lucky Pebble ", "Yamkid",       "Pickle45",     "DizzyRang2",  "Jaxbro",       "Ivoak",
        "Sly109",      "Jax544",        "SwiftTurbo",   "Falcon",       "$pinMaster",  "Mig404",       "DizzyBandit",
    };
    return table;
}

std::string NameGenerator::GetRandomName() {
    return GetNameForDraw(engine::Random::Value());
}

// The value u settles the kind of name and nothing more, so the same u can give different names.
// 0.5 leads to a handle; 0.05 and exactly NUMBERED_NAME_SHARE lead to a numbered name.
std::string NameGenerator::GetNameForDraw(float u) {
    if (u > NUMBERED_NAME_SHARE) {
        // The upper bound of Range is exclusive, so the last index drawn is NAMES_COUNT - 1, or
        // 188.
        return names()[static_cast<size_t>(engine::Random::Range(0, NAMES_COUNT))];
    }
    // For the same reason 99999 itself is not drawn. Both bounds have five digits, which keeps
    // these names the same length.
    return "Player" + std::to_string(engine::Random::Range(11111, 99999));
}

} // namespace Dromel
