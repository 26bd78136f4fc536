#pragma once

#include "core/System.h"
#include "core/lifecycle/Lifecycle.h"
#include "presentation/emoji/Emoji.h"

namespace game {

/// Pops, hides and clears emoji, and keeps a hidden one ready over every `EmojiIndicatorOwner`.
class EmojiIndicatorSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  void ProcessCreateEmoji();
  void ProcessDeadEmoji();
  void ProcessDestroyEmoji();
  void ProcessEmojiIndicatorOwners();

  Filter<EmojiIndicatorOwner> owners;
  Filter<EmojiIndicator> allEmoji;
  Filter<EmojiIndicator, Dead, Without<DestroyRequest>> deadEmoji;
  Filter<CreateEmojiRequest> createRequests;
  Filter<DestroyAllEmojiRequest> destroyAllRequests;
};

}  // namespace game
