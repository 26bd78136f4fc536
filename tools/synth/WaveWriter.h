#pragma once

#include <filesystem>
#include <span>

#include "synth/Dsp.h"

namespace synth {

/// Writes equally long channels as a 16-bit WAV file; throws when it cannot.
void WriteWave(const std::filesystem::path& path, std::span<const Signal> channels, int rate = SampleRate);

}  // namespace synth
