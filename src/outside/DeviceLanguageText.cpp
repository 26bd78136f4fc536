/*
 * On enabling, swaps the label's text for the entry of the device's language, or leaves it
 * untouched without one.
 */
#include "outside/DeviceLanguageText.h"

#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace outside {

void DeviceLanguageText::OnEnable() {
  if (const std::string* text = texts.Find(engine::Platform::Get().Language())) {
    Object().GetComponent<engine::Label>().SetText(*text);
  }
}

}  // namespace outside
