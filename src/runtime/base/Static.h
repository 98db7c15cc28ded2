#pragma once

#include <functional>
#include <memory>

namespace pembrin {

/// Runs `cleanUp` when the running player ends, before any of the player is taken down.
void AtPlayerEnd(std::function<void()> cleanUp);

/// A static member of a game class, such as its `instance`. It is empty again when the player ends, so that one
/// process can run one game after another.
template <class T>
class Static {
 public:
  Static& operator=(std::shared_ptr<T> value) {
    if (!registered_) {
      registered_ = true;
      AtPlayerEnd([this] {
        value_.reset();
        registered_ = false;
      });
    }
    value_ = std::move(value);
    return *this;
  }

  /// The value, made on first use.
  T& Ensure() {
    if (!value_) *this = std::make_shared<T>();
    return *value_;
  }

  explicit operator bool() const { return value_ != nullptr; }
  T* operator->() const { return value_.get(); }
  T& operator*() const { return *value_; }
  const std::shared_ptr<T>& Shared() const { return value_; }

 private:
  std::shared_ptr<T> value_;
  bool registered_ = false;
};

}  // namespace pembrin
