/*
 * Checks the synthesiser from its text notation up to finished scores. Patterns are compared note
 * by note, effects and scores are parsed from JSON, rendered and then measured by pitch, peak,
 * level or exact equality. Scores are meant to loop, so several checks look at the seam between
 * the last sample and the first.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/base/ReadValue.h"
#include "synth/Pattern.h"
#include "synth/Render.h"

namespace synth {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

template <class T>
T Parse(std::string_view text) {
  return engine::Read<T>(engine::Json::Parse(text, "test"));
}

/// The frequency at which the signal is most like itself a period later.
float FrequencyOf(const Signal& signal) {
  std::size_t bestLag = 0;
  double best = 0;
  // Searches periods between 150 and 400 Hz only. A wider range would let in the double period,
  // which is just as like the signal: 110 Hz for a tone of 220. At 44100 samples a second that
  // tone has a lag of about 200, which gives 220.5 Hz.
  for (std::size_t lag = SampleRate / 400; lag < SampleRate / 150; ++lag) {
    double likeness = 0;
    // The signal must reach 4000 samples beyond the longest lag.
    for (std::size_t i = 0; i < 4000; ++i) likeness += signal[i] * signal[i + lag];
    if (likeness > best) std::tie(best, bestLag) = std::pair(likeness, lag);
  }
  return static_cast<float>(SampleRate) / static_cast<float>(bestLag);
}

TEST(SynthTest, PatternsSpellNotesChordsRestsAndHits) {
  const Pattern pattern = ParsePattern("A4:2 .:2 Bb3+F#5:11 o | x");
  EXPECT_EQ(pattern.Steps, 17);
  // Each note is its first step, its length, its semitones from A4 and its strength. Bb3 is 11
  // below and F#5 is 9 above, and both start at step 4, after two steps of A4 and two of rest.
  EXPECT_THAT(pattern.Notes,
              ElementsAre(FieldsAre(0, 2, 0, 1), FieldsAre(4, 11, -11, 1), FieldsAre(4, 11, 9, 1),
                          FieldsAre(15, 1, 0, testing::Lt(1)), FieldsAre(16, 1, 0, 1)));
  // The last one puts its bar line after 15 steps, where the pattern above has 16.
  for (const char* broken : {"H4", "A", "A4:0", "A4:two", "A4:15 | A4"}) {
    EXPECT_THROW(ParsePattern(broken), std::runtime_error) << broken;
  }
}

TEST(SynthTest, EveryPitchedWaveIsInTune) {
  auto effect = Parse<Effect>(R"({"Layers": [{"Notes": "A3", "Decay": 1}]})");
  for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::Pluck}) {
    effect.Layers[0].Wave = wave;
    EXPECT_NEAR(FrequencyOf(RenderEffect(effect, 0)), 220, 1) << engine::ToString(wave);
  }
}

TEST(SynthTest, VariantsDifferButRepeatExactlyAndEndInSilence) {
  const auto effect = Parse<Effect>(R"({"Name": "Boom", "Variants": 2, "Reverb": {"Time": 0.5, "Mix": 0.3},
                                        "Layers": [{"Wave": "Noise", "Gain": 50, "LowPass": [3000, 200]}]})");
  const Signal first = RenderEffect(effect, 0);
  EXPECT_TRUE(first == RenderEffect(effect, 0));
  EXPECT_FALSE(first == RenderEffect(effect, 1));
  // Even with a gain of 50 the peak has to stay under 0.9.
  EXPECT_THAT(Peak(first), testing::AllOf(testing::Gt(0.3f), testing::Lt(0.9f)));
  EXPECT_EQ(first.back(), 0);
}

TEST(SynthTest, ANoteThatRingsPastTheEndOfAScoreGoesOnAtItsStart) {
  // Eight beats at 240 a minute last two seconds. The only hit falls on the last sixteenth of the
  // second bar, so with its long decay most of it has to ring on at the start.
  auto score = Parse<Score>(R"({"Tempo": 240, "Bars": 2, "Tracks": [
    {"Layers": [{"Pitch": [213], "Decay": 3}], "Patterns": {"last": ".:15 x"}, "Order": "_ last"}]})");
  const Signal left = RenderScore(score)[0];
  ASSERT_EQ(left.size(), 2u * SampleRate);
  EXPECT_GT(Peak(Signal(left.begin(), left.begin() + 500)), 0.2f);
  // The step across the seam must match the one after it, or the loop would click.
  EXPECT_NEAR(left.front() - left.back(), left[1] - left[0], 0.002f);

  // The order fills two bars, so a length of three is refused.
  score.Bars = 3;
  EXPECT_THROW(RenderScore(score), std::runtime_error);
}

TEST(SynthTest, AScoreAtHalfTheRateKeepsItsTonesAndItsSeamAndDropsWhatWouldFoldBack) {
  const auto halvedTone = [](float hertz) {
    Signal second(SampleRate);  // A whole number of cycles, so it loops.
    for (std::size_t i = 0; i < second.size(); ++i) {
      second[i] = std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / SampleRate);
    }
    return HalveRate(second);
  };
  const auto level = [](const Signal& signal, std::size_t from) {
    double energy = 0;
    // At half the rate 441 samples last 20 ms, which is 20 whole cycles of 1000 Hz, so the root
    // mean square is that of a full sine, 0.707.
    for (std::size_t i = from; i < from + 441; ++i) energy += signal[i] * signal[i];
    return std::sqrt(energy / 441);
  };
  const Signal kept = halvedTone(1000);
  ASSERT_EQ(kept.size(), SampleRate / 2u);
  // As loud where the loop begins as in its middle: the filters do not start from rest.
  EXPECT_NEAR(level(kept, 0), 0.707, 0.02);
  EXPECT_NEAR(level(kept, 10000), 0.707, 0.02);
  // Half of 22050 is 11025, so 16000 Hz would fold back to 6050 unless it were filtered out first.
  EXPECT_LT(level(halvedTone(16000), 10000), 0.03);

  auto score = Parse<Score>(R"({"Tempo": 240, "Bars": 2, "SampleRate": 22050, "Tracks": [
    {"Layers": [{"Pitch": [213], "Decay": 3}], "Patterns": {"a": "x:16"}, "Order": "a"}]})");
  EXPECT_EQ(RenderScore(score)[1].size(), 1u * SampleRate);
  score.SampleRate = 32000;
  EXPECT_THROW(RenderScore(score), std::runtime_error);
}

}  // namespace
}  // namespace synth
