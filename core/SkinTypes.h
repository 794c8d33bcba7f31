#pragma once
// Skins of the skinable obstacles; value 0 is the neutral look. The values are chosen by seeded progressions
// and by level data, so they are never renumbered. The count of each enum drives its progression's length.

#include <cstdint>

namespace Vexa {

enum class SkinsBox : int32_t { PlaceHolder = 0, Case = 1, Cardbox = 2, Safebox = 3 };
enum class SkinsCrate : int32_t { PlaceHolder = 0, Sofa = 1, Bookcase = 2, Tire = 3 };
enum class SkinsWall : int32_t { PlaceHolder = 0, Brickwall = 1, WoodFence = 2, MetalFence = 3, Roadblock = 4 };
enum class SkinsBarrier : int32_t { PlaceHolder = 0, Spike = 1, BaseballBat = 2 };
enum class SkinsHammer : int32_t { PlaceHolder = 0, Mace = 1, Nordic = 2, Toy = 3 };
enum class SkinsPropeller : int32_t { PlaceHolder = 0, Sweeper = 1, Sausage = 2, TreeLog = 3 };
enum class SkinsSlider : int32_t { PlaceHolder = 0, Sawblade = 1, SunDisk = 2, NinjaStar = 3 };
enum class SkinsSpike : int32_t { PlaceHolder = 0, Pillar = 1, Roadcone = 2 };

/// Number of values of each skin enum, PlaceHolder included.
template <typename T> constexpr int SkinValueCount();
template <> constexpr int SkinValueCount<SkinsBox>() {
    return 4;
}
template <> constexpr int SkinValueCount<SkinsCrate>() {
    return 4;
}
template <> constexpr int SkinValueCount<SkinsWall>() {
    return 5;
}
template <> constexpr int SkinValueCount<SkinsBarrier>() {
    return 3;
}
template <> constexpr int SkinValueCount<SkinsHammer>() {
    return 4;
}
template <> constexpr int SkinValueCount<SkinsPropeller>() {
    return 4;
}
template <> constexpr int SkinValueCount<SkinsSlider>() {
    return 4;
}
template <> constexpr int SkinValueCount<SkinsSpike>() {
    return 3;
}

} // namespace Vexa
