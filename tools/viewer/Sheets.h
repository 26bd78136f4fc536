#pragma once

#include <span>
#include <string>

#include "engine/render/Bitmap.h"

/// Contact sheets, for judging models by eye.
namespace viewer {

using Names = std::span<const std::string>;

/// A row for each model, from four sides and in both palettes.
engine::Bitmap ModelsSheet(Names models);
/// For each model, a row of moments from its clips.
engine::Bitmap ClipsSheet(Names models);
/// For each era, the battle view, the base view, and its portraits and models from near.
engine::Bitmap EraSheet(Names eras);
/// The battle view of each era.
engine::Bitmap BattlesSheet(Names eras);
/// The portraits of each era.
engine::Bitmap PortraitsSheet(Names eras);

}  // namespace viewer
