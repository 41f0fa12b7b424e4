#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/Deliver.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Engine {

ContactTracker::ContactTracker(Guard& guard) : _guard(&guard) {
  // Crossed pairs join this step's pairs, and the two lists swap every step: each needs the whole room.
  _active.reserve(PairRoom);
  _current.reserve(PairRoom);
  _crossed.reserve(PairRoom);
  _events.reserve(2 * PairRoom);  // the ends of the last step's pairs besides this step's
  // Room for many contacts ending at once, so that the first such moment does not allocate mid-game.
  _ended.reserve(PairRoom);
}

ContactTracker::Pair ContactTracker::MakePair(Collider& a, Collider& b) {
  Collider* low = a._id < b._id ? &a : &b;
  Collider* high = low == &a ? &b : &a;
  return {std::uint64_t{low->_id} << 32 | high->_id, low, high};
}

bool ContactTracker::StillRegistered(const Pair& pair) {
  return pair.key == (std::uint64_t{pair.a->_id} << 32 | pair.b->_id);
}

void ContactTracker::Touch(Collider& a, Collider& b) { _current.push_back(MakePair(a, b)); }

void ContactTracker::Crossed(Collider& a, Collider& b) { _crossed.push_back(MakePair(a, b)); }

void ContactTracker::FinishStep() {
  _current.insert(_current.end(), _crossed.begin(), _crossed.end());
  _crossed.clear();
  std::sort(_current.begin(), _current.end());
  _current.erase(
      std::unique(_current.begin(), _current.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
      _current.end());

  _events.clear();
  auto last = _active.begin();
  for (Pair& pair : _current) {
    for (; last != _active.end() && last->key < pair.key; ++last) _events.push_back({*last, Phase::End});
    const bool lasts = last != _active.end() && last->key == pair.key;
    if (lasts) pair.begun = (last++)->begun;
    _events.push_back({pair, lasts ? Phase::Stay : Phase::Begin});
  }
  for (; last != _active.end(); ++last) _events.push_back({*last, Phase::End});
  _active.swap(_current);
  _current.clear();

  // Handlers may disable or destroy colliders: `Forget` then ends their pairs, and their events here are
  // skipped. Index walk, as handlers never add events to this list.
  for (std::size_t i = 0; i < _events.size(); ++i) {
    const Event event = _events[i];
    if (!StillRegistered(event.pair)) continue;
    if (event.phase == Phase::Begin) {
      auto found = std::lower_bound(_active.begin(), _active.end(), event.pair);
      if (found != _active.end() && found->key == event.pair.key) found->begun = true;
    }
    Report(event.pair, event.phase);
  }
}

void ContactTracker::Forget(Collider& collider, bool report) {
  const std::uint32_t id = collider._id;
  auto involves = [id](const Pair& pair) {
    return static_cast<std::uint32_t>(pair.key >> 32) == id || static_cast<std::uint32_t>(pair.key) == id;
  };
  std::erase_if(_crossed, involves);
  std::erase_if(_current, involves);
  // Taken out of the member, as an end handler may switch off another collider and forget again.
  std::vector<Pair> ended = std::move(_ended);
  _ended.clear();
  ended.clear();
  for (const Pair& pair : _active) {
    if (!involves(pair) || !pair.begun) continue;
    if (pair.key == _beginning) {
      _endAfterBegin = report;
    } else {
      ended.push_back(pair);
    }
  }
  std::erase_if(_active, involves);
  if (report) {
    for (const Pair& pair : ended) Report(pair, Phase::End);
  }
  ended.clear();
  if (ended.capacity() > _ended.capacity()) _ended = std::move(ended);
}

void ContactTracker::Report(const Pair& pair, Phase phase) {
  if (phase != Phase::Begin) {
    Send(*pair.a, *pair.b, phase);
    if (phase == Phase::End || StillRegistered(pair)) Send(*pair.b, *pair.a, phase);
    return;
  }
  // Both parties begin before either ends, even when the first one's handler removes a collider of the pair
  // (a pickup that destroys itself on touch is still seen by the one that touched it).
  _beginning = pair.key;
  _endAfterBegin = false;
  Send(*pair.a, *pair.b, Phase::Begin);
  Send(*pair.b, *pair.a, Phase::Begin);
  _beginning = 0;
  if (_endAfterBegin) Report(pair, Phase::End);
}

void ContactTracker::Send(Collider& to, Collider& other, Phase phase) {
  SceneObject& object = to.Object();
  auto deliver = [&](std::string_view step, void (*call)(Component&, Collider&)) {
    Deliver<Component>(
        object.Components(), *_guard, step,
        [&](const Component& component) { return IsLive(component) && object.ActiveInHierarchy(); },
        [&](Component& component) { call(component, other); });
  };
  switch (phase) {
    case Phase::Begin:
      deliver("OnContactBegin", ComponentInternals::ContactBegin);
      break;
    case Phase::Stay:
      deliver("OnContactStay", ComponentInternals::ContactStay);
      break;
    case Phase::End:
      deliver("OnContactEnd", ComponentInternals::ContactEnd);
      break;
  }
}

}  // namespace Engine
