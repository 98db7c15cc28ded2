#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pembrin {

/// A running program, which ends with this object at the latest.
class Program {
 public:
  /// It runs in `folder`, and leaves its output there in "<name>.out" and its complaints in "<name>.err".
  Program(const std::string& name, const std::filesystem::path& folder, std::vector<std::string> command);
  Program(const Program&) = delete;
  ~Program();

  /// Empty while it runs.
  std::optional<int> ExitCode();
  /// Empty if it does not end within the patience of `Eventually`.
  std::optional<int> Wait();

 private:
  pid_t id_;
  std::optional<int> exitCode_;
};

/// Polls until the condition holds. It gives up only after long enough for a crowded machine.
bool Eventually(const std::function<bool()>& condition);

}  // namespace pembrin
