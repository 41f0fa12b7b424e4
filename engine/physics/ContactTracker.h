#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Collider;
class Guard;

/// Trigger contacts from one physics step to the next: a pair seen for the first time begins, a pair
/// seen again stays, a pair no longer seen ends. Both objects are told, each given the other collider.
/// Pairs are keyed by registration ids, so a collider that is disabled and enabled again starts anew.
class ContactTracker {
public:
  enum class Phase { Begin, Stay, End };

  /// Room made at creation for the trigger pairs of a busy level (a level of ten stages and its rivals keeps
  /// under fifty), so that a new peak of contacts in the middle of a game does not allocate.
  static constexpr std::size_t PairRoom = 128;

  explicit ContactTracker(Guard& guard);

  /// The two colliders overlap in this step.
  void Touch(Collider& a, Collider& b);
  /// A move crossed this pair between steps; it counts as touching in the next step.
  void Crossed(Collider& a, Collider& b);
  /// Compares this step's pairs with the last step's and reports the differences.
  void FinishStep();
  /// The collider stops taking part: its contacts end at once, reported unless `report` is false.
  void Forget(Collider& collider, bool report);

private:
  struct Pair {
    std::uint64_t key;
    Collider* a;
    Collider* b;
    /// Its begin has been reported, so its end must be.
    bool begun = false;
    friend bool operator<(const Pair& x, const Pair& y) { return x.key < y.key; }
  };
  struct Event {
    Pair pair;
    Phase phase;
  };

  static Pair MakePair(Collider& a, Collider& b);
  static bool StillRegistered(const Pair& pair);
  void Report(const Pair& pair, Phase phase);
  void Send(Collider& to, Collider& other, Phase phase);

  Guard* _guard;
  std::vector<Pair> _active;
  std::vector<Pair> _current;
  std::vector<Pair> _crossed;
  std::vector<Event> _events;
  /// Kept with its capacity for `Forget`, so switching a collider off allocates nothing once warmed up.
  std::vector<Pair> _ended;
  /// The pair whose begin is being delivered: an end it gets meanwhile waits until both parties have begun.
  std::uint64_t _beginning = 0;
  bool _endAfterBegin = false;
};

}  // namespace Engine
