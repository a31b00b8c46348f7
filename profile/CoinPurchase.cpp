/*
 * Refuses a negative or unaffordable price before it touches the balance.
 */
#include "profile/CoinPurchase.h"

#include "profile/BrawnManager.h"

bool CoinPurchase::Pay(BrawnManager& profile, int price) {
    if (price < 0 || profile.Coins() < price) return false;
    profile.DelCoins(price);
    return true;
}
