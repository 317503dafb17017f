#pragma once
// The content of one instructions dialog (the app's general multi-page help and
// confirmation dialog): its title, its pages, the labels of its buttons and the labels that
// replace them on given pages. Authored as a data asset:
//   {"type": "Instructions", "_title": term, "_noCloseButton": bool,
//    "_instructions": [{"_title": term, "_text": term, "_sprites": [sprite, ...]}, ...],
//    "_buttons": [term, ...],
//    "_pageSpecificButtons": [{"_localizations": [term, ...], "_pageIndex": n}, ...]}
//
// Options is what the instructions window is opened with: the content and the actions of
// its buttons, in general and for given pages.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/resources.h"
#include "platform/localization/localized_string.h"

namespace ca::zepho {

class Instructions : public engine::ScriptableObject {
 public:
  static constexpr const char* TYPE_NAME = "Instructions";
  using Action = std::function<void()>;
  using LocalizedString = engine::localization::LocalizedString;

  struct Instruction {
    LocalizedString _title;  // empty keeps the dialog's title
    LocalizedString _text;
    std::vector<std::string> _sprites;  // the first is the page picture; two or more loop
  };

  struct PageSpecificButtons {
    std::vector<LocalizedString> _localizations;
    int _pageIndex = 0;
  };

  struct PageSpecificCallbacks {
    PageSpecificCallbacks() = default;
    PageSpecificCallbacks(std::vector<Action> callbacks, int pageIndex)
        : _callbacks(std::move(callbacks)), _pageIndex(pageIndex) {}
    std::vector<Action> _callbacks;
    int _pageIndex = 0;
  };

  struct Options {
    Options() = default;
    Options(const Instructions* data, std::vector<PageSpecificCallbacks> specificCallbacks,
            std::vector<Action> callbacks)
        : _data(data), _callbacks(std::move(callbacks)), _pageSpecificCallbacks(std::move(specificCallbacks)) {}
    const Instructions* _data = nullptr;
    std::vector<Action> _callbacks;
    std::vector<PageSpecificCallbacks> _pageSpecificCallbacks;
  };

  LocalizedString _title;
  bool _noCloseButton = false;
  std::vector<Instruction> _instructions;
  std::vector<LocalizedString> _buttons;
  std::vector<PageSpecificButtons> _pageSpecificButtons;

  // The first page-specific labels of a page; none when the asset has none for it.
  const PageSpecificButtons* ButtonsForPage(int pageIndex) const;

  void FromJson(const nlohmann::json& doc) override;
  // Makes documents of type "Instructions" loadable.
  static void RegisterType();
};

}  // namespace ca::zepho
