/*
 * Exercises an event's list of subscribers: order, duplicates, removal, and changes made while a
 * raise is running. A raise works on the list as it stood at its start, so an entry unsubscribed
 * midway is still called and a new one waits for the next raise. Subscribers that are components
 * or Trackable are the exception: once destroyed they are skipped, even within the running raise,
 * and need not unsubscribe.
 */
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "tests/support/TestWorld.h"

namespace {

struct Listener {
  std::vector<int>* heard;
  int id;
  // Encodes who heard what in one number: listener 1 hearing 5 records 105.
  void OnValue(int value) { heard->push_back(id * 100 + value); }
};

TEST(Event, RunsInSubscriptionOrderTwiceWhenSubscribedTwiceAndUnsubscribeRemovesOne) {
  Engine::Event<int> event;
  std::vector<int> heard;
  Listener a{&heard, 1};
  Listener b{&heard, 2};
  event.Subscribe(&a, &Listener::OnValue);
  event.Subscribe(&b, &Listener::OnValue);
  event.Subscribe(&a, &Listener::OnValue);
  event.Raise(5);
  EXPECT_EQ(heard, (std::vector<int>{105, 205, 105}));

  heard.clear();
  event.Unsubscribe(&a, &Listener::OnValue);
  event.Raise(6);
  // The earliest of the two entries for `a` was removed, so its remaining call comes after that of
  // `b`.
  EXPECT_EQ(heard, (std::vector<int>{206, 106}));
}

TEST(Event, FreeCallbacksAreRemovedByTheirToken) {
  Engine::Event<> event;
  int calls = 0;
  auto token = event.Subscribe([&] { ++calls; });
  event.Subscribe([&] { calls += 10; });
  event.Unsubscribe(token);
  // Using a spent token again must do nothing; the remaining callback adds 10, so the total shows
  // which one ran.
  event.Unsubscribe(token);
  event.Raise();
  EXPECT_EQ(calls, 10);
}

TEST(Event, ChangesDuringARaiseDoNotAffectThatRaise) {
  Engine::Event<> event;
  std::vector<std::string> heard;
  // Declared before the first callback, which captures it by reference, and filled in once the
  // second subscription returns its token.
  Engine::Event<>::Token second = 0;
  event.Subscribe([&] {
    heard.emplace_back("first");
    event.Unsubscribe(second);
    event.Subscribe([&] { heard.emplace_back("added"); });
  });
  second = event.Subscribe([&] { heard.emplace_back("second"); });
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  heard.clear();
  event.Raise();
  // The first callback adds another entry during this raise too, but it is not heard yet.
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, RaisingWithoutSubscribersDoesNothingAndNestedRaisesWork) {
  Engine::Event<int> event;
  event.Raise(1);
  int depth = 0;
  event.Subscribe([&](int level) {
    ++depth;
    if (level < 3) event.Raise(level + 1);
  });
  event.Raise(1);
  // The callback raises levels 2 and 3 from within itself and stops at 3, which makes three calls.
  EXPECT_EQ(depth, 3);
}

TEST(Event, ADestroyedComponentSubscriberIsSkipped) {
  Testing::TestWorld test;
  struct Counter final : Engine::Component {
    int calls = 0;
    void Count() { ++calls; }
  };
  auto& object = test.Create("listener");
  auto& counter = object.AddComponent<Counter>();
  Engine::Event<> event;
  event.Subscribe(&counter, &Counter::Count);
  event.Raise();
  test.World().Destroy(object);
  event.Raise();  // the component is destroyed but its memory lives until the frame ends
  EXPECT_EQ(counter.calls, 1);
  test.Frames(1);
  event.Raise();  // freed: must not be touched
}

/// Counts what it hears; destroys `victim`'s object on its first call.
struct Hearer final : Engine::Component {
  int calls = 0;
  Hearer* victim = nullptr;
  void Hear() {
    ++calls;
    if (victim == nullptr) return;
    World().Destroy(victim->Object());
    // Cleared so that a later raise does not follow the pointer into freed memory.
    victim = nullptr;
  }
};

TEST(Event, ASubscriberDestroyedDuringARaiseIsNoLongerCountedAndItsEntryGoes) {
  Testing::TestWorld test;
  Engine::Event<> event;
  std::vector<Hearer*> hearers;
  for (int i = 0; i < 4; ++i) {
    hearers.push_back(&test.Create("hearer " + std::to_string(i)).AddComponent<Hearer>());
    event.Subscribe(hearers.back(), &Hearer::Hear);
  }
  // The first hearer to be called destroys the last one, whose entry is still waiting in the same
  // raise.
  hearers[0]->victim = hearers[3];
  event.Raise();
  EXPECT_EQ(hearers[3]->calls, 0);
  event.Unsubscribe(hearers[3], &Hearer::Hear);  // its entry is dead: nothing live to remove
  EXPECT_EQ(event.Count(), 3u);

  test.Frames(1);  // the victim's memory is freed: its entry must not be touched again
  event.Raise();
  // Two raises reached each survivor. The loop stops before index 3, which points to freed memory
  // after the frame.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(hearers[static_cast<std::size_t>(i)]->calls, 2);
  EXPECT_EQ(event.Count(), 3u);
  for (int i = 0; i < 3; ++i) event.Unsubscribe(hearers[static_cast<std::size_t>(i)], &Hearer::Hear);
  EXPECT_EQ(event.Count(), 0u);
}

/// A trackable subscriber built and torn down by hand, so a second one can take the first one's address.
struct TrackedListener final : Engine::Trackable {
  int calls = 0;
  void Hear() { ++calls; }
};

// Both listeners share address and method, so comparing those alone would match the dead entry
// first. The live entry would then remain and the raise would call `second`.
TEST(Event, UnsubscribingSkipsTheDeadEntryOfAnEarlierSubscriberAtTheSameAddress) {
  Engine::Event<> event;
  alignas(TrackedListener) unsigned char place[sizeof(TrackedListener)];
  auto* first = new (place) TrackedListener();
  event.Subscribe(first, &TrackedListener::Hear);
  first->~TrackedListener();  // gone without unsubscribing, which is allowed
  auto* second = new (place) TrackedListener();
  event.Subscribe(second, &TrackedListener::Hear);
  event.Unsubscribe(second, &TrackedListener::Hear);
  event.Raise();
  EXPECT_EQ(second->calls, 0);
  // Placement new only constructs in `place`, so the destructor has to be called by hand.
  second->~TrackedListener();
}

TEST(Event, ASubscriberMayDeleteTheEventDuringItsRaise) {
  auto* event = new Engine::Event<int>();
  std::vector<int> heard;
  event->Subscribe([&](int value) {
    heard.push_back(value);
    // The second callback still has to run after this, so the raise must keep the callbacks alive
    // without the event. Nothing in the test uses the pointer after Raise returns.
    delete event;
  });
  event->Subscribe([&](int value) { heard.push_back(value + 1); });
  event->Raise(1);
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));  // the raise walks the list as it was
}

}  // namespace
