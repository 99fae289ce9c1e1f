#include "gameplay/missions/typewriter_text.h"

#include <utility>

namespace game {

void TypewriterText::Awake() {
  tmpText = GetComponent<engine::Text>();
  if (okBtn) okBtn->SetActive(false);
  hasTypedOnce = false;
  if (tmpText) fullText = tmpText->text();
}

void TypewriterText::OnEnable() {
  StartTyping(fullText);
  // The routine's first step has already run: from the second briefing on it wrote the first
  // letter, which this clears again; it comes back with the second one.
  if (tmpText) fullText = tmpText->text();
  Show("");
}

void TypewriterText::StartTyping(std::string textToType) {
  StopAllCoroutines();
  StartCoroutine(TypeText(std::move(textToType)));
}

void TypewriterText::OnBtn() {
  Show("");
  fullText.clear();
  gameObject().SetActive(false);
}

engine::Routine TypewriterText::TypeText(std::string textToType) {
  if (!hasTypedOnce) {
    co_await engine::WaitRealSeconds(kLeadInSeconds);
    hasTypedOnce = true;
  }
  currentText.clear();
  for (const char letter : textToType) {
    currentText += letter;
    Show(currentText);
    if (audioSource) audioSource->PlayOneShot(wordSound);
    co_await engine::WaitRealSeconds(typeSpeed);
    if (okBtn) okBtn->SetActive(true);
  }
}

void TypewriterText::Show(std::string text) {
  if (tmpText) tmpText->set_text(std::move(text));
}

}  // namespace game
