#pragma once
// The local game service's own views, drawn over the game like a service's overlay: the achievement view
// (each achievement with the last percent reported) and the leaderboard view, from the template
// "Services/GameServiceView" under a node "GameServiceViews" of the persistent scene. Its close button and
// the back key hide it; it swallows every touch below it.
#include <string>

#include "engine/base/Connection.h"

namespace engine {
class Node;
}

class LocalGameServiceViews {
 public:
  enum class Kind { NONE, ACHIEVEMENTS, LEADERBOARDS };
  static constexpr const char* kRootName = "GameServiceViews";

  LocalGameServiceViews() = default;
  ~LocalGameServiceViews();
  LocalGameServiceViews(const LocalGameServiceViews&) = delete;
  LocalGameServiceViews& operator=(const LocalGameServiceViews&) = delete;

  void Show(Kind kind, const std::string& player, const std::string& names, const std::string& values);
  void Hide();
  bool IsShowing() const { return m_kind != Kind::NONE; }
  // "none", "achievements" or "leaderboards" (scripted runs).
  std::string Showing() const;

 private:
  bool EnsureBuilt();
  void SetText(const char* path, const std::string& text);

  engine::Node* m_root = nullptr;
  engine::Node* m_view = nullptr;
  bool m_tried = false;
  Kind m_kind = Kind::NONE;
  engine::Connection m_close_link;  // the view's close button
};
