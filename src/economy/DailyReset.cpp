/*
 * Repairs saved times that lie too far ahead of the clock. An empty or plausible time is left
 * alone, while another is logged with its old and new values and then overwritten.
 */
#include "economy/DailyReset.h"

#include "flow/save/SaveJson.h"

namespace game {
namespace {

void BringBack(std::string_view field, std::optional<DateTime>& moment, DateTime due) {
  SaveJson::ReportRepair(field, fmt::format("changed {} to {}", moment->ToString(), due.ToString()));
  moment = due;
}

}  // namespace

void BringBackFarReset(std::string_view field, std::optional<DateTime>& resetTime) {
  // At exactly 05:00 the next reset is a full day ahead, which still passes.
  if (resetTime && *resetTime > LocalNow().AddDays(1)) BringBack(field, resetTime, GetNextResetTime());
}

void BringBackFutureStart(std::string_view field, std::optional<DateTime>& windowStartUtc) {
  if (windowStartUtc && *windowStartUtc > UtcNow()) BringBack(field, windowStartUtc, UtcNow());
}

}  // namespace game
