/*
 * Sends made-up events through SDL's real queue and checks what the pump passes on to a test
 * world. The event tests queue input with Push, Key or Mouse, then call PumpAndFrame, and only
 * after that read the world's input, its focus or the pump's own flags. The key table is checked
 * directly through MapKey, without the queue. The fixture starts and quits SDL around each test,
 * so no events carry over between tests.
 */
#include "app/platform/SdlEventPump.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

class SdlEventPumpTest : public testing::Test {
protected:
  Testing::TestWorld test;
  App::SdlEventPump pump;
  /// The game's picture starts 20 pixels in from the window's left edge.
  const App::PixelRect viewport{20.0f, 0.0f, 300.0f, 400.0f};

  // The flush drops what is already queued after initialisation, so a test meets only the events
  // it pushes itself.
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { SDL_Quit(); }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void Key(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    Push(event);
  }
  // SDL_Event is a union, so motion and button coordinates live in different members. The branch
  // fills the member that belongs to the type; the other one would be read as something else.
  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    Push(event);
  }
  // The window is 150 x 200 points, which at 2 pixels per point is the 300 x 400 of the viewport.
  // Pump comes before BeginFrame so that the new frame already has the delivered events when the
  // assertions read it.
  void PumpAndFrame(float pixelsPerPoint = 1.0f) {
    pump.Pump(test.World(), viewport, {150.0f, 200.0f}, pixelsPerPoint);
    test.World().Input().BeginFrame();
  }
};

TEST_F(SdlEventPumpTest, MapsTheSteeringAndShortcutKeys) {
  const std::pair<SDL_Scancode, Engine::Key> table[] = {
      {SDL_SCANCODE_UP, Engine::Key::Up},
      {SDL_SCANCODE_W, Engine::Key::W},
      {SDL_SCANCODE_A, Engine::Key::A},
      {SDL_SCANCODE_S, Engine::Key::S},
      {SDL_SCANCODE_D, Engine::Key::D},
      {SDL_SCANCODE_LEFT, Engine::Key::Left},
      {SDL_SCANCODE_LSHIFT, Engine::Key::LeftShift},
      {SDL_SCANCODE_SPACE, Engine::Key::Space},
      {SDL_SCANCODE_R, Engine::Key::R},
      {SDL_SCANCODE_L, Engine::Key::L},
      {SDL_SCANCODE_K, Engine::Key::K},
  };
  for (const auto& [scancode, key] : table) EXPECT_EQ(App::SdlEventPump::MapKey(scancode), key);
  // An unmapped scancode gives an empty result, which tests as false.
  EXPECT_FALSE(App::SdlEventPump::MapKey(SDL_SCANCODE_RSHIFT)) << "only the left Shift is the debug key";
  EXPECT_FALSE(App::SdlEventPump::MapKey(SDL_SCANCODE_Q));
}

TEST_F(SdlEventPumpTest, HandsKeysAndThePointerToTheWorldInThePicturesPixels) {
  // What the autopilot held is let go before the person's first key, which then stays down.
  int arrivals = 0;
  // Left is already held here, as if by the autopilot. The subscriber releases it, so Left ends up
  // down only if the pump raises onPersonArrives before it applies the person's own key.
  test.World().Input().SetKey(Engine::Key::Left, true);
  pump.onPersonArrives.Subscribe([&] {
    ++arrivals;
    test.World().Input().SetKey(Engine::Key::Left, false);
  });
  Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  Mouse(SDL_MOUSEBUTTONDOWN, 50, 30);
  PumpAndFrame(2.0f);
  EXPECT_TRUE(test.World().Input().GetKey(Engine::Key::Left));
  EXPECT_TRUE(test.World().Input().PointerPressed());
  // 50 points * 2 - 20 = 80 and 30 * 2 - 0 = 60.
  EXPECT_EQ(test.World().Input().PointerPosition(), (Engine::Vector2{80.0f, 60.0f})) << "scaled, then offset";
  EXPECT_TRUE(pump.PersonSeen());
  EXPECT_EQ(arrivals, 1);

  Mouse(SDL_MOUSEMOTION, 60, 30);
  PumpAndFrame(2.0f);
  EXPECT_EQ(test.World().Input().PointerPosition(), (Engine::Vector2{100.0f, 60.0f})) << "dragging";
  Key(SDL_KEYUP, SDL_SCANCODE_LEFT);
  Mouse(SDL_MOUSEBUTTONUP, 60, 30);
  PumpAndFrame(2.0f);
  EXPECT_FALSE(test.World().Input().GetKey(Engine::Key::Left));
  EXPECT_TRUE(test.World().Input().PointerReleased());
  // With the button up, this motion would give 5 * 2 - 20 = -10, so an unchanged position shows
  // that it was ignored.
  Mouse(SDL_MOUSEMOTION, 5, 5);
  PumpAndFrame(2.0f);
  EXPECT_EQ(test.World().Input().PointerPosition(), (Engine::Vector2{100.0f, 60.0f})) << "hovering is no touch";
}

TEST_F(SdlEventPumpTest, FollowsOnlyTheFirstFingerAndPassesFocusAndQuit) {
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Push(finger);
  // The copy differs in its id and its x. Had it been followed, the pointer would be at 0.9 * 150
  // - 20 = 115 instead of 55.
  SDL_Event second = finger;
  second.tfinger.fingerId = 8;
  second.tfinger.x = 0.9f;
  Push(second);
  PumpAndFrame();
  EXPECT_TRUE(test.World().Input().PointerHeld());
  const Engine::Vector2 first = test.World().Input().PointerPosition();
  EXPECT_EQ(first, (Engine::Vector2{75.0f - 20.0f, 50.0f})) << "a fraction of the window";
  second.type = SDL_FINGERUP;
  Push(second);
  PumpAndFrame();
  EXPECT_TRUE(test.World().Input().PointerHeld()) << "another finger lifting leaves the first one down";
  EXPECT_EQ(test.World().Input().PointerPosition(), first);

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(focus);
  PumpAndFrame();
  EXPECT_FALSE(test.World().Application().HasFocus());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  // Queueing the event changes nothing yet: the flag is set when the pump reads it.
  EXPECT_FALSE(pump.QuitReceived());
  PumpAndFrame();
  EXPECT_TRUE(pump.QuitReceived());
}

}  // namespace
