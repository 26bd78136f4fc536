#pragma once

#include <vector>

#include "synth/Dsp.h"
#include "synth/Recipe.h"

namespace synth {

/// How a set of layers is played.
struct Stroke {
  float Semitones = 0;
  float Seconds = 0;     ///< How long sustaining layers without a `Hold` of their own are held.
  float Looseness = 0;   ///< Semitones by which each layer may stray from the others.
  float Brightness = 1;  ///< A factor on every filter frequency.
};

/// The sum of the layers with all their repeats.
Signal RenderLayers(const std::vector<Layer>& layers, const Stroke& stroke, Noise& noise);

}  // namespace synth
