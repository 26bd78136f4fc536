#pragma once

#include <array>

#include "synth/Dsp.h"
#include "synth/Recipe.h"

namespace synth {

/// One variant of an effect, counted from 0. All effects come out about equally loud, so the volumes of the
/// game's sound table alone decide the balance.
Signal RenderEffect(const Effect& effect, int variant);

/// The left and right channel of a seamless loop, at the score's rate. Throws when a track does not fit the
/// score's bars, or for a rate other than the full one or its half.
std::array<Signal, 2> RenderScore(const Score& score);

}  // namespace synth
