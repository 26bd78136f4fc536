/*
 * Adds the services, providers and views of the presentation layer to the type registry. Classes
 * written out in full are added as they are, while plain component structs go through
 * AddProviders, which is given the component type alone.
 */
#include "presentation/PresentationTypes.h"

#include "core/pools/PrefabId.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/model/ModelRenderer.h"
#include "engine/scene/Loading.h"
#include "engine/ui/Image.h"
#include "presentation/animation/AnimatableProvider.h"
#include "presentation/animation/AnimationEventView.h"
#include "presentation/appear/Unlockable.h"
#include "presentation/appear/Vfx.h"
#include "presentation/appear/VisualAppearable.h"
#include "presentation/bounce/Bounce.h"
#include "presentation/emoji/Emoji.h"
#include "presentation/flash/Flashable.h"
#include "presentation/haptics/VibrationService.h"
#include "presentation/healthbars/HealthBar.h"
#include "presentation/hits/TakenDamagePopupTextOwner.h"
#include "presentation/music/AmbientService.h"
#include "presentation/music/MusicService.h"
#include "presentation/popups/PopupTextProvider.h"
#include "presentation/sound/SoundService.h"
#include "presentation/sound/SoundsSourceProvider.h"
#include "ui/widgets/bars/SizableUIProgressBar.h"

namespace game {

void RegisterPresentationTypes(TypeRegistry& types) {
  types.Add<AmbientService, MusicService, SoundService, VibrationService>();
  // AnimatableProvider needs a class of its own because it looks up its controller in Prepare;
  // AnimationEventView is a scene component, not a provider.
  types.Add<AnimatableProvider, AnimationEventView, PopupTextProvider, SoundsSourceProvider>();
  // A new plain component belongs in this list. What it loads is named in its STORED_FIELDS, as in
  // Unlockable; a marker such as Vfx has none.
  AddProviders<Bounce, EmojiIndicator, EmojiIndicatorOwner, Flashable, HealthBarIndicator, HealthBarOwner,
               Highlightable, RandomOffsetAnimation, TakenDamagePopupTextOwner, Unlockable, Vfx,
               VisualAppearable>(types);
}

}  // namespace game
