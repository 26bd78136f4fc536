#pragma once

/// Fills the registry with the data that lasts for the whole launch.
namespace game::SharedDataInitializer {

/// The three steps below, in their order.
void InitializeData();

void InitializeStaticData();
/// Loads and repairs the progress, and counts this launch.
void InitializeSaveData();
void InitializeRuntimeData();

}  // namespace game::SharedDataInitializer
