#pragma once
// The main scene's starter: sets up the screen manager, opens the title screen and, one frame later, the
// stage play controller; afterwards it polls the device back key every frame.
#include <vector>

#include "engine/base/Connection.h"
#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"

class Main : public engine::Component {
 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  engine::Sequence Run();
  std::vector<engine::Connection> m_states;  // what scripts read, while the main scene lives
};
