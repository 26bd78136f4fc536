/*
 * Numbers the kinds of card, the passive cards, their effects and their rarities, with zero for
 * none in each list.
 */
#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(CardType, None = 0, Passive = 1);

// The numbers run from 1 to 24 without a gap.
NAMED_ENUM(PassiveCardType, None = 0, SwordKingArthur = 1, TheBayeuxTapestry = 2, ChevauxDeMarly = 3,
           RosettaStone = 4, TheBookOfKells = 5, WingedVictory = 6, DeadSeaScrolls = 7, Stonehenge = 8,
           Hammurabi = 9, Ramses = 10, Moai = 11, Antikythera = 12, VenusDeMilo = 13, BladesOfMuramasa = 14,
           Iamassu = 15, Nefertiti = 16, Pyramidion = 17, MeteoriteDagger = 18, SwordOfGoujian = 19,
           BullFigurine = 20, TerracottaArmy = 21, TutankhamunMask = 22, BabylonianMap = 23,
           SphinxOfGiza = 24);

// These numbers have gaps, so they cannot serve directly as positions in a compact table.
NAMED_ENUM(PassiveCardEffectType, None = 0, AllUnitDamage = 1, AllUnitHealth = 5, BaseHealth = 6,
           GoldGained = 10);

// The numbers rise from common to legendary, so their order is also that of rarity.
NAMED_ENUM(RarityType, None = 0, Common = 1, Rare = 5, Epic = 10, Legendary = 15);

using PassiveCardTypeComparer = EnumComparer<PassiveCardType>;
using PassiveCardEffectTypeComparer = EnumComparer<PassiveCardEffectType>;
using RarityTypeComparer = EnumComparer<RarityType>;

}  // namespace game
