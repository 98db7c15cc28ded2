#pragma once

#include <functional>
#include <string>
#include <vector>

/// Services of a phone that the porting layer can reach, and that the game as it stands never asks for.
namespace pembrin {

class VideoAdverts {
 public:
  virtual ~VideoAdverts() = default;
  virtual void Start(const std::string& gameId) = 0;
  /// `onRewarded` is empty for a video that earns nothing.
  virtual void ShowVideo(std::function<void()> onRewarded) = 0;
  /// Positions 1 to 7: top left, top centre, top right, centre, bottom left, bottom centre, bottom right.
  virtual void ShowBanner(const std::string& bannerId, int position) = 0;
  virtual void HideBanner() = 0;
};

class RatingPrompt {
 public:
  struct Setup {
    std::string storeId;
    bool amazon = false;
    int launchesBeforeAsking = 3;
    std::string question, accept, later;
  };

  virtual ~RatingPrompt() = default;
  virtual void SetUp(const Setup& setup) = 0;
  virtual void ShowDialog() = 0;
  virtual void OpenRatingsPage() = 0;
  virtual void CountEvent() = 0;
  virtual std::string Describe() const = 0;
  virtual void SetInlineStoreView(bool on) = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void Show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                    std::function<void(const std::string& button)> onAnswer) = 0;
};

class GameCentre {
 public:
  virtual ~GameCentre() = default;
  virtual void SignIn() = 0;
  virtual void ReportScore(const std::string& leaderboardId, int score) = 0;
  virtual void ReportAchievementComplete(const std::string& achievementId) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ResetAchievements() = 0;
};

}  // namespace pembrin
