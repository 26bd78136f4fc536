#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Loading.h"
#include "engine/scene/Scenes.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace engine {

/// A headless engine without any scene. Assets come from `folder`, then from tests/assets, then from the
/// game.
class EngineTest : public testing::Test {
 protected:
  /// Builds an object from its description.
  SceneObject& Build(std::string_view description, SceneObject* parent = nullptr) {
    const std::string name = fmt::format("Built{}", ++builtCount);
    folder.Write("Resources/" + name + ".json", description);
    return LoadAsset<Template>(name).Instantiate(parent);
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) runningEngine.RunFrame();
  }
  void RunSeconds(float seconds) { RunFrames(std::lround(seconds * platform.Settings.FrameRate)); }

  LogCapture log;
  TemporaryFolder folder;
  HeadlessPlatform platform{{.DataFolder = folder.Path / "data"}};
  Engine runningEngine{platform,
                       {folder.Path, FolderBesideProgram("test-assets"), FolderBesideProgram("assets")}};

 private:
  int builtCount = 0;
};

/// Expects the statement to throw with a message that contains `text`.
#define EXPECT_THROW_WITH(statement, text) \
  EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(text)))

}  // namespace engine
