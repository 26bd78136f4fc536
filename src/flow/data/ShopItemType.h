/*
 * Defines two independent numberings, one for the kinds of shop item and one for single skins.
 */
#pragma once

#include "core/Prelude.h"

namespace game {

// Numbered items run consecutively within their group, so SoftCurrency3 is 3, HardCurrency3 is 22
// and TicketsCurrency3 is 42.
NAMED_ENUM(ShopItemType, None = 0, SoftCurrency1 = 1, SoftCurrency2 = 2, SoftCurrency3 = 3, SoftCurrency4 = 4,
           SoftCurrency5 = 5, SoftCurrency6 = 6, HardCurrency1 = 20, HardCurrency2 = 21, HardCurrency3 = 22,
           HardCurrency4 = 23, HardCurrency5 = 24, HardCurrency6 = 25, RewardChestWood = 30,
           RewardChestSilver = 31, RewardChestGold = 32, TicketsCurrency1 = 40, TicketsCurrency2 = 41,
           TicketsCurrency3 = 42, TicketsCurrency4 = 43, TicketsCurrency5 = 44, TicketsCurrency6 = 45,
           OfflineReward1 = 60, OfflineReward2 = 61, OfflineReward3 = 62, SpecialOffer = 100, NoAds = 110,
           StarterPack = 120, FirstSoftCurrency = 200, FirstHardCurrency = 220, FreeSoftCurrency = 250,
           AdsSoftCurrency = 251);

// The numbers overlap those of ShopItemType: 20 is SkinCardMan here but HardCurrency1 there.
NAMED_ENUM(ShopItemId, None = 0, SkinPoppy = 1, SkinPumpkin = 2, SkinCardMan = 20, SkinCock = 21,
           SkinGirl = 22, SkinGirlInRed = 23, SkinIndia = 24, SkinManInBlack = 25, SkinManRaven = 26,
           SkinSparrow = 27);

}  // namespace game
