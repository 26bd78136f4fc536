/*
 * Checks how the save, settings and preferences files are written, read, repaired and set aside,
 * against a real data folder on disk. Broken content leads to a fresh record and a kept copy,
 * single wrong values are dropped on their own, and a file that may not be read stops the loading
 * with an exception. Write failures are injected through SetWriteFault, a shared hook that the
 * fixture clears after each test. The last tests cover the record's key, the settings and the
 * order in which migrations run.
 */
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "flow/save/PlayerSettingsService.h"
#include "flow/save/SaveDataService.h"
#include "flow/save/SaveJson.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// While it lives, this thread is held to the files' permissions, even when it runs as root.
class HeldToPermissions {
 public:
  HeldToPermissions() {
    // Has to come first: capset writes the permitted and inheritable sets too, so they must hold
    // what the thread already has.
    Call(SYS_capget);
    previous = data[0].effective;
    // Clears the two capabilities that let root read files regardless of their mode. Only the
    // effective set changes; the permitted set keeps them, which is what allows the destructor to
    // take them back.
    data[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
    Call(SYS_capset);
  }
  // A copy would restore the old capabilities a second time, possibly in the middle of another
  // object's life.
  HeldToPermissions(const HeldToPermissions&) = delete;
  ~HeldToPermissions() {
    data[0].effective = previous;
    Call(SYS_capset);
  }

 private:
  void Call(long call) {
    // The C library offers no wrapper of its own here, so the raw call is used. It returns -1 and
    // sets errno on failure.
    if (syscall(call, &header, data) != 0)
      throw std::system_error(errno, std::generic_category(), "capabilities");
  }

  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 splits each set into 32-bit words. Both capabilities used here have numbers below
  // 32, so they are in the first word.
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  std::uint32_t previous = 0;
};

class SaveFileTest : public EngineTest {
 protected:
  // Runs even when an ASSERT ends a test early, so neither an injected fault nor shared settings
  // reach the next test.
  ~SaveFileTest() override {
    SetWriteFault({});
    ResetSharedSlots();
  }

  /// The contents of the files that were set aside beside this one.
  std::vector<std::string> CopiesOf(const std::string& file) const {
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(platform.DataFolder())) {
      const std::string name = entry.path().filename();
      // A file set aside keeps the original name as a prefix, so a longer name with the same start
      // counts as a copy. The folder is listed in no particular order, so several copies must be
      // compared without regard to order.
      if (name != file && name.starts_with(file)) copies.push_back(ReadFile(entry.path()));
    }
    return copies;
  }

  SaveDataService service;
};

TEST_F(SaveFileTest, AFreshRecordIsWrittenInTheFileFormat) {
  SaveData save = service.Load();
  // The odd values test the number format: an exponent beyond a double's range is written as it
  // is, 0.1f comes out as 0.1 and not as its longer double expansion, and a whole 2 becomes 2.0.
  save.Resources = {{ResourceType::Gold, BigDouble(1.5, 4000)}};
  save.Timers = {{7, 0.1f, 2, true, false}};
  save.PassiveCardsProgress = {{{CardType::None, 2, 3}, PassiveCardType::Moai}};
  save.PendingBattleResult = {BigDouble(1.85, 6), true, false};
  service.Save(save);

  // The complete text is compared, so adding, renaming or reordering a member of the record breaks
  // this test. Empty dates appear as null and empty lists as [].
  EXPECT_EQ(
      folder.Read("data/Progress.json"),
      R"({"Key":"","Data":{"Version":1,"MigrationNumber":0,"CreatedAtUtc":"2026-01-15T12:00:00Z",)"
      R"("MigrationRanLastTimeUtc":"0001-01-01T00:00:00","SessionCount":0,"RewardAdsCount":0,)"
      R"("TotalPlayTime":0.0,"LastSessionTimeUtc":null,"LastShowStarterPackTimeUtc":"0001-01-01T00:00:00",)"
      R"("NextKeysResetTimeLocal":null,"FirstTimeGetEnergyBoosterUtc":null,"GetEnergyBoosterCount":0,)"
      R"("SummonProgress":0,"SummonLevel":0,"ProfitableBattleCount":0,"NarrativeProgress":{)"
      R"("CompletedQuestsIdsList":[],"CompletedSequencesIdsList":[],"IsNarrativeChainInProgress":false},)"
      R"("QuestsProgress":{"CurrentQuestIndex":0,"GeneratedQuestsIds":[],"ClaimedQuestsIds":[],)"
      R"("CompletedQuestsIds":[],"QuestsLeft":0,"NextResetTimeLocal":null,"ProgressSaveData":[]},)"
      R"("TimelineIndex":0,"PlayerEraIndex":0,"EnemyEraIndex":0,"BattleCountBeforeWin":0,)"
      R"("UnlockedUnits":[],"UnlockedEnemyEras":[],"WinEnemyEras":[],)"
      R"("Resources":[{"ResourceType":1,"Count":{"Mantissa":1.5,"Exponent":4000}}],"Keys":[],"Upgrades":[],)"
      R"("Timers":[{"Id":7,"InitialTime":0.1,"TimeLeft":2.0,"IsEnabled":true,"IsFinished":false}],)"
      R"("ActiveEffects":[],"RewardChests":[],"PreparedClaimRewards":[],"OpenedPassiveCards":[],)"
      R"("PassiveCardsProgress":[{"PassiveCardType":11,"CardType":0,"Level":2,"Count":3}],)"
      R"("OpenedControlItems":[],"FirstControlItemsOpen":[],"LastOpenedDungeonsDifficulties":[],)"
      R"("IsQuestsPanelWasOpened":false,"PendingBattleResult":{"GoldCollected":{"Mantissa":1.85,"Exponent":6},)"
      R"("IsPlayerWon":true,"IsCounted":false}}})");
  // Loads the file just written and compares both records through their JSON text.
  EXPECT_EQ(SaveJson::Write(service.Load()).ToString(), SaveJson::Write(save).ToString());
}

