#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace game {

// Types a job's briefing out letter by letter on real time, with a tick per letter, and brings up
// the OK button once the first letter stands. It sits on the briefing's own text. The first
// briefing of a visit waits 2 s before it types, so the panel has opened; later ones type at once.
class TypewriterText : public engine::Component {
 public:
  static constexpr float kLeadInSeconds = 2.0f;

  engine::Ref<engine::GameObject> okBtn;  // hidden at wake, then left up
  float typeSpeed = 0.05f;                // seconds of real time per character
  std::string fullText;                   // what the next enable types
  std::string currentText;
  engine::Ref<engine::Text> tmpText;  // this object's own text
  bool hasTypedOnce = false;
  engine::Ref<engine::AudioSource> audioSource;
  engine::AudioClip wordSound;

  void Awake() override;
  void OnEnable() override;

  void StartTyping(std::string textToType);
  // The OK button's second listener: clears the text and hides this object until the next job's
  // Continue shows it again.
  void OnBtn();

 private:
  engine::Routine TypeText(std::string textToType);
  void Show(std::string text);
};

}  // namespace game
