#pragma once

/// Each of these measures some figures and prints them.
namespace bench {

void MeasureEntities();
void MeasureDrawing();
void MeasureBattle();

}  // namespace bench
