#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/base/Random.h"

namespace game {

/// A row of a table that is drawn from by weight.
struct BaseRandomValue {
  float Weight = 0;
  STORED_FIELDS(Weight)
};

template <class Row>
float TotalWeight(const std::vector<Row>& rows) {
  float total = 0;
  for (const Row& row : rows) total += row.Weight;
  return total;
}

/// The row that `roll` falls on when the weights are laid end to end; null past the end. A row without weight
/// is never picked.
template <class Row>
const Row* RowAtWeight(const std::vector<Row>& rows, float roll) {
  float end = 0;
  for (const Row& row : rows) {
    end += row.Weight;
    if (row.Weight > 0 && roll <= end) return &row;
  }
  return nullptr;
}

/// The field of a row drawn with a roll of up to `total`, or the fallback when the roll hits none.
template <class Row, class Value>
Value PickByWeight(const std::vector<Row>& rows, float total, Value Row::*field, Value fallback) {
  const Row* row = RowAtWeight(rows, Random().Range(0.0f, total));
  return row ? row->*field : fallback;
}

}  // namespace game
