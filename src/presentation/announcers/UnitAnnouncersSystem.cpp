/*
 * Turns the course of a battle into requests for popup lines and emoji. Run serves resets, counts
 * the cool-downs down, looks for a first attacker while one is still due, and then sorts the
 * damage events by what they hit. The announcing methods post request entities and take their
 * texts, ranges and delays from the UI data, so Init has to come before Run.
 */
#include "presentation/announcers/UnitAnnouncersSystem.h"

#include "battle/damage/Damage.h"
#include "battle/health/Health.h"
#include "battle/session/Battlefield.h"
#include "battle/units/Unit.h"
#include "core/spatial/Team.h"
#include "core/spatial/Transformable.h"
#include "core/utilities/Collections.h"
#include "flow/state/RuntimeData.h"
#include "presentation/Following.h"
#include "presentation/emoji/Emoji.h"
#include "presentation/healthbars/HealthBar.h"
#include "presentation/popups/PopupText.h"
#include "ui/localization/LocalizationSheets.h"

namespace game {

namespace {

/// The seconds that a line stays on top of its typing time.
constexpr float ReadingTime = 1;
constexpr float UntilBattleEnds = -1;

Vec3 AnchorOf(int entity) { return GetComponent<HealthBarOwner>(entity).HealthBarPoint->Position(); }

/// One of the announcer's lines, in the player's language.
CreatePopupTextRequest PickLine(const TextUnitAnnouncerData& announcer, Vec3 position) {
  const std::string& line =
      LocalizationSheets::Get().Localize(ListExtensions::GetRandomElement(announcer.Texts));
  // Bytes that continue a UTF-8 character are left out, so a letter of two bytes counts once.
  const auto letters = std::ranges::count_if(line, [](char byte) { return (byte & 0xC0) != 0x80; });  // UTF-8
  // With a Delay of 0.05 and 20 characters, the line stays for 0.05 * 20 + 1 = 2 seconds.
  return {.TargetPosition = position,
          .Value = line,
          .CustomTime = announcer.Delay * static_cast<float>(letters) + ReadingTime,
          .AnimationTypeType = PopupTextAnimationType::OneLetter};
}

/// Calls `pop(unit, position)` for a random number of the units that `qualifies`, spaced apart.
void ScatterEmoji(EcsFilter& units, const SmileUnitAnnouncerData& announcer, auto qualifies, auto pop) {
  int count = announcer.AffectedUnits.Random();
  Vec3 last;
  for (int unit : units) {
    // The distance is taken from the last chosen unit alone. With a MinDistance of 2 and a count
    // of 2, anchors at x 10, 11 and 13 give emoji at 10 and 13.
    if (qualifies(unit) && glm::distance(AnchorOf(unit), last) > announcer.MinDistance) {
      last = AnchorOf(unit);
      pop(unit, last + announcer.Offset);
      --count;
    }
    if (count <= 0) return;
  }
}

}  // namespace

void UnitAnnouncersSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  // Points into the shared UI data, which has to stay in place while the system runs.
  unitAnnouncersData = &Shared<UiData>::Get().UnitAnnouncers;
}

void UnitAnnouncersSystem::Run(EcsSystems&) {
  // Taken before the state check, so that a reset made outside a battle takes effect at once.
  if (TakeRequests(*resetRequests)) {
    isNeedAttackAnnouncer = true;
    delayShowAnnouncerSet.Clear();
  }
  if (Shared<RuntimeData>::Get().GameplayState != GameplayState::Battle) return;

  // The timers move before the hits are read, so a cool-down that starts in this run keeps its
  // full length until the next.
  UpdateTimers(FrameTime());
  if (isNeedAttackAnnouncer) AnnounceFirstAttack();
  for (int hit : *hits) {
    if (const auto target = Unpack(GetComponent<DamageTakenEvent>(hit).Target)) AnnounceHit(*target);
  }
}

void UnitAnnouncersSystem::UpdateTimers(float frameTime) {
  // Entries stay in the map and sink below zero, which IsCoolingDown reads as over.
  for (auto& [type, timeLeft] : delayShowAnnouncerSet) timeLeft -= frameTime;
}

