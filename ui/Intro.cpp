#include "ui/Intro.h"

#include "core/TableManager.h"
#include "data/DataManager.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/Time.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/GameServiceManager.h"
#include "services/ProgressServices.h"

// The launch begins as the scene is loaded, not at its first update a frame later: the wait counts from
// the frame that loaded it.
void Intro::Awake() {
  if (m_started) return;
  m_started = true;
  m_start_time = engine::Time::SecondsSinceStart();
  engine::Log::Info("Intro: started");
  // The hubs and their (empty) nodes, then the facades, in this order.
  ConnectProgressServices();
  DataNode::Init(TableManager::Instance());
  DataNode::Init(DataManager::Instance());
  AdManager::Instance()->Init();
  GameServiceManager::Instance().Init();
  AnalyticsManager::Instance()->Init();
  engine::Log::Infof("Intro: services started, waiting {} s", kWaitSeconds);
}

double Intro::WaitedSeconds() const {
  return m_started ? engine::Time::SecondsSinceStart() - m_start_time : 0.0;
}

// After the loading screen's first frame (which frees what the scene before left decoded), the main
// scene's pages are decoded beside the wait, so its first frame only uploads them.
void Intro::Start() {
  engine::Atlas::DecodeAhead();
  // The frame that ends the wait runs when the wait is over, not at the next frame-rate tick after it.
  engine::App::WakeAt(m_start_time + kWaitSeconds);
}

void Intro::Update(float) {
  if (m_loaded) return;
  if (WaitedSeconds() + 1e-9 < kWaitSeconds) {
    engine::Atlas::UploadDecoded();
    return;
  }
  FinishLoading();
}

void Intro::FinishLoading() {
  m_loaded = true;
  LoadJsonData();
  engine::Log::Info("Intro: tables loaded");
  // The settings after the tables: the language needs the texts.
  DataManager::Instance().Init();
  engine::Log::Info("Intro: settings loaded");
  // Sign-in only when the player asked for it.
  if (engine::Prefs::GetInt(DataManager::KEY_GOOGLE_LOGIN_ENABLE, 0) == 1)
    GameServiceManager::Instance().Login();
  // The banner, then the main scene.
  AdManager::Instance()->ShowBanner(AdManager::BANNER_TYPE::BANNER);
  engine::Log::Infof("Intro: loading done, opening {}", kNextScene);
  engine::SceneManager::Load(kNextScene);
}

void BuildIntroScene(engine::Scene& scene) {
  engine::Node* intro = scene.root()->CreateChild("Intro");
  intro->AddComponent<Intro>();
  intro->CreateChild("Loading");
}
