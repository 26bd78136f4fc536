#include "Benchmarks.h"

int main() {
  bench::MeasureFootprint();
  bench::MeasureDrawnFootprint();
  bench::MeasureEntities();
  bench::MeasureDrawing();
  bench::MeasureBattle();
}
