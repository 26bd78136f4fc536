/*
 * Adds the SDK types to the given registry in one call: the core, analytics and ads types, the
 * banner layouts, and the local ad, consent and language types from the outside namespace. The
 * lists are template arguments fixed at compile time, so a new type has to be added by hand.
 */
#include "sdk/SdkTypes.h"

#include "engine/scene/Loading.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "outside/DeviceLanguageText.h"
#include "outside/ads/HouseAd.h"
#include "outside/ads/LocalAdMediation.h"
#include "outside/consent/LocalConsentForm.h"
#include "outside/consent/LocalTermsDialog.h"
#include "sdk/VelkaroSdkCore.h"
#include "sdk/ads/AdsButton.h"
#include "sdk/ads/AdsService.h"
#include "sdk/ads/BannerLayout.h"
#include "sdk/ads/ImpressionAchivements.h"
#include "sdk/analytics/GameAnalyticsService.h"

namespace game {

void RegisterSdkTypes(TypeRegistry& types) {
  types.Add<VelkaroSdkCore, ImpressionAchivements, GameAnalyticsService, AdsService, AdsButton>();
  types.Add<BannerLayout, BankBannerLayout, UpgradesBannerLayout>();
  types.Add<outside::LocalAdMediation, outside::HouseAd, outside::LocalConsentForm, outside::LocalTermsDialog,
            outside::DeviceLanguageText>();
}

}  // namespace game