bool UnitAnnouncersSystem::IsCoolingDown(UnitAnnouncerType type) const {
  const float* timeLeft = delayShowAnnouncerSet.Find(type);
  // A type without an entry has not been announced since the last reset and is free to speak.
  return timeLeft && *timeLeft > 0;
}

void UnitAnnouncersSystem::AnnounceFirstAttack() {
  const auto& announcer = unitAnnouncersData->AttackAnnouncer;
  for (int unit : *liveUnits) {
    if (!TeamHelper::IsInTeam(unit, TeamId::Player) || PositionOf(unit).x < announcer.TriggerValue) continue;
    Post(PickLine(announcer, AnchorOf(unit) + announcer.Offset), AddFollowRequest{Pack(unit)});
    // Cleared once a line is posted; until then the search for a unit at or beyond TriggerValue is
    // repeated on each battle run.
    isNeedAttackAnnouncer = false;
    return;
  }
}

void UnitAnnouncersSystem::AnnounceHit(int target) {
  // A dead building also matches the next branch, so it has to be tested first. A hit on a living
  // unit announces nothing.
  if (Has<Building>(target) && Has<Dead>(target)) {
    AnnounceBuildingDefeat(TeamHelper::GetTeamId(target));
  } else if (Has<Building>(target)) {
    AnnounceBuildingDamage(target);
  } else if (Has<Unit>(target) && Has<Dead>(target)) {
    AnnounceUnitDeath(TeamHelper::GetTeamId(target));
  }
}

void UnitAnnouncersSystem::AnnounceBuildingDamage(int building) {
  if (IsCoolingDown(UnitAnnouncerType::BuildingDamage)) return;
  const auto& announcer = unitAnnouncersData->BaseDamageAnnouncer;
  const auto& health = GetComponent<Health>(building);
  // With a TriggerValue of 0.5, a health share of 0.6 stays silent and 0.5 speaks. Returning here
  // starts no cool-down, so the next hit is checked again.
  if (health.CurrentHealth / health.MaxHealth > announcer.TriggerValue) return;

  Vec3 offset = announcer.Offset;
  // The offset is mirrored for the enemy's side: an x of 2 becomes -2.
  if (TeamHelper::IsInTeam(building, TeamId::Enemy)) offset.x = -offset.x;
  CreatePopupTextRequest line = PickLine(announcer, AnchorOf(building) + offset);
  // Added after PickLine has timed the line, so the characters of the tag do not lengthen its
  // stay.
  line.Value.insert(0, "<size=10>");
  Post(std::move(line));
  delayShowAnnouncerSet.Set(UnitAnnouncerType::BuildingDamage, announcer.ResetTime);
}

void UnitAnnouncersSystem::AnnounceBuildingDefeat(TeamId loser) {
  // Living units outside the losing team smile, at a fixed place, as no follow request goes along.
  ScatterEmoji(
      *liveUnits, unitAnnouncersData->BaseDefeatAnnouncer,
      [&](int unit) { return !TeamHelper::IsInTeam(unit, loser); },
      [](int, Vec3 position) {
        Post(CreateEmojiRequest{EmojiType::Smile, position, UntilBattleEnds});
      });
}

void UnitAnnouncersSystem::AnnounceUnitDeath(TeamId team) {
  if (IsCoolingDown(UnitAnnouncerType::UnitDeath)) return;
  const auto& announcer = unitAnnouncersData->UnitDeathAnnouncer;
  const auto isUnhurtComrade = [&](int unit) {
    const auto& health = GetComponent<Health>(unit);
    // Exact equality: the slightest loss of health rules a unit out.
    return TeamHelper::IsInTeam(unit, team) && health.CurrentHealth == health.MaxHealth;
  };
  ScatterEmoji(*liveUnits, announcer, isUnhurtComrade, [&](int unit, Vec3 position) {
    Post(CreateEmojiRequest{EmojiType::Aggressive, position, announcer.Duration},
         AddFollowRequest{Pack(unit)});
  });
  // Starts even if no comrade qualified, so further deaths within ResetTime are passed over as
  // well.
  delayShowAnnouncerSet.Set(UnitAnnouncerType::UnitDeath, announcer.ResetTime);
}

}  // namespace game
