/*
 * Handles one new-resource request per run, and leaves its entity in place while a screen or story
 * is in the way.
 */
#include "economy/offers/OpenResourcesSystem.h"

#include "economy/resources/ResourcesData.h"
#include "flow/save/SaveData.h"
#include "ui/screens/UiService.h"

namespace game {

void OpenResourcesSystem::Run(EcsSystems&) {
  if (requests->IsEmpty()) return;
  const int entity = requests->First();
  const ResourceData& resource =
      Shared<ResourcesData>::Get()[GetComponent<OpenResource>(entity).ResourceType];
  // A resource without a collection gets no screen, so its request is dropped here and cannot hold
  // up the others.
  if (resource.CollectionType == ResourceCollectionType::None) return Dispose(entity);

  UiService& ui = Shared<UiService>::Get();
  if (ui.CurrentScreenType() == UiScreenType::None &&
      !Shared<SaveData>::Get().NarrativeProgress.ActiveSequence) {
    ui.ChangeActiveScreen(UiScreenType::OpenResource);
  }
}

}  // namespace game
