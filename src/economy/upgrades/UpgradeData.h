#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "flow/data/EraId.h"
#include "flow/data/GameConfigData.h"
#include "flow/data/Price.h"
#include "flow/data/RewardType.h"
#include "flow/data/UpgradeType.h"

namespace engine {
class Sprite;
}

namespace game {

NAMED_ENUM(UpgradeFormatType, None = 0, Default = 10, AsInt = 20, AsBigDouble = 30, AsPercent = 40);

struct UpgradeReward {
  static const UpgradeReward Empty;

  game::RewardType RewardType{};
  BigDouble Amount;
};
inline constexpr UpgradeReward UpgradeReward::Empty{};

template <class T>
struct UpgradeDataRow {
  /// What it costs to reach this level.
  game::Price Price;
  UpgradeReward Reward;
  T Value{};
};

/// The levels of one upgrade, whatever the type of their values.
class IUpgradeData {
 public:
  virtual ~IUpgradeData() = default;

  virtual game::UpgradeType UpgradeType() const = 0;
  virtual const Sprite* Icon() const = 0;
  virtual int TotalLevelsCount() const = 0;
  virtual Price GetPrice(int level) const = 0;
  virtual std::string GetNameAsString() const = 0;
  /// Throws for a format that the table does not have.
  virtual std::string GetValueAsString(int level, UpgradeFormatType formatType) const = 0;
};

/// The levels of one upgrade in one era. Asking for a level that is not among the `Rows` throws.
template <class T>
class UpgradeData : public GameConfigData, public IUpgradeData {
 public:
  const Sprite* Icon() const final { return icon; }
  int TotalLevelsCount() const final { return static_cast<int>(Rows.size()); }
  Price GetPrice(int level) const final { return Rows.at(level).Price; }
  std::string GetNameAsString() const final { return Name; }
  UpgradeReward GetReward(int level) const { return Rows.at(level).Reward; }
  const T& operator[](int level) const { return Rows.at(level).Value; }

  /// How far the level is from one milestone to the next; 1 beyond the last.
  float GetNextRewardProgress(int currentLevel) const {
    int previous = 0;
    for (int milestone : RewardsMilestones) {
      if (milestone > 0 && milestone >= currentLevel) {
        return static_cast<float>(currentLevel - previous) / static_cast<float>(milestone - previous);
      }
      previous = milestone;
    }
    return 1;
  }

  game::EraId EraId{};
  /// A text key.
  std::string Name;
  std::vector<UpgradeDataRow<T>> Rows;
  std::vector<int> RewardsMilestones;

 private:
  friend class UpgradesData;

  /// Reports a level that is out of range. No row stands in for it.
  std::optional<UpgradeDataRow<T>> GetEdgeValueIfOutOfRange(int level) const {
    if (level < 0) LogError("{}. Level < 0", Name);
    if (level >= TotalLevelsCount()) LogError("{}. Level >= Rows.Length", Name);
    return std::nullopt;
  }

  const Sprite* icon = nullptr;
};

class BigDoubleUpgradeData : public UpgradeData<BigDouble> {
 public:
  std::string GetValueAsString(int level, UpgradeFormatType formatType) const override;
};

class FloatUpgradeData : public UpgradeData<float> {
 public:
  std::string GetValueAsString(int level, UpgradeFormatType formatType) const override;
};

class IntUpgradeData : public UpgradeData<int> {
 public:
  std::string GetValueAsString(int level, UpgradeFormatType formatType) const override;
};

class BaseHealthUpgradeData final : public BigDoubleUpgradeData {
 public:
  game::UpgradeType UpgradeType() const override { return UpgradeType::BaseHealth; }
  GameConfigTableId TableId() const override { return GameConfigTableId::Main; }
  std::string_view ConfigCsvFile() const override { return "BaseHealth"; }
};

/// Its values are food a second.
class FoodGeneratingUpgradeData final : public BigDoubleUpgradeData {
 public:
  game::UpgradeType UpgradeType() const override { return UpgradeType::FoodGenerating; }
  GameConfigTableId TableId() const override { return GameConfigTableId::Main; }
  std::string_view ConfigCsvFile() const override { return "FoodGenerating"; }
  std::string GetValueAsString(int level, UpgradeFormatType formatType) const override;
};

}  // namespace game
