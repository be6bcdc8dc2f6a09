/*
 * Fixes coin amounts at compile time as int32_t members of a class that is only a named scope.
 */
#pragma once

#include <cstdint>

namespace Zorvex::Project {

// Coin amounts.
class CurrencyConstants {
public:
    // No object can be made; the amounts are read as CurrencyConstants::LootBoxCost and the like.
    CurrencyConstants() = delete;

    // The balance of a player who never stored one.
    static constexpr int32_t StartingCurrency = 150;
    static constexpr int32_t PhotoboothCreation = 5;
    static constexpr int32_t ArcadeReward = 40;
    static constexpr int32_t VIPClubSignUp = 200;
    static constexpr int32_t VIPClubDailyLogin = 20;
    static constexpr int32_t MinigamePlayed = 10;
    static constexpr int32_t CheckinCoinsSmall = 15;
    static constexpr int32_t CheckinCoinsMedium = 25;
    static constexpr int32_t CheckinCoinsLarge = 50;
    static constexpr int32_t CheckinCoinsThemed = 100;
    static constexpr int32_t CostumePrice = 1000;
    static constexpr int32_t PURCHASE_MysteryOutfit = 100;
    static constexpr int32_t PURCHASE_Outfit = 300;
    // Set against StartingCurrency, 150 - 100 leaves 50 coins, too few for a second one.
    static constexpr int32_t LootBoxCost = 100;
};

} // namespace Zorvex::Project
