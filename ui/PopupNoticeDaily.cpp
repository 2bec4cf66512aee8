/*
 * Turns the notice kind stored in DataManager into the texts, positions, OK button place and
 * opening sound of a daily notice. SetUI and SetLangueage each ask DailyNotice afresh, so a
 * language change rebuilds the texts without repeating the sound. A star change reaches SetUIStar
 * alone.
 */
#include "ui/PopupNoticeDaily.h"

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/ImageNumber.h"

namespace {
// The daily kinds are this popup's; any other leaves it as it was.
std::optional<notice_texts::Notice> DailyNotice() {
  const NOTICE_TYPE kind = DataManager::Instance().m_notice_type;
  if (kind != NOTICE_TYPE::DAILY_MISSION_OPEN && kind != NOTICE_TYPE::DAILY_MISSION_ALREADY &&
      kind != NOTICE_TYPE::DAILY_MISSION_LACK_STAR)
    return std::nullopt;
  return notice_texts::For(kind, notice_texts::CurrentFacts());
}
}  // namespace

bool PopupNoticeDaily::Bind() {
  return engine::Binder(node(), "PopupNoticeDaily")
      .Field(m_btn_ok, "m_btn_ok", "OK")
      .Field(m_img_title, "m_img_title", "Title")
      .Field(m_text_contents_top, "m_text_contents_top", "Top")
      .Field(m_text_contents_bottom, "m_text_contents_bottom", "Bottom")
      .Field(m_num_stars, "m_num_stars", "Stars/Count")
      .Ok();
}

void PopupNoticeDaily::OnEnable() {
  // The base connects the events but draws nothing itself, so both fill methods must follow.
  PopupNoticeBase::OnEnable();
  SetUI();
  SetLangueage();
}

void PopupNoticeDaily::SetUIStar(int star_count) {
  ShowStars(m_num_stars, star_count);
}

void PopupNoticeDaily::SetUI() {
  // The stars are set before the kind is checked, so they are current even when the notice is not
  // a daily one.
  SetUIStar(DataManager::Instance().m_star_count);
  const std::optional<notice_texts::Notice> notice = DailyNotice();
  if (!notice) return;
  PlayOpenSound(*notice);
  if (m_btn_ok) m_btn_ok->node()->SetLocalPosition(notice->ok_position);
}

void PopupNoticeDaily::SetLangueage() {
  const std::optional<notice_texts::Notice> notice = DailyNotice();
  if (!notice) return;
  SetLine(m_text_contents_top, notice->top, notice->top_position);
  SetLine(m_text_contents_bottom, notice->bottom, notice->bottom_position);
}
