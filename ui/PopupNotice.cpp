/*
 * Fills the mode notice popup from the notice kind held in the data hub. Opening sets the stars,
 * sound, title and button place in SetUI and the texts in SetLangueage; a language change repeats
 * only the texts.
 */
#include "ui/PopupNotice.h"

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/ImageNumber.h"

namespace {
// The mode kinds are this popup's; any other leaves it as it was.
std::optional<notice_texts::Notice> ModeNotice() {
  const NOTICE_TYPE kind = DataManager::Instance().m_notice_type;
  if (kind != NOTICE_TYPE::OPEN_MODE_STAR && kind != NOTICE_TYPE::OPEN_MODE_LACK_STAR) return std::nullopt;
  return notice_texts::For(kind, notice_texts::CurrentFacts());
}
}  // namespace

bool PopupNotice::Bind() {
  // The OK button and the star number are used by the base class, but only this binding connects
  // them.
  return engine::Binder(node(), "PopupNotice")
      .Field(m_btn_ok, "m_btn_ok", "OK")
      .Field(m_img_title, "m_img_title", "Title")
      .Field(m_text_contents_top, "m_text_contents_top", "Top")
      .Field(m_text_contents_middle, "m_text_contents_middle", "Middle")
      .Field(m_text_contents_bottom, "m_text_contents_bottom", "Bottom")
      .Field(m_num_stars, "m_num_stars", "Stars/Count")
      .Ok();
}

void PopupNotice::OnEnable() {
  PopupNoticeBase::OnEnable();
  SetUI();
  SetLangueage();
}

void PopupNotice::SetUIStar(int star_count) {
  ShowStars(m_num_stars, star_count);
}

void PopupNotice::SetUI() {
  SetUIStar(DataManager::Instance().m_star_count);
  const std::optional<notice_texts::Notice> notice = ModeNotice();
  // For a foreign kind only the star number is refreshed.
  if (!notice) return;
  // Belongs here and not in SetLangueage, where a language change would play it again.
  PlayOpenSound(*notice);
  if (m_btn_ok) m_btn_ok->node()->SetLocalPosition(notice->ok_position);
  const MODE_TYPE mode = DataManager::Instance().stage->m_select_mode;
  if (m_img_title && (mode == MODE_TYPE::DOUBLE || mode == MODE_TYPE::TRICK)) {
    // Turns the mode into an array index, DOUBLE to 0 and TRICK to 1, so it depends on those
    // enumerators being 2 and 3. Other modes keep the present title.
    m_img_title->SetSprite(m_array_sprite_titles[size_t(int(mode) - 2)]);
    m_img_title->SetNativeSize();
  }
}

void PopupNotice::SetLangueage() {
  const std::optional<notice_texts::Notice> notice = ModeNotice();
  if (!notice) return;
  SetLine(m_text_contents_top, notice->top, notice->top_position);
  // A notice without a middle line writes an empty text, which clears one left by an earlier show.
  SetLine(m_text_contents_middle, notice->middle.value_or(""));
  SetLine(m_text_contents_bottom, notice->bottom, notice->bottom_position);
}
