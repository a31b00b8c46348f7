#pragma once

class BrawnManager;

// A purchase for coins: it goes through only when the balance covers the whole price, and then takes
// the price at once (stored and flushed).
struct CoinPurchase {
    // False, changing nothing, when the coins are fewer than `price`.
    static bool Pay(BrawnManager& profile, int price);
};
