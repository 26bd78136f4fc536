/*
 * Drives a HudService over three small elements, one that slides, one that fades and one that
 * simply switches, and checks the order of calls and the state they end in. Each element writes a
 * letter to Notes for each call it gets, so a whole exchange reads as a short string such as
 * "suh". The fixture registers the element type and builds the canvas before it initialises the
 * service and then its elements.
 */
#include "ui/hud/HudService.h"

#include "engine/ecs/EcsWorld.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiRect.h"
#include "flow/state/RuntimeData.h"
#include "ui/UiFrameworkTest.h"

namespace game {

namespace {

using enum HudElementType;

class NotingElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, type)

  HudElementType Type() const override { return type; }
  void Show() override {
    HudElement::Show();
    Notes += 's';
    // The subscription is tied to WhileShown, so an event raised after Hide adds no '!'.
    Poked.Subscribe(WhileShown(), [this] { Notes += '!'; });
  }
  void UpdateView() override { Notes += 'u'; }
  void Hide() override {
    HudElement::Hide();
    Notes += 'h';
  }

  std::string Notes;
  Event<> Poked;

 private:
  HudElementType type{};
};

class HudServiceTest : public UiFrameworkTest {
 protected:
  HudServiceTest() {
    // The type has to be registered before BuildCanvas, which creates the elements by this name.
    TypeRegistry::Get().Add<NotingElement>();
    Shared<RuntimeData>::Emplace();
    Shared<EcsWorld>::Emplace();
    hud = BuildCanvas(R"(
      "A": {"Extends": "Ui/Kit/HudElement", "Components": {"NotingElement":
          {"type": "Cards", "AppearType": "Position", "VisibleSlot": "Home", "HiddenSlot": "Left"}}},
      "B": {"Extends": "Ui/Kit/HudElement", "Components": {"NotingElement": {"type": "Bank", "AppearType": "Fade"}}},
      "C": {"Components": {"NotingElement": {"type": "Offers", "AppearType": "SimpleSwitch"}}})",
                      R"(, "HudService": {"showDuration": 0.2, "hideDuration": 0.1})")
              .GetComponent<HudService>();
    hud->Init();
    hud->InitHudElements();
  }

  NotingElement& Element(HudElementType type) { return *hud->GetHudElement<NotingElement>(type); }

  Ref<HudService> hud;
};

TEST_F(HudServiceTest, ElementsSlideAndFadeInFromOutOfSight) {
  hud->ShowHudElement(Cards);
  hud->ShowHudElement(Bank);
  // Half of the 0.2 seconds that showing takes, so both elements are caught midway. The next 0.15
  // seconds carry them past the end.
  RunSeconds(0.1f);
  EXPECT_THAT(Element(Cards).UiRectangle->AnchoredPosition().x,
              testing::AllOf(testing::Gt(-500), testing::Lt(0)));
  EXPECT_THAT(Element(Bank).AlphaGroup->Alpha, testing::AllOf(testing::Gt(0), testing::Lt(1)));
  EXPECT_TRUE(hud->IsHudElementsInTransactionState(Cards));
  RunSeconds(0.15f);
  EXPECT_EQ(Element(Cards).UiRectangle->AnchoredPosition().x, 0);
  EXPECT_EQ(Element(Bank).AlphaGroup->Alpha, 1);
  EXPECT_FALSE(hud->IsHudElementsInTransactionState(Cards));
}

TEST_F(HudServiceTest, TheLastRequestWins) {
  // A transition that has begun runs to its end, and then only the last request counts. From
  // hidden, "shs" gives "su", as the show under way already satisfies it. The cases build on each
  // other: "hs" starts from the shown state that "shhs" leaves, so it hides first and gives "hsu".
  const std::pair<std::string, std::string> requestsAndCalls[] = {
      {"h", ""}, {"ssh", "suh"}, {"shs", "su"}, {"hsh", "h"}, {"shhs", "su"}, {"hs", "hsu"}};
  for (const auto& [requests, calls] : requestsAndCalls) {
    SCOPED_TRACE(requests);
    Element(Cards).Notes.clear();
    for (char request : requests) hud->SetHudElementVisible(Cards, request == 's');
    EXPECT_EQ(hud->IsHudElementVisible(Cards), requests.back() == 's');
    // Long enough for a show of 0.2 seconds followed by a hide of 0.1.
    RunSeconds(0.5f);
    EXPECT_EQ(Element(Cards).Notes, calls);
    EXPECT_EQ(Element(Cards).Object().IsActive(), requests.back() == 's');
    EXPECT_FALSE(hud->IsHudElementsInTransactionState(Cards));
  }
}

TEST_F(HudServiceTest, AnElementWithoutAnimationIsNeverInTransition) {
  hud->ShowHudElement(Offers);
  EXPECT_TRUE(Element(Offers).Object().IsActive());
  EXPECT_FALSE(hud->IsHudElementsInTransactionState(Offers));
  // The canvas has no such element, and the error has to name the missing type.
  EXPECT_THROW_WITH(hud->ShowHudElement(Dungeons), "Dungeons");
}

TEST_F(HudServiceTest, CleanUpInMidAnimationLeavesNothingForTheNextScene) {
  hud->ShowHudElement(Cards);
  Element(Cards).Poked.Raise();
  RunSeconds(0.1f);
  hud->ShutdownHudElements();
  Element(Cards).Poked.Raise();
  // The shutdown hides the element at once, in mid slide. The second Raise leaves no mark, because
  // the subscription ended with the hide.
  EXPECT_EQ(Element(Cards).Notes, "su!h");
  EXPECT_TRUE(hud->IsHudElementHidden(Cards));

  hud->InitHudElements();
  // With true the element skips the slide and stands in its place a frame later, wherever the
  // interrupted one had left it.
  hud->ShowHudElement(Cards, true);
  RunFrames(1);
  EXPECT_TRUE(Element(Cards).Object().IsActiveInHierarchy());
  EXPECT_EQ(Element(Cards).UiRectangle->AnchoredPosition().x, 0);
}

}  // namespace

}  // namespace game
