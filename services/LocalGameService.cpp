/*
 * Plays the part of an online game service with files in the "cloud" data folder. After sign-in,
 * achievements, steps and scores live in maps that are read from the profile once and written back
 * whole on each accepted report. A saved game is kept in two files, the service's copy and a
 * cached one; opening settles a difference between them and gives out a number, which commit, read
 * and close then use. Signed out, reports, opens, commits and reads are refused, and signing out
 * drops the open games. Replies come before the call returns.
 */
#include "services/LocalGameService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/automation/Automation.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Log.h"
#include "services/GameServiceIds.h"
#include "services/LocalGameServiceViews.h"

namespace {

// A saved game's name becomes a file name: letters, digits, '_' and '-' only, so no name reaches outside
// the cloud folder.
bool ValidName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    // Letters are compared as plain ranges, so the locale has no say: "savedata" passes, "a/b" and
    // ".." do not.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

void Reply(const IGameService::Done& done, bool ok) {
  if (done) done(ok);
}

// "achievement_classic_very_easy" -> "Classic very easy".
std::string DisplayName(std::string_view id) {
  constexpr std::string_view kPrefix = "achievement_";
  // substr stops at the end of a short id, so no length test is needed; an id without the prefix
  // keeps its full text.
  if (id.substr(0, kPrefix.size()) == kPrefix) id.remove_prefix(kPrefix.size());
  std::string out(id);
  std::replace(out.begin(), out.end(), '_', ' ');
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = char(out[0] - 'a' + 'A');
  return out;
}

enum class ReadResult { MISSING, OK, DAMAGED };

// One version of a saved game from its file. A damaged file is set aside as "<file>.bad" so the next commit
// does not overwrite what someone may still want to look at.
ReadResult ReadSnapshot(const std::string& path, LocalGameService::Snapshot& out) {
  if (!engine::Files::Exists(path)) return ReadResult::MISSING;
  auto text = engine::Files::ReadText(path);
  // A file that cannot be read becomes a discarded value and takes the same path as broken JSON.
  nlohmann::json j = text ? engine::ParseJson(*text) : nlohmann::json(nlohmann::json::value_t::discarded);
  bool ok = j.is_object();
  if (ok) {
    auto str = [&](const char* key, std::string& field) {
      auto it = j.find(key);
      if (it == j.end() || !it->is_string()) return false;
      field = it->get<std::string>();
      return true;
    };
    auto played = j.find("played_seconds");
    auto revision = j.find("revision");
    // Each end() test stands before its use. A failure may leave `out` partly filled, so callers
    // use it only on OK.
    ok = str("name", out.meta.name) && str("description", out.meta.description) &&
         str("modified", out.modified) && str("data", out.data) && played != j.end() && played->is_number() &&
         revision != j.end() && revision->is_number_integer();
    if (ok) {
      out.meta.played_seconds = played->get<double>();
      out.revision = revision->get<long long>();
      // Play time decides between two versions, so a negative or non-finite one makes the file
      // count as damaged.
      ok = std::isfinite(out.meta.played_seconds) && out.meta.played_seconds >= 0;
    }
  }
  if (ok) return ReadResult::OK;
  engine::Log::Errorf("GameService: saved game {} is damaged; kept aside as {}.bad", path, path);
  // An older .bad file gives way, so one damaged copy per file is kept.
  engine::Files::Remove(path + ".bad");
  engine::Files::Rename(path, path + ".bad");
  return ReadResult::DAMAGED;
}

bool WriteSnapshot(const std::string& path, const LocalGameService::Snapshot& s) {
  nlohmann::json j;
  j["name"] = s.meta.name;
  j["description"] = s.meta.description;
  j["played_seconds"] = s.meta.played_seconds;
  j["revision"] = s.revision;
  j["modified"] = s.modified;
  j["data"] = s.data;
  const size_t slash = path.find_last_of('/');
  if (slash != std::string::npos) engine::Files::MakeDirectories(path.substr(0, slash));
  std::string error;
  // With the replace handler, bytes that are not valid UTF-8 become the replacement character; the
  // default handler would throw.
  if (engine::Files::WriteTextAtomic(path, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                                     &error))
    return true;
  engine::Log::Errorf("GameService: cannot write {} ({})", path, error);
  return false;
}

}  // namespace

