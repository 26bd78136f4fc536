/*
 * Adds the bank's panel, cells, tiles and reward chest views to the type registry. Engine headers
 * are included as well, since component headers such as BankCell.h only forward-declare the engine
 * types of their fields. A new bank component has to be added to the list.
 */
#include "ui/bank/BankUiTypes.h"

#include "engine/scene/Loading.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "sdk/ads/AdsButton.h"
#include "ui/bank/BankHudElement.h"
#include "ui/bank/ChestsBankCell.h"
#include "ui/bank/FreeBankCellItem.h"
#include "ui/bank/RewardChestItemView.h"
#include "ui/bank/RewardChestScreen.h"
#include "ui/widgets/WarningPointer.h"
#include "ui/widgets/bars/UIProgressBar.h"

namespace game {

void RegisterBankUiTypes(TypeRegistry& types) {
  types.Add<BankHudElement, BankCell, ChestsBankCell, SpecialBankCell, BankCellItem, FreeBankCellItem,
            RewardChestScreen, RewardChestItemView>();
}

}  // namespace game
