#include "Benchmarks.h"

int main() {
  bench::MeasureFootprint();
  bench::MeasureEntities();
  bench::MeasureDrawing();
  bench::MeasureBattle();
  bench::MeasureMix();
}