LocalGameService::LocalGameService(const GameServiceConfig& config)
    : m_config(config), m_views(std::make_unique<LocalGameServiceViews>()) {
  m_states.push_back(
      engine::Automation::RegisterState("gameservice.signed_in", [this] { return m_signed_in ? "1" : "0"; }));
  m_states.push_back(
      engine::Automation::RegisterState("gameservice.view", [this] { return m_views->Showing(); }));
}

// Defined here because destroying m_views needs the complete LocalGameServiceViews type.
LocalGameService::~LocalGameService() = default;

std::string LocalGameService::CloudDir() {
  return engine::Files::Join(engine::Files::DataDir(), "cloud");
}
std::string LocalGameService::ProfilePath() {
  return engine::Files::Join(CloudDir(), "profile.json");
}
std::string LocalGameService::SnapshotPath(const std::string& name) {
  return engine::Files::Join(CloudDir(), name + ".snapshot");
}
std::string LocalGameService::CachedSnapshotPath(const std::string& name) {
  return engine::Files::Join(engine::Files::Join(CloudDir(), "cache"), name + ".snapshot");
}

void LocalGameService::Initialize(bool debug_log) {
  m_debug_log = debug_log;
  engine::Log::Infof("GameService: local profile, sign-in {}",
                     m_config.sign_in_succeeds ? "succeeds" : "fails");
}

void LocalGameService::Authenticate(Done done) {
  if (!m_config.sign_in_succeeds) {
    m_signed_in = false;
    engine::Log::Info("GameService: sign-in failed (the local profile is set to refuse)");
    Reply(done, false);
    return;
  }
  m_signed_in = true;
  LoadProfile();
  engine::Log::Infof("GameService: signed in as {}", kPlayerName);
  Reply(done, true);
}

void LocalGameService::SignOut() {
  if (m_signed_in) engine::Log::Info("GameService: signed out");
  // The progress maps stay in memory, so the next sign-in goes on from them without reading the
  // file.
  m_signed_in = false;
  m_open.clear();
  m_views->Hide();
}

void LocalGameService::LoadProfile() {
  if (m_profile_loaded) return;
  // Set before reading, so a missing or damaged file is not tried again; from then on the maps are
  // the truth and the file follows them.
  m_profile_loaded = true;
  if (!engine::Files::Exists(ProfilePath())) return;
  auto text = engine::Files::ReadText(ProfilePath());
  nlohmann::json j = text ? engine::ParseJson(*text) : nlohmann::json(nlohmann::json::value_t::discarded);
  if (!j.is_object()) {
    engine::Log::Errorf("GameService: {} is damaged; the profile starts empty", ProfilePath());
    return;
  }
  // Percents are kept within 0..100, step counts and scores within 0..2^31-1: any other value (a text, a
  // number no play reaches) is dropped, so a later increment can never overflow.
  auto read_map = [&j](const char* key, auto& out) {
    using Value = typename std::decay_t<decltype(out)>::mapped_type;
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return;
    for (auto& [id, value] : it->items()) {
      bool ok = false;
      // The map's value type picks the rule at compile time: a floating-point map takes fractions,
      // the others whole numbers only.
      if constexpr (std::is_floating_point_v<Value>) {
        ok = value.is_number() && value.template get<double>() >= 0 && value.template get<double>() <= 100;
      } else {
        // The comparison is made in long long, so 3000000000 is seen to exceed 2147483647 and is
        // dropped.
        ok = value.is_number_integer() && value.template get<long long>() >= 0 &&
             value.template get<long long>() <= std::numeric_limits<int32_t>::max();
      }
      if (ok)
        out[id] = value.template get<Value>();
      else
        engine::Log::Errorf("GameService: {}.{} in the profile is out of range; dropped", key, id);
    }
  };
  read_map("achievements", m_progress);
  read_map("steps", m_steps);
  read_map("leaderboards", m_scores);
}

