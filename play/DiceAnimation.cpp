/*
 * Calls the callback before hiding; an unset callback is skipped.
 */
#include "play/DiceAnimation.h"

#include "engine/scene/Node.h"

void DiceAnimation::Complete() {
  if (m_action_complete) m_action_complete();
  node()->SetActive(false);
}
