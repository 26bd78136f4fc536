/*
 * Indexes the quests by type and by id, and draws random quests and templates. Both indexes hold
 * plain pointers to quests that `quests` owns, so `Init` must run again if that list changes.
 */
#include "economy/quests/QuestsData.h"

#include "core/utilities/Collections.h"
#include "engine/base/Json.h"

namespace game {

void QuestsData::Init() {
  QuestsSet.Clear();
  QuestIdsSet.Clear();
  for (const auto& quest : quests) {
    QuestsSet.GetOrAdd(quest->Type()).push_back(quest.get());
    QuestIdsSet.Add(quest->Id, quest.get());
  }
  for (const QuestGenerateTemplate& generateTemplate : generateTemplates) CheckTemplate(generateTemplate);
}

// A template of Collect, Collect and Ad needs two Collect quests. `QuestsSystem` redraws until it
// gets a quest not yet chosen, so with just one it would loop forever.
void QuestsData::CheckTemplate(const QuestGenerateTemplate& generateTemplate) const {
  for (QuestType type : generateTemplate.Quests) {
    const auto wanted = std::ranges::count(generateTemplate.Quests, type);
    const auto present = QuestsSet.Contains(type) ? std::ssize(QuestsSet[type]) : 0;
    if (wanted > present) {
      throw DataError(
          fmt::format("QuestsData: a template asks for {} quests of the type {}, but there are {}", wanted,
                      type, present));
    }
  }
}

const QuestGenerateTemplate& QuestsData::GetRandomGenerateTemplate() const {
  return ListExtensions::GetRandomElement(generateTemplates);
}

BaseQuestData& QuestsData::GetRandomQuest(QuestType type) const {
  return *ListExtensions::GetRandomElement(QuestsSet[type]);
}

}  // namespace game
