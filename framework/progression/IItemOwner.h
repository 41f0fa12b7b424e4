#pragma once

#include <string>

namespace Velkor::ItemSystem {

/// Whoever owns items: its id is part of every item key, so one item asset keeps a separate saved state per owner.
class IItemOwner {
public:
  virtual ~IItemOwner() = default;
  virtual std::string GetItemOwnerID() const = 0;
};

}  // namespace Velkor::ItemSystem
