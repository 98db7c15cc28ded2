#pragma once

#include <functional>
#include <map>
#include <vector>

#include "pack/source/Data.h"

namespace pembrin::pack {

inline double Mix(double a, double b, double t) { return t == 1 ? b : a + (b - a) * t; }
inline Point Mix(Point a, Point b, double t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
inline double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline Point Centre(const Rect& box) { return {box.x + box.width / 2, box.y + box.height / 2}; }

/// When a change begins and ends, and how it is eased.
struct Timing {
  int from = 1;
  int to = 1;
  double (*ease)(double) = nullptr;

  /// From an order's `by`, `for` and `ease`. Without the first two it takes `length` frames.
  static Timing Of(const Data& order, int frame, int clipFrames, int length = 0);
  double Progress(int frame) const { return frame >= to ? 1 : ease(double(frame - from) / (to - from)); }
};

/// A value for every frame. Writing from some frame on forgets whatever was planned after it.
template <class T>
class Track {
 public:
  explicit Track(T initial = {}) : initial_(initial) {}

  T At(int frame) const {
    return values_.empty() || frame < first_ ? initial_ : values_[std::min<size_t>(frame - first_, values_.size() - 1)];
  }
  bool Changes() const { return !values_.empty(); }

  void Set(int frame, T value) {
    if (values_.empty() || frame < first_) {
      values_.clear();
      first_ = frame;
    }
    values_.resize(frame - first_, At(frame));
    values_.push_back(value);
  }
  /// Follows a curve, which is given the progress from 0 to 1.
  void Follow(const Timing& timing, const std::function<T(double)>& curve) {
    for (int frame = timing.from; frame <= timing.to; ++frame) Set(frame, curve(timing.Progress(frame)));
  }
  void Tween(const Timing& timing, T goal) {
    Follow(timing, [start = At(timing.from), goal](double t) { return Mix(start, goal, t); });
  }

 private:
  T initial_;
  int first_ = 0;
  std::vector<T> values_;
};

/// A value that changes at certain frames only. Setting it forgets whatever was planned later.
template <class T>
class Steps {
 public:
  explicit Steps(T initial = {}) { steps_.emplace(0, std::move(initial)); }

  const T& At(int frame) const { return Step(frame).second; }
  /// The frame from which the value has held, and the value.
  const std::pair<const int, T>& Step(int frame) const { return *std::prev(steps_.upper_bound(std::max(frame, 0))); }
  void Set(int frame, T value) {
    steps_.erase(steps_.lower_bound(frame), steps_.end());
    steps_.emplace(frame, std::move(value));
  }
  const std::map<int, T>& All() const { return steps_; }

 private:
  std::map<int, T> steps_;
};

/// A frame number, which must lie in a clip of so many frames.
int FrameIn(const Data& frame, int clipFrames);

}  // namespace pembrin::pack