bool LocalGameService::SaveProfile() {
  nlohmann::json j;
  j["player"] = kPlayerName;
  j["achievements"] = m_progress;
  j["steps"] = m_steps;
  j["leaderboards"] = m_scores;
  engine::Files::MakeDirectories(CloudDir());
  std::string error;
  if (engine::Files::WriteTextAtomic(
          ProfilePath(), j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), &error))
    return true;
  engine::Log::Errorf("GameService: cannot write {} ({})", ProfilePath(), error);
  return false;
}

void LocalGameService::ReportProgress(const std::string& achievement_id, double percent, Done done) {
  // NaN has to be turned away here, as clamp would let it through.
  if (!m_signed_in || achievement_id.empty() || !std::isfinite(percent)) return Reply(done, false);
  percent = std::clamp(percent, 0.0, 100.0);
  m_progress[achievement_id] = percent;
  if (m_debug_log) engine::Log::Infof("GameService: {} at {:.1f}%", achievement_id, percent);
  // The map has already changed: if the write fails, the caller hears false but the next
  // successful save still writes this percent.
  Reply(done, SaveProfile());
}

void LocalGameService::IncrementAchievement(const std::string& achievement_id, int steps, Done done) {
  if (!m_signed_in || achievement_id.empty() || steps <= 0) return Reply(done, false);
  m_steps[achievement_id] += steps;
  Reply(done, SaveProfile());
}

void LocalGameService::ReportScore(const std::string& leaderboard_id, long value, Done done) {
  if (!m_signed_in || leaderboard_id.empty()) return Reply(done, false);
  // emplace inserts only for a new id; otherwise the better score stays, so 90 after 120 leaves
  // 120.
  auto [it, added] = m_scores.emplace(leaderboard_id, value);
  if (!added) it->second = std::max<long long>(it->second, value);
  Reply(done, SaveProfile());
}

double LocalGameService::ReportedPercent(const std::string& achievement_id) const {
  auto it = m_progress.find(achievement_id);
  // -1 marks an id with no report, which 0 could not, since 0 is a valid percent.
  return it == m_progress.end() ? -1 : it->second;
}

// Called once for names and once for values; both run over the same array, so line n of one
// belongs to line n of the other.
std::string LocalGameService::AchievementLines(bool names) const {
  std::string out;
  for (const char* id : GameServiceIds::kAllAchievements) {
    if (!out.empty()) out += '\n';
    if (names) {
      out += DisplayName(id);
    } else {
      const double percent = ReportedPercent(id);
      // Rounded down first: 99.6 shows as 99%, where formatting alone would show 100%.
      out += percent < 0 ? std::string("-") : fmt::format("{:.0f}%", std::floor(percent));
    }
  }
  return out;
}

void LocalGameService::ShowAchievementsView() {
  if (!m_signed_in) return;
  engine::Log::Info("GameService: achievements view");
  m_views->Show(LocalGameServiceViews::Kind::ACHIEVEMENTS, kPlayerName, AchievementLines(true),
                AchievementLines(false));
}

void LocalGameService::ShowLeaderboardsView() {
  if (!m_signed_in) return;
  engine::Log::Info("GameService: leaderboards view");
  std::string names, values;
  for (const auto& [id, score] : m_scores) {
    // Both columns get their line break together, so names and scores stay level.
    if (!names.empty()) names += '\n', values += '\n';
    names += DisplayName(id);
    values += std::to_string(score);
  }
  if (names.empty()) names = "No scores yet";
  m_views->Show(LocalGameServiceViews::Kind::LEADERBOARDS, kPlayerName, names, values);
}

bool LocalGameService::IsShowingView() const {
  return m_views->IsShowing();
}

void LocalGameService::BackPressed() {
  m_views->Hide();
}

