#include "Benchmarks.h"

int main() {
  bench::MeasureEntities();
  bench::MeasureDrawing();
  bench::MeasureBattle();
}
