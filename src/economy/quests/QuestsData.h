#pragma once

#include <memory>
#include <vector>

#include "economy/quests/BaseQuestData.h"

namespace game {

/// The kinds of one day's quests, in their order.
struct QuestGenerateTemplate {
  std::vector<QuestType> Quests;
  STORED_FIELDS(Quests)
};

class QuestsData {
 public:
  STORED_FIELDS(ActivateQuestsBattle, quests, generateTemplates)

  /// Throws for a repeated id, and for a template that asks for more quests of a type than there are.
  void Init();

  const std::vector<std::unique_ptr<BaseQuestData>>& Quests() const { return quests; }
  const QuestGenerateTemplate& GetRandomGenerateTemplate() const;
  BaseQuestData& GetRandomQuest(QuestType type) const;

  /// The profitable battles after which quests start.
  int ActivateQuestsBattle = 4;
  OrderedMap<QuestType, std::vector<BaseQuestData*>> QuestsSet;
  OrderedMap<QuestId, BaseQuestData*> QuestIdsSet;

 private:
  void CheckTemplate(const QuestGenerateTemplate& generateTemplate) const;

  std::vector<std::unique_ptr<BaseQuestData>> quests;
  std::vector<QuestGenerateTemplate> generateTemplates;
};

}  // namespace game
