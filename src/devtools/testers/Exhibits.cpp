/*
 * Instantiates game templates under a given parent. A unit takes two of them, the visual object
 * inside the logic object, and is then coloured for its team. Icons have no template and are built
 * as new sprite objects.
 */
#include "devtools/testers/Exhibits.h"

#include "battle/units/Unit.h"
#include "battle/units/UnitData.h"
#include "battle/units/UnitsSettingsData.h"
#include "core/pools/PrefabsLookup.h"
#include "core/spatial/Team.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/model/ModelRenderer.h"
#include "engine/scene/Template.h"

namespace game {

SceneObject& PlaceExhibit(PrefabId prefabId, SceneObject& parent, Vec3 position, Quat rotation) {
  const std::string path = AssetPath::ConvertToResourcesPath(Shared<PrefabsLookup>::Get()[prefabId]);
  return LoadAsset<Template>(path).Instantiate(&parent, position, rotation);
}

UnitExhibit PlaceUnit(const UnitData& unit, SceneObject& parent, Vec3 position, Quat rotation) {
  SceneObject& logic = PlaceExhibit(unit.PrefabId, parent, position, rotation);
  const SceneObject& visual = PlaceExhibit(unit.VisualPrefabId, logic, position, rotation);
  // The visual template has to carry a UnitView provider, since the result is used without a test.
  const UnitView& view = visual.GetComponent<ComponentProvider<UnitView>>().Component;
  for (const auto& renderer : view.FlashableRenderers) {
    // Empty references are passed over here; CheckUnit is what reports them.
    if (renderer) renderer->Palette = ToString(unit.TeamId);
  }
  return {logic, &view};
}

void PlaceUnitIcon(const UnitData& unit, SceneObject& parent, const IconPose& pose) {
  // The suffix keeps the two objects apart by name: a unit called "Archer" gives
  // "ArcherIconBackground" and "ArcherIcon".
  const auto place = [&](const char* suffix, const Sprite* sprite, Vec3 position) {
    SceneObject& object = SceneObject::Create(unit.Name + suffix, &parent);
    object.SetPosition(position);
    object.SetRotation(FromEuler(pose.Rotation));
    object.SetLocalScale(Vec3(pose.Scale));
    object.AddComponent<SpriteRenderer>().Sprite = sprite;
  };
  place("IconBackground", Shared<UnitsSettingsData>::Get().UnitIconBackgrounds[unit.UnitType],
        pose.BackgroundPosition);
  place("Icon", unit.Icon, pose.IconPosition);
}

}  // namespace game