TEST_F(SaveFileTest, UnknownMembersAreIgnoredAndMissingOnesKeepTheirValues) {
  // The unknown member holds a number too large for a double and a string with an escaped quote
  // and the letters NaN. The reader must get past both and still find SummonLevel.
  folder.Write("data/Progress.json", R"({"Data": {"Version": 1, "Later": [1e999, "a\"NaN"], "SummonLevel": 3,
    "NextKeysResetTimeLocal": "2026-01-16T05:00:00+00:00", "Resources": [{"ResourceType": 2, "Count": null}]}})");
  const SaveData save = service.Load();
  EXPECT_EQ(save.SummonLevel, 3);
  // A missing creation time is filled with the current time, as in a fresh record.
  EXPECT_EQ(save.CreatedAtUtc, UtcNow());
  // The text carries an offset of +00:00, yet the date must come out as a local one.
  EXPECT_EQ(save.NextKeysResetTimeLocal->Kind(), DateTimeKind::Local);
  EXPECT_EQ(save.Resources.at(0).Count, 0);
  EXPECT_FALSE(save.PendingBattleResult);
}

TEST_F(SaveFileTest, EveryUnusableFileGivesAFreshRecordAndIsKept) {
  // Each content is paired with the start of the one error it should log; an empty text means that
  // no error is logged. The last case nests 100,000 lists, which would exhaust the stack of a
  // reader that recursed without a limit.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Cannot parse save file"},
      {"null", "Cannot parse save file"},
      {"[1]", "Cannot parse save file"},
      {R"({"Key": ""})", ""},
      {R"({"Data": {"Version": 2, "SummonLevel": 3}})", ""},
      {R"({"Data": {"Version": 0, "SummonLevel": 3}})", ""},
      {R"({"Data": {"SummonLevel": 3}})", "Cannot migrate save file. Exception: "},
      {R"({"Data": {"Version": 1, "Summ)", "Can't read save file. "},
      {std::string(100'000, '['), "Can't read save file. "}};
  std::vector<std::string> contents;
  for (const auto& [content, error] : cases) {
    SCOPED_TRACE(content.substr(0, 60));
    log.Errors.clear();
    folder.Write("data/Progress.json", contents.emplace_back(content));
    const SaveData save = service.Load();
    // Saving puts a good file in the place of the bad one, so the copies compared at the end must
    // have been set aside under names that no later round overwrites.
    service.Save(save);
    EXPECT_EQ(save.Version, 1);
    EXPECT_EQ(save.SummonLevel, 0);
    ASSERT_EQ(log.Errors.size(), error.empty() ? 0 : 1);
    for (const std::string& line : log.Errors) EXPECT_THAT(line, StartsWith(error));
  }
  EXPECT_THAT(CopiesOf("Progress.json"), testing::UnorderedElementsAreArray(contents));
  EXPECT_EQ(log.Count("Unsupported save file version"), 1);
}

TEST_F(SaveFileTest, WhatIsNoFileOrFarTooLargeIsSetAsideUnread) {
  const std::filesystem::path file = platform.DataFolder() / "Progress.json";
  using enum std::filesystem::file_type;
  const std::pair<std::function<void()>, std::filesystem::file_type> cases[] = {
      {[&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, fifo},
      {[&] { std::filesystem::create_directory(file); }, directory},
      {[&] {
         folder.Write("data/Progress.json", "{}");
         // Stretches the file to 100 MiB, 104,857,600 bytes, without writing them.
         std::filesystem::resize_file(file, 100 << 20);
       },
       regular}};
  for (const auto& [make, type] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    log.Errors.clear();
    make();
    EXPECT_EQ(service.Load().Version, 1);
    ASSERT_EQ(log.Errors.size(), 1);
    EXPECT_THAT(log.Errors[0], StartsWith("Can't read save file. "));
    EXPECT_THAT(log.Errors[0], HasSubstr(type == regular ? "is larger than" : "is not a regular file"));
    // The name has to be free again, also because the next case creates its own object under it.
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  std::vector<std::filesystem::file_type> setAside;
  for (const auto& entry : std::filesystem::directory_iterator(platform.DataFolder()))
    setAside.push_back(entry.status().type());
  // The pipe and the directory are still a pipe and a directory, so they were moved aside, not
  // copied by content.
  EXPECT_THAT(setAside, testing::UnorderedElementsAre(fifo, directory, regular));
}

TEST_F(SaveFileTest, AFileThatMayNotBeReadStopsTheStartAndIsLeftAsItIs) {
  PlayerSettingsService settings;
  const std::pair<std::string, std::function<void()>> cases[] = {{"Progress.json", [&] { service.Load(); }},
                                                                 {"Settings.json", [&] { settings.Init(); }}};
  for (const auto& [name, load] : cases) {
    const std::string content = R"({"Data": {"Version": 1, "SummonLevel": 3}})";
    folder.Write("data/" + name, content);
    const std::filesystem::path file = platform.DataFolder() / name;
    std::filesystem::permissions(file, std::filesystem::perms::none);
    {
      // Root would read the file in spite of its mode, and loading would not fail. The inner scope
      // ends the restriction before the checks below.
      const HeldToPermissions held;
      EXPECT_THROW_WITH(load(), fmt::format("cannot read {}: Permission denied. ", file.string()));
    }
    // The test needs to read the file itself now. The content is unchanged and no copy exists,
    // because a file that can't be read may still hold good progress and must not be replaced by a
    // fresh record.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadFile(file), content);
    EXPECT_THAT(CopiesOf(name), testing::IsEmpty());
  }
  EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST_F(SaveFileTest, AValueOfTheWrongKindCostsItselfAlone) {
  folder.Write("data/Progress.json", R"({"Data": {"Version": 1, "SummonLevel": 3, "Keys": 5,
    "TotalPlayTime": "long", "SessionCount": null, "NarrativeProgress": [], "QuestsProgress": {"QuestsLeft": 2,
    "NextResetTimeLocal": 5}, "Resources": [{"ResourceType": 1, "Count": {"Mantissa": 2, "Exponent": 3}}, 7,
    {"ResourceType": "Gem", "Count": {"Mantissa": 5, "Exponent": 0}}, {"ResourceType": 3, "Count": "many"}]}})");
  const SaveData save = service.Load();
  // The eight are Keys, TotalPlayTime, SessionCount, NarrativeProgress, NextResetTimeLocal, the
  // entry 7, the type "Gem" and the count "many".
  EXPECT_EQ(log.Count("Impossible saved value in "), 8);
  // The message gives the line within the file: TotalPlayTime stands on the second line of the
  // text above.
  EXPECT_EQ(log.Count("Impossible saved value in TotalPlayTime: ignored a value of the wrong kind. "
                      R"(Progress.json:2: expected a number: "long")"),
            1);
  EXPECT_EQ(log.Count("Impossible saved value in a list: dropped an entry of the wrong kind. "), 1);
  EXPECT_EQ(save.SummonLevel, 3);
  EXPECT_EQ(save.QuestsProgress.QuestsLeft, 2);
  EXPECT_EQ(save.TotalPlayTime, 0);
  EXPECT_TRUE(save.Keys.empty());
  EXPECT_FALSE(save.QuestsProgress.NextResetTimeLocal);
  // Of four entries only the bare 7 is dropped. An entry with one bad member stays and loses just
  // that member: the second keeps its count of 5 with no type, the third its type with a count of
  // 0.
  ASSERT_EQ(save.Resources.size(), 3);
  EXPECT_EQ(save.Resources[0].Count, 2000);
  EXPECT_EQ(save.Resources[1].ResourceType, ResourceType::None);
  EXPECT_EQ(save.Resources[1].Count, 5);
  EXPECT_EQ(save.Resources[2].ResourceType, ResourceType::Ticket);
  EXPECT_EQ(save.Resources[2].Count, 0);

  // The same rule holds for settings: the bad sound switch falls back to on, and only item 30 is
  // missing from the map.
  folder.Write("data/Settings.json", R"({"IsMusicOn": false, "IsSoundsOn": [],
    "FreeOpenedShopItemsTime": {"30": 5, "31": "2026-01-01T08:00:00Z"}})");
  PlayerSettingsService settings;
  settings.Init();
  const SettingsData& read = Shared<SettingsData>::Get();
  EXPECT_FALSE(read.IsMusicOn);
  EXPECT_TRUE(read.IsSoundsOn);
  EXPECT_FALSE(read.FreeOpenedShopItemsTime.Contains(ShopItemType::RewardChestWood));
  EXPECT_TRUE(read.FreeOpenedShopItemsTime.Contains(ShopItemType::RewardChestSilver));
  EXPECT_THAT(log.Errors, testing::IsEmpty());
  EXPECT_THAT(CopiesOf("Progress.json"), testing::IsEmpty());
  EXPECT_THAT(CopiesOf("Settings.json"), testing::IsEmpty());
}

TEST_F(SaveFileTest, AFailureAtAnyStepOfAWriteLeavesAWholeFileAndNoOther) {
  using enum WriteStep;
  PlayerSettingsService settings;
  settings.Init();
  // Writes the three files and returns the whole folder by name and content, so a temporary file
  // left behind would show up as an extra entry.
  const auto writeAll = [&](const std::string& language, int number) {
    service.Save({.Version = 1, .SummonLevel = number});
    Shared<SettingsData>::Get().SelectedLanguage = language;
    settings.SaveSettings();
    Preferences::Get().SetInt("number", number);

    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(platform.DataFolder()))
      files[entry.path().filename()] = ReadFile(entry.path());
    return files;
  };
  // The declarations run from left to right, so the old contents are the ones on disk when the
  // loop starts.
  const auto newFiles = writeAll("ru", 2), oldFiles = writeAll("en", 1);

  // SyncFolder has to stay last. By then the rename has already put the new files in place, and
  // any step tried after it would no longer find the old ones.
  for (WriteStep failing : {Create, Write, Sync, Close, Rename, SyncFolder}) {
    log.Errors.clear();
    // Makes the chosen step report a full disk and lets the others pass.
    SetWriteFault([failing](WriteStep step) { return step == failing ? ENOSPC : 0; });
    EXPECT_EQ(writeAll("ru", 2), failing == SyncFolder ? newFiles : oldFiles);
    EXPECT_THAT(log.Errors,
                ElementsAre(StartsWith("Can't write save file. "), StartsWith("Can't write settings file. "),
                            StartsWith("Can't write preferences file. ")));
  }
  // Just the two writes before the loop count as successes. A failed SyncFolder is reported as an
  // error even though the new content is already in place.
  EXPECT_EQ(log.Count("Save file written successfully"), 2);
}

TEST_F(SaveFileTest, EachKeyOfARecordIsANewDigest) {
  const SaveData save;
  // 64 hexadecimal digits are 256 bits. The next check calls twice with the same record and
  // expects different digests, so the key doesn't depend on the record alone.
  EXPECT_THAT(SaveDataService::GetKey(save), testing::MatchesRegex("[0-9a-f]{64}"));
  EXPECT_NE(SaveDataService::GetKey(save), SaveDataService::GetKey(save));
}

TEST_F(SaveFileTest, SettingsNameTheirMapKeysAndSurviveABrokenFile) {
  folder.Write("data/Settings.json",
               R"({"IsMusicOn": false, "OpenedShopItems": [110], "BoughtShopItemsIds": null,
    "FreeOpenedShopItemsTime": {"30": "2026-01-01T08:00:00.25Z", "Nonsense": "2026-01-01T08:00:00Z"}})");
  PlayerSettingsService settings;
  settings.Init();
  // Shutdown writes the settings back, which makes the changes visible: key 30 is now written by
  // name, the unknown key is gone, the null list is empty and the quarter second is kept.
  settings.Shutdown();
  EXPECT_EQ(
      folder.Read("data/Settings.json"),
      R"({"SelectedLanguage":"","IsSoundsOn":true,"IsMusicOn":false,"IsVibrationOn":true,)"
      R"("IsNotificationsEnable":false,"IsRateUsAvailable":true,"SelectedSkinId":0,"BoughtShopItemsIds":[],)"
      R"("ShopItemsByAdsProgress":{},"OpenedShopItems":[110],)"
      R"("FreeOpenedShopItemsTime":{"RewardChestWood":"2026-01-01T08:00:00.25Z"}})");

  const std::string broken = R"({"IsMusicOn": false, "IsSoundsOn": )";
  folder.Write("data/Settings.json", broken);
  settings.Init();
  // The broken text contains a complete false for the music, but nothing is taken from a file that
  // fails to parse, so the default returns.
  EXPECT_TRUE(Shared<SettingsData>::Get().IsMusicOn);
  EXPECT_THAT(log.Errors, ElementsAre(StartsWith("Can't read settings file. ")));
  EXPECT_THAT(CopiesOf("Settings.json"), ElementsAre(broken));
}

/// Adds its number to the record's "Steps", and fails when there are none.
struct CountingMigration final : SaveDataMigration {
  CountingMigration(int number, int version) : Number(number), Version(version) {}
  int ResultMigrationNumber() const override { return Number; }
  int ResultSaveFormatVersion() const override { return Version; }
  MigrationResult Run(Json data) const override {
    // Appending the number makes the text a record of which migrations ran and in what order.
    data.Set("Steps", data["Steps"].AsString() + std::to_string(Number));
    return {data};
  }
  int Number, Version;
};

SaveDataMigrator MigratorOf(std::vector<std::pair<int, int>> numbersAndVersions) {
  SaveDataMigrator::Migrations steps;
  for (const auto& [number, version] : numbersAndVersions)
    steps.push_back(std::make_unique<CountingMigration>(number, version));
  // The steps are handed over by move because unique_ptr can't be copied. The constructor checks
  // the chain, so a bad one throws here, before anything is run.
  return SaveDataMigrator(std::move(steps));
}

TEST_F(SaveFileTest, OnlyTheMigrationsAfterTheStoredOneRun) {
  const SaveDataMigrator migrator = MigratorOf({{1, 1}, {2, 1}, {3, 1}});
  Json stored = Json::Parse(R"({"Version": 1, "MigrationNumber": 1, "Steps": ""})", "stored");
  // Migration 1 is already stored, so 2 and 3 run in that order and leave "23". The number
  // advances to 3 and the time of the run is added.
  EXPECT_EQ(
      migrator.RunMigrations(&stored).Data.ToString(),
      R"({"Version":1,"MigrationNumber":3,"Steps":"23","MigrationRanLastTimeUtc":"2026-01-15T12:00:00Z"})");

  stored.Remove("Steps");
  // It is number 2 that fails, so the earlier run left the caller's record at migration 1.
  EXPECT_THROW_WITH(migrator.RunMigrations(&stored), "Migration failed. Result migration number: 2.");
  // Refused chains each have their own code: a lone migration numbered 2, a resulting version of
  // 0, and a resulting version of 2.
  EXPECT_THROW_WITH(MigratorOf({{2, 1}}), "Error code: 1");
  EXPECT_THROW_WITH(MigratorOf({{1, 0}}), "Error code: 4");
  EXPECT_THROW_WITH(MigratorOf({{1, 2}}), "Error code: 5");
}

}  // namespace

}  // namespace game
