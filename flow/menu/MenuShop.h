#pragma once
// The shop over the home screen and the home screen's rewarded coins button. The shop holds two rewarded
// options, an RV ticket for a video and the reward coin amount for an RV ticket or a video, and an exit; the
// button pays the same amount. The amount is drawn once and kept until a grant draws the next.

namespace Vexa {

class MenuCrossPromo;
class MenuHome;
class MenuRewardedRequests;
class SharedData;

/// The shop's and the rewarded coins button's answers.
class MenuShop {
public:
    MenuShop(SharedData& shared, MenuCrossPromo& crossPromo, MenuRewardedRequests& rewarded, MenuHome& home);

    void ScreenHome_OnShop();
    void Shop_OnRewardedAdTicket();
    void Shop_OnUseTicket();
    void Shop_OnExit();
    void OnRewardedSuccess_ShopTicket();
    void OnRewardedSuccess_ShopCoins();
    void OnButtonRewardedCoins();
    void OnRewardedSuccess_RewardedCoins();

private:
    /// Adds the reward amount and logs it; the amount added.
    int GrantRewardCoins();

    SharedData& shared;
    MenuCrossPromo& crossPromo;
    MenuRewardedRequests& rewarded;
    MenuHome& home;
};

} // namespace Vexa
