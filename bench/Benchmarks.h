#pragma once

/// Each of these measures some figures and prints them.
namespace bench {

/// Must come first: it measures the process as a whole.
void MeasureFootprint();
void MeasureDrawnFootprint();
void MeasureEntities();
void MeasureDrawing();
void MeasureBattle();
void MeasureMix();

}  // namespace bench