void LocalGameService::OpenSavedGame(const std::string& name, SavedGameConflict, Opened done) {
  auto fail = [&done] {
    if (done) done(false, 0, {});
  };
  if (!m_signed_in) return fail();
  if (!ValidName(name)) {
    engine::Log::Errorf("GameService: '{}' is not a saved-game name (letters, digits, _ and - only)", name);
    return fail();
  }
  Snapshot service, cached;
  // A damaged copy counts as absent, so the other one can still serve.
  const bool has_service = ReadSnapshot(SnapshotPath(name), service) == ReadResult::OK;
  const bool has_cached = ReadSnapshot(CachedSnapshotPath(name), cached) == ReadResult::OK;
  Snapshot chosen;
  chosen.meta.name = name;
  if (has_service && has_cached &&
      (service.revision != cached.revision || service.data != cached.data ||
       service.meta.played_seconds != cached.meta.played_seconds)) {
    // Two versions: the longer play time wins (the service's copy on a tie) and both copies agree again.
    const bool cached_wins = cached.meta.played_seconds > service.meta.played_seconds;
    chosen = cached_wins ? cached : service;
    const Snapshot& other = cached_wins ? service : cached;
    // One above both: revisions 4 and 6 give 7.
    chosen.revision = std::max(service.revision, cached.revision) + 1;
    engine::Log::Infof(
        "GameService: saved game '{}' had two versions; kept the {} copy ({:.0f} s of play over {:.0f} s)",
        name, cached_wins ? "cached" : "service's", chosen.meta.played_seconds, other.meta.played_seconds);
    if (!WriteSnapshot(SnapshotPath(name), chosen) || !WriteSnapshot(CachedSnapshotPath(name), chosen))
      return fail();
  } else if (has_service || has_cached) {
    // Here one copy exists or both agree; a lacking one is written by the next commit.
    chosen = has_service ? service : cached;
  }
  // Commit builds its paths from this name, so the name asked for replaces whatever the file held.
  chosen.meta.name = name;
  const SavedGame game = m_next_game++;
  // With no file at all the game opens with empty data, which LoadGame reports as nothing saved
  // yet.
  m_open[game] = chosen;
  if (m_debug_log)
    engine::Log::Infof("GameService: saved game '{}' open ({:.0f} s of play)", name,
                       chosen.meta.played_seconds);
  if (done) done(true, game, chosen.meta);
}

void LocalGameService::CommitSavedGame(SavedGame game, const std::string& description, double played_seconds,
                                       const std::string& data, Done done) {
  auto it = m_open.find(game);
  if (!m_signed_in || it == m_open.end() || !std::isfinite(played_seconds) || played_seconds < 0)
    return Reply(done, false);
  // Changes go into a copy, so a failed write leaves the open game as it was, revision included.
  Snapshot next = it->second;
  next.meta.description = description;
  next.meta.played_seconds = played_seconds;
  next.data = data;
  next.revision += 1;
  next.modified = engine::FormatIso(engine::LocalTime::Now());
  // The service's copy goes first. If the cached write then fails, the files differ and the next
  // open settles it: 660 s beats 600 s.
  const bool ok = WriteSnapshot(SnapshotPath(next.meta.name), next) &&
                  WriteSnapshot(CachedSnapshotPath(next.meta.name), next);
  if (ok) it->second = next;
  engine::Log::Infof("GameService: saved game '{}' {} ({} bytes, {:.0f} s of play)", next.meta.name,
                     ok ? "committed" : "not committed", data.size(), played_seconds);
  Reply(done, ok);
}

void LocalGameService::ReadSavedGame(SavedGame game, Read done) {
  auto it = m_open.find(game);
  if (!m_signed_in || it == m_open.end()) {
    if (done) done(false, {});
    return;
  }
  // Copied out because the callback may close the game or sign out, which erases the entry.
  const std::string data = it->second.data;
  // Nothing may follow this call, as LoadGame's sink can drop the manager and this service with
  // it.
  if (done) done(true, data);
}

void LocalGameService::CloseSavedGame(SavedGame game) {
  // An unknown or already closed number is ignored. Nothing is written, since commits go to disk
  // at once.
  m_open.erase(game);
}
