/*
 * Fills the lines, the button position and the star count of a theme notice. The notice is built
 * anew from the recorded kind and the current facts whenever it is needed and is never stored, so
 * a repeated SetLangueage works with fresh texts.
 */
#include "ui/PopupNoticeTheme.h"

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/ImageNumber.h"

namespace {
// The theme kinds are this popup's; any other leaves it as it was.
std::optional<notice_texts::Notice> ThemeNotice() {
  const NOTICE_TYPE kind = DataManager::Instance().m_notice_type;
  if (kind != NOTICE_TYPE::OPEN_THEME && kind != NOTICE_TYPE::OPEN_THEME_LACK_STAR) return std::nullopt;
  return notice_texts::For(kind, notice_texts::CurrentFacts());
}
}  // namespace

bool PopupNoticeTheme::Bind() {
  return engine::Binder(node(), "PopupNoticeTheme")
      .Field(m_btn_ok, "m_btn_ok", "OK")
      .Field(m_num_stars, "m_num_stars", "Stars/Count")
      .Field(m_text_top, "m_text_top", "Top")
      .Field(m_text_bottom, "m_text_bottom", "Bottom")
      .Ok();
}

void PopupNoticeTheme::OnEnable() {
  PopupNoticeBase::OnEnable();
  // The open sound sits in SetUI, apart from the texts, so setting the language again does not
  // replay it.
  SetUI();
  SetLangueage();
  // Shows the present count at once; later changes come through StarCountChanged.
  SetStar(DataManager::Instance().m_star_count);
}

void PopupNoticeTheme::SetStar(int star_count) {
  ShowStars(m_num_stars, star_count);
}

void PopupNoticeTheme::SetUI() {
  const std::optional<notice_texts::Notice> notice = ThemeNotice();
  // Another kind ends here, before the sound and the button move.
  if (!notice) return;
  PlayOpenSound(*notice);
  if (m_btn_ok) m_btn_ok->node()->SetLocalPosition(notice->ok_position);
}

void PopupNoticeTheme::SetLangueage() {
  const std::optional<notice_texts::Notice> notice = ThemeNotice();
  if (!notice) return;
  SetLine(m_text_top, notice->top, notice->top_position);
  SetLine(m_text_bottom, notice->bottom, notice->bottom_position);
}
