#pragma once
// A text element driven by a term: it shows the term's translation in the current language,
// with parameters applied, and follows every LocalizeAll while it is enabled.
//
// The translation is kept here (text()) and announced through onTextChanged; a text writer
// installed by the UI layer also puts it into the object's visible text element.
#include <functional>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace engine::localization {

class LocalizedText : public Behaviour {
 public:
  using TextWriter = std::function<void(GameObject& owner, const std::string& text)>;
  // One writer for the whole app (the UI layer's); none leaves visible text elements alone.
  static void SetTextWriter(TextWriter writer);

  const std::string& term() const { return _term; }
  // Sets the term and shows its translation at once.
  void SetTerm(std::string term);
  const std::string& text() const { return _text; }
  // Shows the term's current translation. A term no source knows leaves the text as it is.
  void OnLocalize();

  Event<const std::string&> onTextChanged;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string _term;
  std::string _text;
};

}  // namespace engine::localization
